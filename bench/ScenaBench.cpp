// The scene's layer cache on a 1536 x 2048 pixel tablet (density 320, so
// 1152 x 1536 units) with 20 items: 10 puppet clips scaled to puppet size and
// 10 object items.
//   BM_ScenaLayerRefresh      one refresh (goal: under 16 ms)
//   BM_ScenaDragFrame         one screen frame while the selection is dragged:
//                             background, lower layer, live item, upper layer
//   BM_Memcpy3ScreenBuffers   three full-screen buffers copied, the drag
//                             frame's yardstick (goal: drag <= 3 x this)
#include "support/GlobalStateReset.h"
#include "Code/Core.h"
#include "Code/InfoOggetto.h"
#include "Code/Scena.h"
#include "support/FixedScreenHost.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Renderer.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// A puppet clip as a plain item: what the layers draw of a puppet.
class ClipItem : public platform::DisplayContainer, public Code::IOggettoScena {
public:
    explicit ClipItem(platform::ClipPtr clip) { addChild(std::move(clip)); }
    bool supportaZoom() const override { return true; }
    bool supportaRotazione() const override { return true; }
    bool supportaFlipOriz() const override { return true; }
    bool supportaScheletro() const override { return false; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return nullptr; }
    bool RiflettiOrizzontale() const override { return false; }
    void setRiflettiOrizzontale(bool) override {}
    bool permettiTrascinamento(const QPointF&, bool) override { return true; }
    void Dispose() override {}
};

const char* const kPuppets[] = {"puppet_baseball", "puppet_boy",   "puppet_baby",     "puppet_basket",
                                "puppet_adamo",    "puppet_base3", "puppet_burattina", "puppet_burattino",
                                "puppet_bodybuilder", "puppet_baseball"};
const char* const kObjects[] = {"food/apple",  "animals/cat", "vehicles/car", "nature/tree", "props/crown",
                                "effects/pow", "food/pizza",  "animals/owl",  "props/gift",  "nature/sun"};

// A started Core and a scene of 20 items, interleaved bottom to top.
struct TabletScene {
    TabletScene()
    {
        platform::Runtime::instance().reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        testsupport::resetCoreRunState();
        core = std::make_unique<Code::Core>(host);
        platform::Runtime::instance().advanceFrames(1);
        scena = std::make_shared<Code::Scena>();
        for (int i = 0; i < 10; ++i) {
            auto puppet = std::make_shared<ClipItem>(platform::ClipLibrary::instance().create(kPuppets[i]));
            const QRectF b = puppet->getBounds(puppet.get());
            puppet->setScale(768.0 / std::max(1.0, b.height()));  // half the screen high
            puppet->setPosition(60 + 100 * i, 200 + 40 * i);
            scena->container()->addChild(puppet);
            auto info = std::make_shared<Code::InfoOggetto>();
            info->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
            scena->AddObject(info)->setPosition(100 + 95 * i, 300 + 110 * i);
        }
        platform::Runtime::instance().advanceFrames(3);  // the object clips arrive
        scena->setSelezione(nullptr);
    }
    ~TabletScene()
    {
        scena.reset();
        core.reset();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    Code::FixedScreenHost host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<Code::Scena> scena;
};

void BM_ScenaLayerRefresh(benchmark::State& state)
{
    TabletScene t;
    const auto& items = t.scena->container()->children();
    const platform::DisplayObjectPtr a = items[9], b = items[10];
    bool flip = false;
    for (auto _ : state) {
        t.scena->setSelezione((flip = !flip) ? a : b);  // one refresh each
        benchmark::ClobberMemory();
    }
    state.counters["refreshes"] = t.scena->layerRefreshCount();
}
BENCHMARK(BM_ScenaLayerRefresh)->Unit(benchmark::kMillisecond);

void BM_ScenaDragFrame(benchmark::State& state)
{
    TabletScene t;
    const platform::DisplayObjectPtr selected = t.scena->container()->children()[10];
    t.scena->setSelezione(selected);
    const int refreshes = t.scena->layerRefreshCount();
    QImage screen(1536, 2048, QImage::Format_ARGB32_Premultiplied);
    const double f = Code::Core::curScaleFactor();
    double x = selected->x();
    for (auto _ : state) {
        selected->setX(x += 1);  // the drag step
        QPainter p(&screen);
        platform::Renderer::drawNode(p, *t.scena, QTransform::fromScale(1 / f, 1 / f), true);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    if (t.scena->layerRefreshCount() != refreshes) state.SkipWithError("the drag refreshed the layers");
}
BENCHMARK(BM_ScenaDragFrame)->Unit(benchmark::kMillisecond);

void BM_Memcpy3ScreenBuffers(benchmark::State& state)
{
    const size_t bytes = size_t(1536) * 2048 * 4;
    std::vector<char> from(3 * bytes, 1), to(3 * bytes);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) std::memcpy(to.data() + i * bytes, from.data() + i * bytes, bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy3ScreenBuffers)->Unit(benchmark::kMillisecond);

}  // namespace
