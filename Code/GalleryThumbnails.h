#pragma once
// A thumbnail that does not show the scene file beside it goes when the
// gallery is listed. A save puts the scene file in place before its
// thumbnail (Code/SceneDigest.h), so a save cut short leaves the newer file
// beside the older thumbnail; shown, the gallery would picture a scene that
// is not there. Without its thumbnail the entry shows an empty cell until
// the scene is saved again.
#include "Code/LibreriaListing.h"

#include <QHash>
#include <QString>

namespace Code::GalleryThumbnails {

// The thumbnail's name for a scene GUID, "G_icon.jpg".
QString nameFor(const QString& guid);

// Removes, among the entries of a listing of storage "scene" (thumbnails
// listed with their first bytes), each thumbnail of a listed scene whose
// digest differs from the scene file's (`digestByGuid`: the digests of the
// listed scene files); logs each. A thumbnail that could not be read is left
// alone. Returns the number removed.
int dropMismatched(const ListingResult& sceneDir, const QHash<QString, QString>& digestByGuid);

}  // namespace Code::GalleryThumbnails
