// libFuzzer target: arbitrary bytes as a clip file, read by the clip
// library as it reads the shipped clips and the object clips, made into a
// clip (parts, frames, text fields, pictures) and drawn once into a small
// picture fitted to its bounds. Reading must refuse or build, drawing must
// end; a picture a clip names is opened only inside the clip's folder.
#ifdef VORLANI_FUZZ_TARGET

#include "FuzzHarness.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/SvgClipReader.h"
#include "platform/display/PixelBuffer.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("svg_clip_fuzz");
    const QString path = h.path(QStringLiteral("clips/fuzzed.svg"));
    fuzz::Harness::write(path, fuzz::bytesOf(data, size));
    platform::ClipLibrary& library = platform::ClipLibrary::instance();
    library.clearCache();  // the same path holds a new document each time
    const platform::ClipPtr clip = library.loadFile(path);
    if (!clip) return 0;
    const QRectF bounds = clip->getBounds(clip.get());
    if (bounds.isEmpty() || !std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) return 0;
    auto picture = platform::PixelBuffer::create(64, 64);
    if (!picture) fuzz::fail("no picture to draw into");
    const double k = 64 / std::max(bounds.width(), bounds.height());
    picture->draw(*clip, QTransform::fromScale(k, k).translate(-bounds.x(), -bounds.y()));
    picture->dispose();
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
