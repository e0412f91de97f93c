#pragma once
// What the user-wait benchmarks share: the running editor on an offscreen
// window, and saved scenes of real items over a 2048 x 2048 photo.
//
// The editor is the app's own wiring without its clock: a stage shown by a
// HostWindow (offscreen platform: the window paints into an offscreen
// QBackingStore, the image that stands for the window's surface), the screen
// navigator on the editor screen with its item menu, and Core with the app's
// start-up hooks (the real scene factories, PuppetCtrl and BalloonCtrl) but
// an empty catalogue. Frames run on the manual clock; `present()` delivers
// the window's pending update request, so paintEvent runs exactly as it does
// in the app, up to the draw into the backing store.
//
// A scene of N items is built once per run, screen and style (puppets with
// their variants, objects from assets/objects, balloons with text; two in
// five are puppets, two in five objects, one in five balloons, scattered over
// the screen), saved with the real scene file writer, and loaded from that
// file by every benchmark that needs it, so the items of each load are never
// drawn before. Scene files are read up to Code::FileLimits::kSceneItems
// items; a larger scene is built in place the same way for each benchmark
// instead (its load cannot be measured).
//
// Styles (SceneStyle): `Varied` gives each item a size of its own (puppets
// 0.45 to 0.9 of the size the scene fits a new puppet to, objects and
// balloons 0.7 to 1.3 and 0.7 to 1.0 of their insertion scale), as a user
// resizes them; `PuppetsAsInserted` has puppets only, each at exactly the
// scale the scene gives a newly added one (fitted to half the screen).
#include "Code/Scena.h"
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QString>
#include <memory>

namespace Code {
class Core;
class StageScreenHost;
}  // namespace Code
namespace Components {
class PuppetCtrl;
}
namespace platform::ik {
class Joint;
}
namespace views {
class ViewNavigator;
}

namespace bench {

struct Screen {
    int width, height, density;
};
// The tablets measured: 768 x 1024 (density 160), 1536 x 2048 and 2048 x 2732 (320).
inline constexpr Screen kScreens[] = {{768, 1024, 160}, {1536, 2048, 320}, {2048, 2732, 320}};
inline constexpr int kItemCounts[] = {5, 20, 100, 400};

enum class SceneStyle { Varied, PuppetsAsInserted };

// Arguments {items, screen index} for every count and screen; milliseconds
// of wall time and the process's CPU time.
void itemsAndScreens(benchmark::internal::Benchmark* b);
// Labels a benchmark run with its screen ("1536x2048").
void labelScreen(benchmark::State& state, const Screen& screen);

class Editor {
public:
    explicit Editor(const Screen& screen);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Code::Scena& scena() const { return *scena_; }
    platform::Stage& stage() const { return *stage_; }
    const std::shared_ptr<platform::Stage>& sharedStage() const { return stage_; }
    platform::HostWindow& window() const { return *window_; }
    const Screen& screen() const { return screen_; }
    views::ViewNavigator& navigator() const { return *navigator_; }

    void frames(int n = 1);
    // Paints the window as its pending update request does (paintEvent into
    // the backing store); false when the window had nothing to paint.
    bool present();
    // What the last paint left in the window's backing store (null when the
    // platform's backing store is not an image).
    const QImage* presented() const;
    // The left button pressed or released at a stage point, delivered to the
    // window as Qt delivers the mouse (the window turns it into stage input).
    void pressAt(QPointF stagePoint);
    void releaseAt(QPointF stagePoint);
    // LoadFromFile to its completion callback, running frames; false when it
    // did not complete.
    bool loadToCompletion(const QString& guid);
    // Frames until the layer refresh that follows a completion has run.
    bool waitForRefresh(int refreshesBefore);
    // Load, refresh and the first frame shown.
    bool loadAndShow(const QString& guid);

    // The puppet the benchmarks edit and pose (the middle of the stack, with
    // no item above it over its body), and a stage point on it.
    std::shared_ptr<Components::PuppetCtrl> subject() const;
    QPointF pointOnSubject() const;
    // A stage point on no item (for the double tap that ends edit mode).
    QPointF pointOnNothing() const;

private:
    Screen screen_;
    std::shared_ptr<platform::Stage> stage_;
    std::unique_ptr<Code::StageScreenHost> host_;
    std::unique_ptr<platform::HostWindow> window_;
    std::unique_ptr<Code::Core> core_;
    std::shared_ptr<views::ViewNavigator> navigator_;
    std::shared_ptr<Code::Scena> scena_;
};

// A limb drag of the pose benchmarks: the subject's hand highest on the
// stage, swung back and forth about its shoulder, a little each frame.
class ArmSwing {
public:
    explicit ArmSwing(const Components::PuppetCtrl* puppet);
    // False when the puppet has no such hand.
    bool found() const { return hand_ != nullptr; }
    QPointF start() const { return start_; }
    // The name of the part that turns (the forearm), to check the pose.
    QString turnedPart() const;
    // The next point of the swing, in stage pixels.
    QPointF next();

private:
    const platform::ik::Joint* hand_ = nullptr;
    QPointF shoulder_, start_, arm_;
    double angle_ = 0, step_ = 0.02;
};

// Scene files hold at most Code::FileLimits::kSceneItems items; larger
// scenes are built in place instead of loaded (same items, same placing).
bool loadable(int items);
// The GUID of the saved scene of `items` items for the editor's screen,
// built and saved with `editor` on first use.
QString savedScene(Editor& editor, int items, SceneStyle style = SceneStyle::Varied);
// A scene of `items` items never drawn: loaded to completion (the refresh
// after it still to come), or built in place when too large for a file.
bool freshScene(Editor& editor, int items, SceneStyle style = SceneStyle::Varied);
// The scene loaded (or built) and its first frame shown.
bool showScene(Editor& editor, int items, SceneStyle style = SceneStyle::Varied);
// Keeps saved scenes in `path` (the peak-memory mode's two processes share it).
void useStorageDir(const QString& path);
// The folder the saved scenes are kept in.
QString storagePath();
// Index of the subject puppet in a scene of `items` items.
int subjectIndex(int items);

// Milliseconds to memcpy one screen's pixels between two buffers already in
// memory: the least a frame reads and writes.
double screenMemcpyMs(const Screen& screen, int repeats = 5);

}  // namespace bench
