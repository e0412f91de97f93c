#pragma once
// What an interrupted save can leave behind in storage "scene": a file is
// written to a temporary file beside its target and renamed into place, and
// a sample scene's folder is built in a hidden sibling, so a kill at the
// wrong moment leaves
//   "<name>.xml.XXXXXX", "<name>.jpg.XXXXXX", "<name>.png.XXXXXX"
//        (the temporary file of a save; six letters or digits), in the
//        folder or in a scene's own folder, and
//   ".<GUID>.installing-XXXXXX" (a sample folder being copied).
// The catalogue removes them when it lists the folder; nothing else of the
// folder matches.
#include "Code/LibreriaListing.h"

#include <QString>

namespace Code::SaveLeftovers {

bool isLeftoverFile(const QString& name);
bool isLeftoverFolder(const QString& name);

// Removes what they name among the entries of a listing of storage "scene"
// (scene folders listed with their names); logs each removal. Returns the
// number removed.
int removeLeftovers(const ListingResult& sceneDir);

}  // namespace Code::SaveLeftovers
