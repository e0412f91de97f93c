#pragma once
// The storage folders the scene file reads and writes, taken from the
// catalogue when it has set them, else from the app storage.
#include <QString>

namespace Code::ScenaFilePaths {

QString sceneDir();            // storage "scene": scene files, thumbnails, scene folders
QString customBackgroundDir(); // storage "background": own photos
QString customPuppetDir();     // storage "puppets": custom puppet files

// "scene/" + G + ".xml" and "scene/" + G + "_icon.jpg".
QString sceneFile(const QString& guid);
QString thumbnailFile(const QString& guid);

// LoadFromFile's name rule: ".xml" appended unless the name (in lower case)
// holds it; "scene/" in front unless it holds a "/"; then a storage path.
QString resolveLoadPath(const QString& filename);

}  // namespace Code::ScenaFilePaths
