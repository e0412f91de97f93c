#pragma once
// Where an object record's clip is. A record read from a scene file names
// its clip by an application-relative path, "assets/objects/" + a plain
// relative name (sub-folders and a file name, "/"-separated) ending in
// ".svg", as the catalogue writes it. Anything else (an absolute path, "..",
// a device, a name outside the objects folder) is refused before any file is
// touched, as background and face names are.
#include <QString>

namespace Code {

struct ObjectClipSource {
    QString path;  // absolute, inside the application's objects folder; empty when refused
    QString why;   // the refusal, for the log
    bool ok() const { return !path.isEmpty(); }
};

ObjectClipSource findObjectClip(const QString& file);

// The application's objects folder, "assets/objects" of the app directory.
QString objectsFolder();

}  // namespace Code
