// Display-layer costs on a synthetic 20-part clip: drawing cached and
// never-drawn clips into a layer, making a clip, and the one-pass paling of
// two screen-sized layers. (What the user waits for, with real items and the
// frame up to the window, is in UserWaitBench.cpp.)
#include "platform/clips/ClipLibrary.h"
#include "platform/display/ImageOps.h"
#include "platform/display/Renderer.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;

namespace {

constexpr int kWidth = 1536, kHeight = 2048;

// A puppet-like clip of 20 parts: outlined limbs, a gradient body and a face.
QByteArray twentyPartSvg()
{
    QByteArray s = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 600">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fa8dc"/><stop offset="1" stop-color="#3d85c6"/></linearGradient></defs>
)svg";
    for (int i = 0; i < 20; ++i) {
        const int x = 40 + (i % 5) * 80, y = 40 + (i / 5) * 130;
        s += QStringLiteral(R"svg(<g id="part%1" transform="translate(%2 %3) rotate(%4)">
 <path d="M-30,-10 C-30,-40 30,-40 30,-10 L25,50 Q0,70 -25,50 Z" fill="url(#g)" stroke="#2b2118" stroke-width="4" stroke-linejoin="round"/>
 <ellipse cx="0" cy="10" rx="12" ry="8" fill="#ffe0c0" stroke="#2b2118" stroke-width="3"/>
 <path d="M-10 30 q10 8 20 0" fill="none" stroke="#2b2118" stroke-width="3" stroke-linecap="round"/>
</g>
)svg")
                 .arg(i)
                 .arg(x)
                 .arg(y)
                 .arg(i * 7)
                 .toUtf8();
    }
    s += "</svg>\n";
    return s;
}

struct Assets {
    QTemporaryDir dir;
    Assets()
    {
        QFile f(dir.filePath("bench_puppet.svg"));
        f.open(QIODevice::WriteOnly);
        f.write(twentyPartSvg());
        f.close();
    }
};

Assets& assets()
{
    static Assets a;
    return a;
}

// Loaded from the benchmark's own folder by path (parsed once, then only
// built), leaving the library's class folder as it is for other benchmarks.
ClipPtr makePuppet() { return ClipLibrary::instance().loadFile(assets().dir.filePath("bench_puppet.svg")); }

DisplayContainerPtr twentyClips()
{
    auto container = DisplayContainer::create();
    for (int i = 0; i < 20; ++i) {
        auto clip = makePuppet();
        clip->setPosition((i % 4) * 380.0, (i / 4) * 400.0);
        clip->setScale(0.9);
        container->addChild(clip);
    }
    return container;
}

}  // namespace

// A refresh of a cached layer: 20 clips of 20 parts drawn into a full-screen buffer.
static void BM_DrawTwentyClips(benchmark::State& state)
{
    auto container = twentyClips();
    auto target = PixelBuffer::create(kWidth, kHeight, true, 0x00FFFFFF);
    for (auto _ : state) {
        target->fill(0x00FFFFFF);
        target->draw(*container, QTransform(), ColorTransform(), true);
        benchmark::DoNotOptimize(target->image().constBits());
    }
}
BENCHMARK(BM_DrawTwentyClips)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same refresh with clips never drawn before (a scene just loaded): every
// part draws its picture first.
static void BM_DrawTwentyNewClips(benchmark::State& state)
{
    auto target = PixelBuffer::create(kWidth, kHeight, true, 0x00FFFFFF);
    for (auto _ : state) {
        state.PauseTiming();
        auto container = twentyClips();
        state.ResumeTiming();
        target->fill(0x00FFFFFF);
        target->draw(*container, QTransform(), ColorTransform(), true);
        benchmark::DoNotOptimize(target->image().constBits());
    }
}
BENCHMARK(BM_DrawTwentyNewClips)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Making a 20-part clip once its document is parsed.
static void BM_MakeTwentyPartClip(benchmark::State& state)
{
    makePuppet();  // parses and caches
    for (auto _ : state) {
        auto clip = makePuppet();
        benchmark::DoNotOptimize(clip.get());
    }
}
BENCHMARK(BM_MakeTwentyPartClip)->Unit(benchmark::kMicrosecond);

// Edit mode's lower layer: two screen-sized layers of items, paled, laid over
// the veil in one pass (parallel bands).
static void BM_PaleTwoLayersOverVeil(benchmark::State& state)
{
    auto container = twentyClips();
    auto below = PixelBuffer::create(kWidth, kHeight, true, 0x00FFFFFF);
    auto above = PixelBuffer::create(kWidth, kHeight, true, 0x00FFFFFF);
    below->draw(*container);
    container->setY(300);
    above->draw(*container);
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const std::vector<const QImage*> layers{&below->image(), &above->image()};
    for (auto _ : state) {
        composeTintedLayers(target, qPremultiply(0x80FFFFFF), layers, ColorTransform::withOffsets(128, 128, 128));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaleTwoLayersOverVeil)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
