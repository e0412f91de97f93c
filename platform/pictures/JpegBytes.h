#pragma once
// JPEG bytes of an opaque picture, safe on any thread: it reports nothing
// itself and leaves the report to the caller, on the app thread.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// `image` is encoded as it is (lay it over white first if it has alpha);
// quality 0..100, clamped. Empty bytes and `error` (the encoder's reason)
// set on failure.
QByteArray jpegBytes(const QImage& image, int quality, QString* error);

}  // namespace platform
