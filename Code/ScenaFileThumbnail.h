#pragma once
// The gallery thumbnail of a scene: the scene as shown, drawn straight at the
// thumbnail's size (longer side 300 pixels) on white, without the scene zoom,
// encoded as JPEG at quality 90.
#include <QByteArray>
#include <QSize>

namespace Code {
class Scena;
}

namespace Code::ScenaFileThumbnail {

inline constexpr double kLongerSide = 300;

// The pixel size for a screen of `screenW` x `screenH` units.
QSize sizeFor(double screenW, double screenH);
// The JPEG bytes; throws platform::Error when the picture cannot be made.
QByteArray encode(const Scena& scena);

}  // namespace Code::ScenaFileThumbnail
