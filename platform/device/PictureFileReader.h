#pragma once
// Reads a picture file the user chose (photo library picks on a computer),
// bounded before anything is decoded:
// - only a regular file (a link is followed to one), at most kMaxFileBytes;
// - only JPEG or PNG, told by the content, not the name;
// - at most kMaxSide pixels a side and PixelBuffer::kMaxPixels in all, the
//   largest picture the display layer holds (64 MB as 32-bit pixels); the
//   decoder may allocate at most kAllocationLimitMb, so a picture whose
//   header lies about its size still stops there.
// The EXIF orientation is applied, as a camera's photo expects.
// Safe on any thread; reports nothing itself.
#include "platform/display/PixelBuffer.h"

#include <QString>

namespace platform::device {

struct PictureFileRead {
    PixelBufferPtr picture;  // null on failure
    QString error;           // why not
};

class PictureFileReader {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr qint64 kMaxFileBytes = 100LL * 1024 * 1024;
    static constexpr int kAllocationLimitMb = 128;

    static PictureFileRead read(const QString& path);
};

}  // namespace platform::device
