#pragma once
// The share picture: a scene snapshot as "vorlani_creation.jpg" in the
// documents folder, JPEG quality 80, laid over white like the stored
// pictures (Code::JpegEncoder). The mail composer, social posting and the
// share sheet all send this one file.
//
// Each write replaces the file whole (written beside it, then renamed into
// place): a full or unwritable documents folder leaves the file that was
// there, complete, or none, never part of one. A link or anything else
// that is not a regular file under that name is removed first, so the
// picture never lands elsewhere. Encoding and writing run off the app
// thread; the report comes on the app thread on a later frame.
#include "platform/display/PixelBuffer.h"

#include <QString>
#include <functional>
#include <memory>

namespace Code {

class SharePictureWriter {
public:
    static inline const QString kFileName = QStringLiteral("vorlani_creation.jpg");
    static constexpr int kQuality = 80;

    using Written = std::function<void(const QString& path)>;
    using Failed = std::function<void(const QString& message)>;

    // The share picture's full path.
    static QString path();

    // Starts writing `snapshot`; the caller may free the buffer once this
    // returns. Exactly one of `written` and `failed` runs on a later frame,
    // none once `guard` has expired; a failure is logged first.
    static void write(const platform::PixelBuffer& snapshot, Written written, Failed failed,
                      std::weak_ptr<const void> guard = {});

    // The work itself, on whatever thread calls it: the picture's file, or
    // why not. Logs nothing.
    static QString writeNow(const QImage& snapshot, const QString& path);
};

}  // namespace Code
