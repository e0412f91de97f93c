#pragma once
// The gallery lists the newest scenes first, by their files' times, and a
// first start copies the sample scenes within a few milliseconds, so their
// order in the gallery would follow the timing of the copy. The help
// pictures give every installed sample a fixed time instead: an hour apart,
// in the order of their names, the first name the newest.
#include <QString>
#include <QStringList>

namespace helppictures {

// For each sample G.xml of `samplesFolder`, sets the modification time of
// G.xml and G_icon.jpg in `galleryFolder` (those that are there). Returns
// what could not be set, one line a file.
QStringList giveSamplesFixedTimes(const QString& samplesFolder, const QString& galleryFolder);

}  // namespace helppictures
