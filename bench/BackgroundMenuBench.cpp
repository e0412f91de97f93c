// A frame of the background-position menu while a button is held, on a
// 1536 x 2048 pixel tablet (density 320) with a 2048 x 2048 background:
// the hold's step (the scene moves or zooms the picture) and the frame the
// window paints (white, then the stage: the background, the scene's items
// as their half-transparent layer, the menu). Goal: under 8 ms.
//   BM_HoldFrameLibraryPicture  a built-in picture held left, then right,
//                               so it moves on every frame within its cover
//   BM_HoldFrameFreshPhoto      a fresh photo (free to move), zoom held
// The yardstick is BM_CopyScreenBuffer (bench/FaceEditorBench.cpp): one
// memcpy of a full-screen buffer, in the same run.
// Times are wall time: the painter spreads large fills over threads.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/Scena.h"
#include "Code/StageScreenHost.h"
#include "Code/TastoManager.h"
#include "Components/MenuEditBackground.h"
#include "Components/ObjectCtrl.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/input/Stage.h"
#include "support/FakeEditorScreen.h"
#include "support/GlobalStateReset.h"
#include "WindowPaint.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kScreenW = 1536, kScreenH = 2048, kDensity = 320;
const char* const kObjects[] = {"nature/tree", "animals/cat", "vehicles/car", "food/pizza",
                                "props/crown", "effects/pow", "props/gift",   "nature/sun"};

// Core on a real stage, the editor screen's stand-in holding the scene
// (eight objects on it) and the raised background-position menu.
struct Framing {
    QTemporaryDir folders;
    platform::StagePtr stage = platform::Stage::create(kScreenW, kScreenH);
    std::unique_ptr<Code::StageScreenHost> host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<testsupport::FakeEditorScreen> screen = std::make_shared<testsupport::FakeEditorScreen>();
    std::shared_ptr<Components::MenuEditBackground> menu;
    Code::Scena* scena = nullptr;

    explicit Framing(bool freshPhoto)
    {
        auto& rt = platform::Runtime::instance();
        rt.reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(folders.filePath(QStringLiteral("storage")));
        platform::AppPaths::setDocumentsDir(folders.filePath(QStringLiteral("documents")));
        testsupport::resetCoreRunState();
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.densityClass = kDensity;
        platform::DeviceProfile::setCurrent(profile);
        host = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.createScena = [] {
            auto s = Code::Scena::createForStartup();
            s->setObjectFactory(Components::ObjectCtrl::factory());
            return s;
        };
        core = std::make_unique<Code::Core>(*host, std::move(hooks));
        rt.advanceFrames(1);
        scena = Code::Core::scenaCorrente();
        screen->setScale(1 / Code::Core::curScaleFactor());
        screen->addChildAt(scena->shared_from_this(), 0);
        stage->addChild(screen);
        Components::EditorScreen::setInstance(screen);

        auto record = std::make_shared<Code::InfoBackground>();
        record->nome = QStringLiteral("beach");
        record->file = QStringLiteral("assets/background/beach.jpg");
        if (freshPhoto) {
            record->custom = true;
            record->nome = QStringLiteral("back0000001700000000");
            record->SalvareImmagine = true;
            scena->SetBackground(record, {}, platform::PixelBuffer::create(2048, 2048, false, 0xFF3A7CC0));
        } else {
            scena->SetBackground(record);
        }
        for (int i = 0; i < 8; ++i) {
            auto object = std::make_shared<Code::InfoOggetto>();
            object->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
            scena->AddObject(object)->setPosition(150 + 120 * i, 600 + 80 * (i % 4));
        }
        rt.advanceFrames(3);
        menu = std::static_pointer_cast<Components::MenuEditBackground>(Components::MenuEditBackground::create());
        menu->Show();
        rt.advanceFrames(2);
    }
    ~Framing()
    {
        if (scena) scena->setEditBackground(false);
        menu.reset();
        Components::EditorScreen::setInstance(nullptr);
        stage->removeChildren();
        core.reset();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    bool ready(benchmark::State& state) const
    {
        if (!scena->backgroundPicture()) return state.SkipWithError("no background picture"), false;
        if (scena->backgroundPicture()->buffer()->width() != 2048) return state.SkipWithError("not 2048 wide"), false;
        if (!menu->visible() || !scena->EditBackground()) return state.SkipWithError("the menu is not open"), false;
        return true;
    }
    QPointF buttonAt(const QString& name) const { return menu->button(name)->getBounds(stage.get()).center(); }
};

// One frame: the runtime's frame (the hold's step) and the window's paint.
void holdFrames(benchmark::State& state, Framing& f, const QStringList& buttons, int framesEach)
{
    QImage back(kScreenW, kScreenH, QImage::Format_ARGB32_Premultiplied);
    int frame = 0, which = 0;
    f.stage->mouseDown(f.buttonAt(buttons[0]));
    const auto& picture = *f.scena->background();
    const QTransform before = picture.localTransform();
    platform::Runtime::instance().advanceFrames(1);
    if (picture.localTransform() == before) return state.SkipWithError("the held button moves nothing");
    for (auto _ : state) {
        if (++frame % framesEach == 0) {
            state.PauseTiming();
            f.stage->mouseUp(f.buttonAt(buttons[which]));
            which = (which + 1) % buttons.size();
            f.stage->mouseDown(f.buttonAt(buttons[which]));
            state.ResumeTiming();
        }
        platform::Runtime::instance().advanceFrames(1);
        benchpaint::paintWindow(back, *f.stage);
    }
    f.stage->mouseUp(f.buttonAt(buttons[which]));
}

void BM_HoldFrameLibraryPicture(benchmark::State& state)
{
    Framing f(false);
    if (!f.ready(state)) return;
    // The picture has 256 px of room each way at its cover scale: 40 frames of 4 units.
    holdFrames(state, f, {QStringLiteral("btMoveLeft"), QStringLiteral("btMoveRight")}, 40);
}
BENCHMARK(BM_HoldFrameLibraryPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoldFrameFreshPhoto(benchmark::State& state)
{
    Framing f(true);
    if (!f.ready(state)) return;
    holdFrames(state, f, {QStringLiteral("btZoomIn"), QStringLiteral("btZoomOut")}, 60);
}
BENCHMARK(BM_HoldFrameFreshPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
