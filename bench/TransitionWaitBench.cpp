// The two screen changes a user waits through most, in the editor's own
// wiring (bench/RealScene.h): from the release of a real tap on the button
// that starts them to the first painted frame that holds what the next
// screen is for. Frames are paced at 60 Hz of real time (a frame that takes
// longer delays the next) while pictures decode on worker threads and are
// delivered when ready, as in the app; the clock of the app's frames is the
// manual one, one frame interval per frame.
//
// "Holds": while a transition slides the next screen in, each frame shows the
// picture the navigator took of it when the transition started; what that
// picture holds is what the frames of the slide show as it moves into view.
// Once the transition has ended, what the frame painted into the window
// holds. Both are read at the place each part has on the screen at rest.
//
//   BM_GalleryPush        the main menu's gallery item, 24 saved scenes: the
//                         cells in view (their frames, and their thumbnails)
//                         against the gallery at rest with every thumbnail
//                         shown. Main time: until every cell in view shows
//                         with its thumbnail; tap_to_frames_ms until each at
//                         least shows its frame. first_frame_framed and
//                         first_frame_pictured: how many of the cells in view
//                         (visible_cells) the first frame after the tap holds
//                         with a frame, and with a thumbnail. /cached:1: the
//                         cells kept from the opening before.
//                         Goal: the cells in the transition's first frame.
//   BM_NewPuppetToContent the photo-source menu's camera (on a computer the
//                         test face), over a five-item scene: until a frame
//                         holds the custom-puppet editor's content (the face
//                         photo in its box). photo_screen_frames: frames that
//                         hold the photo source screen (nearly all black);
//                         blank_frames: frames that hold a nearly all white
//                         page; replace_first_frame_content: whether the
//                         first frame of the slide into the editor holds its
//                         content.
//                         Goal: the content in the transition's first frame,
//                         no blank frame.
#include "RealScene.h"

#include "Code/Core.h"
#include "Code/InfoScena.h"
#include "Code/Libreria.h"
#include "Code/TastoManager.h"
#include "Components/MenuMain.h"
#include "Components/MenuNewPhoto.h"
#include "Components/MenuWindow.h"
#include "Components/grid/IconCells.h"
#include "harness/TransitionPictures.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/pictures/PictureLoader.h"
#include "views/MainView.h"
#include "views/grids/SceneManagerView.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetLayout.h"
#include "views/photo/NewPuppetView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kGalleryScenes = 24;

// Pictures decode on workers and arrive on the first frame after, as in the app.
struct DeliverWhenReady {
    DeliverWhenReady() { platform::PictureLoader::setDeliverWhenReady(true); }
    ~DeliverWhenReady()
    {
        platform::PictureLoader::waitForDecoders();
        platform::PictureLoader::setDeliverWhenReady(false);
    }
};

// One frame painted, then the rest of its 60 Hz interval idle.
void pacedFrame(bench::Editor& editor)
{
    QElapsedTimer t;
    t.start();
    editor.frames(1);
    editor.present();
    const double rest = kFrameMs - t.nsecsElapsed() / 1e6;
    if (rest > 0) QThread::usleep(static_cast<unsigned long>(rest * 1000));
}

// Paced frames until `done`, at most `limit`.
bool until(bench::Editor& editor, const std::function<bool()>& done, int limit = 600)
{
    for (int i = 0; i < limit && !done(); ++i) pacedFrame(editor);
    return done();
}

// The same without waiting, where no picture is on its way.
void fastFrames(bench::Editor& editor, int n)
{
    for (int i = 0; i < n; ++i) {
        editor.frames(1);
        editor.present();
    }
}

QPointF middleOnStage(const platform::DisplayObject& node) { return node.getBounds(nullptr).center(); }

// A real tap whose press is untimed: the press and a frame, then the release.
void pressThenRelease(bench::Editor& editor, QPointF p, const std::function<void()>& beforeRelease)
{
    editor.pressAt(p);
    editor.frames(1);
    editor.present();
    beforeRelease();
    editor.releaseAt(p);
}

// What the frame holds at a point of the next screen at rest: the
// transition's picture of it while one runs, else the window's pixels.
class Holdings {
public:
    explicit Holdings(bench::Editor& editor) : editor_(editor) {}
    // Call after each frame.
    void update()
    {
        image_ = editor_.navigator().isTransitioning() ? harness::comingScreenPicture(editor_.navigator())
                                                       : editor_.presented();
    }
    bool valid() const { return image_ != nullptr; }
    QRgb at(QPoint p) const { return image_ && image_->rect().contains(p) ? image_->pixel(p) : 0; }

private:
    bench::Editor& editor_;
    const QImage* image_ = nullptr;
};

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A grid of sample points over a rectangle of stage pixels.
std::vector<QPoint> samplesIn(const QRectF& r, int columns, int rows)
{
    std::vector<QPoint> out;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            out.emplace_back(qFloor(r.left() + r.width() * (x + 0.5) / columns),
                             qFloor(r.top() + r.height() * (y + 0.5) / rows));
    return out;
}

// --- the gallery -----------------------------------------------------------

// 24 saved scenes in the catalogue, their thumbnails (the shipped samples')
// in the storage folder.
void fillGallery()
{
    const QDir samples(QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/scene"));
    const QStringList icons = samples.entryList({QStringLiteral("*_icon.jpg")}, QDir::Files, QDir::Name);
    const QString folder = platform::AppPaths::inStorage(QStringLiteral("scene"));
    QDir().mkpath(folder);
    Code::Libreria* lib = Code::Core::libreria();
    for (int i = 0; i < kGalleryScenes && !icons.isEmpty(); ++i) {
        auto s = std::make_shared<Code::InfoScena>();
        s->custom = true;
        s->guid = QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'));
        s->file = s->guid + QStringLiteral(".xml");
        s->fileMiniatura = s->guid + QStringLiteral("_icon.jpg");
        QFile::copy(samples.filePath(icons[i % icons.size()]), folder + QLatin1Char('/') + s->fileMiniatura);
        lib->scene.push_back(s);
    }
}

views::SceneManagerView* gallery(bench::Editor& editor)
{
    return dynamic_cast<views::SceneManagerView*>(editor.navigator().activeView().get());
}

bool editorActive(bench::Editor& editor)
{
    return views::MainView::instance() && !editor.navigator().isTransitioning();
}

// The main menu raised, its gallery item's middle.
QPointF galleryItem(bench::Editor& editor)
{
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    if (!menu->Visibile()) menu->Show();
    fastFrames(editor, 4);
    const auto button = menu->button(Components::MenuMain::BT_SAVE);
    return button ? middleOnStage(*button) : QPointF();
}

// The cells in view at rest: their rectangles in stage pixels, cut to the view.
struct CellSamples {
    std::vector<std::vector<QPoint>> cells;
    std::vector<std::vector<QRgb>> full, empty;  // at rest with thumbnails; with no cells
};

std::vector<std::vector<QPoint>> cellsInView(views::SceneManagerView& g, const platform::Stage& stage)
{
    platform::Scroller& scroller = g.scrollerBox();
    const QRectF view = QRectF(scroller.localToGlobal(QPointF(0, 0)),
                               scroller.localToGlobal(QPointF(scroller.layoutWidth(), scroller.layoutHeight())))
                            .normalized() &
                        QRectF(0, 0, stage.stageWidth(), stage.stageHeight());
    std::vector<std::vector<QPoint>> out;
    for (const auto& cell : g.cells()) {
        const QRectF r = cell->getBounds(nullptr) & view;
        if (r.width() < 8 || r.height() < 8) continue;
        out.push_back(
            samplesIn(r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04), 12, 12));
    }
    return out;
}

std::vector<QRgb> read(const Holdings& h, const std::vector<QPoint>& points)
{
    std::vector<QRgb> out;
    out.reserve(points.size());
    for (const QPoint& p : points) out.push_back(h.at(p));
    return out;
}

// Both references come from the same drawing code as every frame: a point
// matches within a few levels.
constexpr int kSameColour = 10;

double matching(const Holdings& h, const std::vector<QPoint>& points, const std::vector<QRgb>& reference)
{
    int same = 0;
    for (std::size_t i = 0; i < points.size(); ++i) same += near(h.at(points[i]), reference[i], kSameColour);
    return points.empty() ? 0 : double(same) / double(points.size());
}

// How many cells in view a frame holds with their thumbnails (as at rest),
// and how many at least with something of their own (not the empty grid).
struct CellCount {
    int pictured = 0, framed = 0;
};
CellCount countCells(const Holdings& h, const CellSamples& ref)
{
    CellCount c;
    for (std::size_t i = 0; i < ref.cells.size(); ++i) {
        if (matching(h, ref.cells[i], ref.full[i]) >= 0.9) {
            ++c.pictured;
            ++c.framed;
        } else if (matching(h, ref.cells[i], ref.empty[i]) <= 0.5) {
            ++c.framed;
        }
    }
    return c;
}

void backToEditor(bench::Editor& editor)
{
    until(editor, [&] { return !editor.navigator().isTransitioning(); });
    editor.stage().backKey();
    for (int i = 0; i < 120 && !editorActive(editor); ++i) fastFrames(editor, 1);
    fastFrames(editor, 3);
}

// Only the points where a cell shows something of its own tell (not those
// under the button bar, or in the gaps); a cell with too few is left out.
void keepTellingPoints(CellSamples& ref)
{
    CellSamples told;
    for (std::size_t i = 0; i < ref.cells.size(); ++i) {
        std::vector<QPoint> points;
        std::vector<QRgb> full, empty;
        for (std::size_t k = 0; k < ref.cells[i].size(); ++k) {
            if (near(ref.full[i][k], ref.empty[i][k], kSameColour)) continue;
            points.push_back(ref.cells[i][k]);
            full.push_back(ref.full[i][k]);
            empty.push_back(ref.empty[i][k]);
        }
        if (points.size() < 20) continue;
        told.cells.push_back(std::move(points));
        told.full.push_back(std::move(full));
        told.empty.push_back(std::move(empty));
    }
    ref = std::move(told);
}

// The gallery at rest with every thumbnail shown, and with its cells hidden.
bool settledReference(bench::Editor& editor, CellSamples& ref)
{
    views::SceneManagerView* g = gallery(editor);
    if (!g || !until(
                  editor, [&] { return g->grid().LoadComplete() && g->grid().loadsUnderWay() == 0; }, 2000))
        return false;
    until(
        editor, [] { return false; }, 5);
    Holdings h(editor);
    h.update();
    ref.cells = cellsInView(*g, editor.stage());
    for (const auto& c : ref.cells) ref.full.push_back(read(h, c));
    g->sceneCont().setVisible(false);
    fastFrames(editor, 1);
    h.update();
    for (const auto& c : ref.cells) ref.empty.push_back(read(h, c));
    g->sceneCont().setVisible(true);
    fastFrames(editor, 1);
    keepTellingPoints(ref);
    return !ref.cells.empty();
}

void BM_GalleryPush(benchmark::State& state)
{
    const bench::Screen& screen = bench::kScreens[state.range(0)];
    const bool cached = state.range(1) != 0;
    bench::labelScreen(state, screen);
    bench::Editor editor(screen);
    DeliverWhenReady deliver;
    fillGallery();
    auto clearCache = [] {
        Components::IconScena::cacheIcone().clear();
        views::SceneManagerView::oldScrollPosition = 0;
    };
    clearCache();

    CellSamples ref;
    const QPointF item = galleryItem(editor);
    pressThenRelease(editor, item, [] {});
    if (item.isNull() || !until(editor, [&] { return gallery(editor) && !editor.navigator().isTransitioning(); }) ||
        !settledReference(editor, ref)) {
        state.SkipWithError("the gallery did not open and settle");
        return;
    }
    backToEditor(editor);

    double framesMs = 0, firstFramed = 0, firstPictured = 0, transitionFrames = 0;
    for (auto _ : state) {
        if (!cached) clearCache();
        views::SceneManagerView::oldScrollPosition = 0;
        const QPointF at = galleryItem(editor);
        Holdings holds(editor);
        QElapsedTimer wall;
        pressThenRelease(editor, at, [&] { wall.start(); });
        double toFrames = -1, toPictures = -1;
        int sliding = 0;
        for (int frame = 0; frame < 300 && toPictures < 0; ++frame) {
            pacedFrame(editor);
            holds.update();
            sliding += editor.navigator().isTransitioning();
            const CellCount c = holds.valid() ? countCells(holds, ref) : CellCount{};
            if (frame == 0) firstFramed = c.framed, firstPictured = c.pictured;
            const double now = wall.nsecsElapsed() / 1e6;
            const int all = static_cast<int>(ref.cells.size());
            if (toFrames < 0 && c.framed == all) toFrames = now;
            if (c.pictured == all) toPictures = now;
        }
        if (toPictures < 0) {
            state.SkipWithError("the gallery's cells never showed as at rest");
            break;
        }
        framesMs += toFrames;
        transitionFrames = sliding;
        state.SetIterationTime(toPictures / 1000);
        backToEditor(editor);
    }
    const double n = std::max<double>(1, double(state.iterations()));
    state.counters["tap_to_frames_ms"] = framesMs / n;
    state.counters["visible_cells"] = double(ref.cells.size());
    state.counters["first_frame_framed"] = firstFramed;
    state.counters["first_frame_pictured"] = firstPictured;
    state.counters["transition_frames"] = transitionFrames;
    clearCache();
}
BENCHMARK(BM_GalleryPush)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"screen", "cached"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// --- New puppet ------------------------------------------------------------

enum class Look { Black, Blank, Other };

// The next screen as a frame holds it: nearly all black (the photo source
// screen waiting), nearly all white (a page without its content), or
// anything else.
Look lookOf(const Holdings& h, QSize screen)
{
    int dark = 0, white = 0, n = 0;
    for (const QPoint& p : samplesIn(QRectF(QPointF(0, 0), QSizeF(screen)), 24, 32)) {
        const QRgb c = h.at(p);
        const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}), lo = std::min({qRed(c), qGreen(c), qBlue(c)});
        dark += hi < 40;
        white += lo > 235;
        ++n;
    }
    if (dark >= n * 0.85) return Look::Black;
    if (white >= n * 0.97) return Look::Blank;
    return Look::Other;
}

// The editor's content: the test face's skin in the middle of its box.
bool holdsFace(const Holdings& h, const QRectF& boxPixels)
{
    constexpr QRgb kFairSkin = 0xF2C4A0;
    const QRectF middle = boxPixels.adjusted(boxPixels.width() * 0.3, boxPixels.height() * 0.3,
                                             -boxPixels.width() * 0.3, -boxPixels.height() * 0.3);
    int skin = 0;
    const auto points = samplesIn(middle, 16, 16);
    for (const QPoint& p : points) skin += near(h.at(p), kFairSkin, 40);
    return skin >= static_cast<int>(points.size()) / 10;
}

void BM_NewPuppetToContent(benchmark::State& state)
{
    const bench::Screen& screen = bench::kScreens[state.range(0)];
    bench::labelScreen(state, screen);
    bench::Editor editor(screen);
    if (!bench::showScene(editor, 5)) state.SkipWithError("the scene did not load");
    DeliverWhenReady deliver;
    const double f = Code::Core::curScaleFactor();
    const QRectF boxUnits = views::NewPuppetLayout::compute(
                                QSizeF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight()), Code::Core::ScalaIcone())
                                .box;
    const QRectF box(boxUnits.topLeft() / f, boxUnits.size() / f);
    auto* menu = dynamic_cast<Components::MenuNewPhoto*>(Components::MenuWindow::menuNewPhoto());
    if (!menu) {
        state.SkipWithError("no photo-source menu");
        return;
    }
    double black = 0, blank = 0, replaceHolds = -1;
    for (auto _ : state) {
        menu->setPerBackground(false);
        menu->Show();
        fastFrames(editor, 4);
        const QPointF camera = middleOnStage(*menu->btCamera());
        Holdings holds(editor);
        QElapsedTimer wall;
        pressThenRelease(editor, camera, [&] { wall.start(); });
        double toContent = -1;
        int blacks = 0, blanks = 0;
        bool replaceSeen = false;
        for (int frame = 0; frame < 600 && toContent < 0; ++frame) {
            pacedFrame(editor);
            holds.update();
            const Look look = lookOf(holds, QSize(screen.width, screen.height));
            blacks += look == Look::Black;
            blanks += look == Look::Blank;
            const bool intoEditor = dynamic_cast<views::NewPuppetView*>(editor.navigator().activeView().get());
            if (intoEditor && !replaceSeen && editor.navigator().isTransitioning()) {
                replaceSeen = true;
                replaceHolds = holdsFace(holds, box);
            }
            if (intoEditor && holdsFace(holds, box)) toContent = wall.nsecsElapsed() / 1e6;
        }
        if (toContent < 0) {
            state.SkipWithError("the editor's content never showed");
            break;
        }
        black += blacks;
        blank += blanks;
        state.SetIterationTime(toContent / 1000);
        backToEditor(editor);
    }
    const double n = std::max<double>(1, double(state.iterations()));
    state.counters["photo_screen_frames"] = black / n;
    state.counters["blank_frames"] = blank / n;
    state.counters["replace_first_frame_content"] = replaceHolds;
}
BENCHMARK(BM_NewPuppetToContent)->DenseRange(0, 1)->ArgName("screen")->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
