#pragma once
// The storage folders the scene file reads and writes, taken from the
// catalogue when it has set them, else from the app storage.
#include <QString>

namespace Code::ScenaFilePaths {

QString sceneDir();             // storage "scene": scene files, thumbnails, scene folders
QString customBackgroundDir();  // storage "background": own photos
QString customPuppetDir();      // storage "puppets": custom puppet files

// "scene/" + G + ".xml" and "scene/" + G + "_icon.jpg".
QString sceneFile(const QString& guid);
QString thumbnailFile(const QString& guid);

// The GUID a scene file's name gives it: the name is exactly a GUID and
// ".xml", as sceneFile() makes it; empty for any other name ("G.XML"
// included: the editor would open "G.xml"). The gallery's listing and the
// loader both go by it.
QString guidOfSceneFile(const QString& fileName);

// LoadFromFile's name rule: ".xml" appended unless the name (in lower case)
// holds it; "scene/" in front unless it holds a "/"; then a storage path.
QString resolveLoadPath(const QString& filename);

}  // namespace Code::ScenaFilePaths
