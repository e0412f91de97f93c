#pragma once
// Where the picture of a background record comes from. Names read from
// records (and so from scene files) become paths only as plain file names:
// a built-in picture is "assets/background/" + a plain name, an own photo a
// plain name in the scene folder or in storage "background".
#include <QString>

namespace Code {

class InfoBackground;

struct BackgroundSource {
    enum class Kind {
        Colour,       // no picture: the record's colour
        Picture,      // `path`: an absolute path to load
        Unavailable,  // a picture was asked for but cannot be had: `why`
    };
    Kind kind = Kind::Colour;
    QString path;
    QString why;
};

// `sceneFolder` (may be empty) is searched before `customFolder` for an own photo.
BackgroundSource findBackgroundPicture(const InfoBackground& info, const QString& sceneFolder,
                                       const QString& customFolder);

// Storage "background": the catalogue's folder of own photos once it is
// loaded, else the same folder taken from the storage root.
QString customBackgroundFolder();

}  // namespace Code
