// Frame composition, clip drawing and clip creation costs of the display layer.
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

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
ClipPtr makePuppet()
{
    return ClipLibrary::instance().loadFile(assets().dir.filePath("bench_puppet.svg"));
}

PixelBufferPtr picture(bool transparent, std::uint32_t fill)
{
    auto b = PixelBuffer::create(kWidth, kHeight, transparent, fill);
    // Some content so the layers are not uniform.
    b->fillRect(QRect(100, 100, 600, 900), transparent ? 0x80FF8800 : 0xFF336699);
    return b;
}

// The frame's stage: background, lower layer, the live clip, upper layer.
struct FrameScene {
    std::shared_ptr<Stage> stage = Stage::create(kWidth, kHeight);
    ClipPtr live = makePuppet();
    FrameScene()
    {
        stage->addChild(Bitmap::create(picture(false, 0xFFFFFFFF)));
        stage->addChild(Bitmap::create(picture(true, 0x00FFFFFF)));
        live->setScale(2);
        stage->addChild(live);
        stage->addChild(Bitmap::create(picture(true, 0x00FFFFFF)));
    }
};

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

// Paints the stage the way the host window does.
void paintScreen(QImage& screen, const Stage& stage)
{
    QPainter p(&screen);
    Renderer::drawNode(p, stage, QTransform(), true);
    p.end();
    benchmark::DoNotOptimize(screen.constBits());
}

}  // namespace

// One screen frame: background picture, two cached full-screen layers and a
// live 20-part vector clip, composed into a full-screen buffer.
static void BM_ComposeFrame(benchmark::State& state)
{
    FrameScene scene;
    auto target = PixelBuffer::create(kWidth, kHeight, false);
    for (auto _ : state) {
        target->draw(*scene.stage);
        benchmark::DoNotOptimize(target->image().constBits());
    }
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMillisecond);

// A screen frame while the selection is dragged: the live clip moves by a
// fraction of a pixel each frame, painted the way the host window paints.
static void BM_ComposeFrameDragging(benchmark::State& state)
{
    FrameScene scene;
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double x = 0;
    for (auto _ : state) {
        x += 3.37;
        scene.live->setPosition(std::fmod(x, 400.0), 0.5 * std::fmod(x, 300.0));
        paintScreen(screen, *scene.stage);
    }
}
BENCHMARK(BM_ComposeFrameDragging)->Unit(benchmark::kMillisecond);

// A screen frame while a puppet is posed: two parts turn every frame, the
// other eighteen keep their pictures.
static void BM_ComposeFramePosing(benchmark::State& state)
{
    FrameScene scene;
    auto a = scene.live->getChildByName("part7"), b = scene.live->getChildByName("part8");
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double angle = 0;
    for (auto _ : state) {
        angle += 1.5;
        a->setRotation(angle);
        b->setRotation(-angle);
        paintScreen(screen, *scene.stage);
    }
}
BENCHMARK(BM_ComposeFramePosing)->Unit(benchmark::kMillisecond);

// The reference for the frame: copying the same three buffers.
static void BM_CopyThreeBuffers(benchmark::State& state)
{
    PixelBufferPtr sources[] = {picture(false, 0xFFFFFFFF), picture(true, 0x00FFFFFF), picture(true, 0x00FFFFFF)};
    auto target = PixelBuffer::create(kWidth, kHeight, false);
    const std::size_t bytes = static_cast<std::size_t>(target->image().sizeInBytes());
    for (auto _ : state) {
        for (auto& s : sources) std::memcpy(target->mutableImage().bits(), s->image().constBits(), bytes);
        benchmark::DoNotOptimize(target->image().constBits());
    }
}
BENCHMARK(BM_CopyThreeBuffers)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_DrawTwentyClips)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_DrawTwentyNewClips)->Unit(benchmark::kMillisecond);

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
