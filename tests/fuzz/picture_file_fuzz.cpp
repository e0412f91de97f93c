// libFuzzer target: arbitrary bytes as a picture file, read by both of the
// app's picture readers: the one for a photo the user picks
// (PictureFileReader: JPEG or PNG by content, bounded sides and pixels, EXIF
// orientation) and the one for pictures in storage and the assets
// (PictureLoader: backgrounds, faces, thumbnails, also fitted to a
// thumbnail's size). Each must give a picture within its bounds or a reason.
#ifdef VORLANI_FUZZ_TARGET

#include "FuzzHarness.h"
#include "platform/device/PictureFileReader.h"
#include "platform/pictures/PictureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("picture_file_fuzz");
    const QString path = h.path(QStringLiteral("pictures/fuzzed.jpg"));
    fuzz::Harness::write(path, fuzz::bytesOf(data, size));

    const platform::device::PictureFileRead picked = platform::device::PictureFileReader::read(path);
    if (picked.picture) {
        const int w = picked.picture->width(), h2 = picked.picture->height();
        if (w <= 0 || h2 <= 0 || w > platform::device::PictureFileReader::kMaxSide ||
            h2 > platform::device::PictureFileReader::kMaxSide)
            fuzz::fail("a picked picture outside its bounds");
    } else if (picked.error.isEmpty()) {
        fuzz::fail("a refused picture gives no reason");
    }
    QString reason;
    const platform::PixelBufferPtr loaded = platform::PictureLoader::loadNow(path, &reason);
    if (!loaded && reason.isEmpty()) fuzz::fail("a picture that did not load gives no reason");
    const platform::PixelBufferPtr fitted = platform::PictureLoader::loadNow(path, &reason, QSize(300, 300));
    if (fitted && (fitted->width() > 300 || fitted->height() > 300))
        fuzz::fail("a fitted picture is larger than asked");
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
