/*
 * Runs the whole editor in a window on a chosen screen and fills it with reproducible scenes for
 * timing. Editor resets the global state, starts the core and then moves on as frames are advanced
 * by hand. buildScene lays the items out from a seed; savedScene stores the result once per
 * process for the load functions to bring back, while counts too large to load are built in place.
 * One puppet, at an index computed from the item count, serves as the subject that pointOnSubject
 * finds and ArmSwing can drag.
 */
#include "RealScene.h"

#include "Yardstick.h"

#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/FileLimits.h"
#include "Code/StageScreenHost.h"
#include "Components/AppStartup.h"
#include "support/GlobalStateReset.h"
#include "Code/VariantePuppet.h"
#include "Components/BalloonCtrl.h"
#include "Components/BottomMenus.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/ik/Rig.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetClasses.h"
#include "views/AppScreens.h"
#include "views/ScreenNames.h"
#include "views/navigation/ViewNavigator.h"
#include "views/MainView.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDirIterator>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace bench {

namespace {

// The run's storage: saved scenes live here until the process ends, unless
// a folder was given.
QString& storageDir()
{
    // QTemporaryDir deletes its folder when the process exits. The path is a string of its own
    // because useStorageDir may replace it, and a folder given that way is not deleted here.
    static QTemporaryDir dir;
    static QString path = dir.filePath(QStringLiteral("storage"));
    return path;
}

// A small deterministic generator: the same scene on every run.
class Lcg {
public:
    // The seed goes through one step of the recurrence, so that neighbouring seeds do not start
    // from neighbouring states. Overflow wraps modulo 2^64, which the generator relies on.
    explicit Lcg(std::uint64_t seed) : s_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    double next()  // [0, 1)
    {
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the top 53 bits: they are the better mixed ones in such a generator, and a double
        // holds 53 bits exactly, so the result stays below 1.
        return double(s_ >> 11) / double(1ULL << 53);
    }
    double in(double a, double b) { return a + (b - a) * next(); }
    // Gives 0 to n - 1 and needs n of at least 1; the min guards against the product rounding up
    // to n.
    int below(int n) { return std::min(n - 1, int(next() * n)); }

private:
    std::uint64_t s_;
};

enum class Kind { Puppet, Object, Balloon };
// Indices 0 to 4 give puppet, object, puppet, object, balloon, and the pattern repeats. It is a
// pure function of its arguments, which lets buildScene ask again in its second pass and get the
// same answer.
Kind kindOf(int i, int items, SceneStyle style)
{
    if (i == subjectIndex(items) || style == SceneStyle::PuppetsAsInserted) return Kind::Puppet;
    switch (i % 5) {
    case 0:
    case 2: return Kind::Puppet;
    case 1:
    case 3: return Kind::Object;
    default: return Kind::Balloon;
    }
}

const QStringList& shippedObjects()
{
    static const QStringList files = [] {
        QStringList out;
        const QString root = platform::AppPaths::inAppDir(QStringLiteral("assets/objects"));
        QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) out << QStringLiteral("assets/objects/") + QDir(root).relativeFilePath(it.next());
        // Directory iteration has no guaranteed order. Without the sort, the same index could pick
        // another drawing on another machine.
        out.sort();
        return out;
    }();
    return files;
}

const QStringList kTexts = {
    QStringLiteral("Che giornata!"),
    QStringLiteral("Hai visto il mio cappello? Era qui un attimo fa."),
    QStringLiteral("Zitto! Ci sentono."),
    QStringLiteral("Domani si parte per il mare, finalmente!"),
    QStringLiteral("Ehi!"),
    QStringLiteral("Non ci posso credere: hai mangiato tutta la torta da solo?"),
};

std::shared_ptr<Code::Scena> makeScena()
{
    auto scena = Code::Scena::createForStartup();
    Components::AppStartup::setItemFactories(*scena);
    return scena;
}

// Fits a loaded puppet into half the screen as the scene does for a new one.
void fitPuppet(platform::DisplayObject& puppet, Code::Scena& scena, double factor)
{
    // The bounds must be measured at scale 1, since the factor computed below is absolute and not
    // relative to the current scale.
    puppet.setScale(1);
    const QRectF b = puppet.getBounds(&scena);
    if (b.width() <= 0 || b.height() <= 0) return;
    // The smaller ratio wins, so both sides fit: on a 1000 by 800 screen a 250 by 800 puppet gets
    // min(500/250, 400/800) = 0.5, times the factor.
    puppet.setScale(factor * std::min(Code::Core::ScreenWidth() / 2.0 / b.width(),
                                      Code::Core::ScreenHeight() / 2.0 / b.height()));
}

// Works in two passes: first all items are added, then, after a few frames, they are placed,
// because placing needs the bounds of content that has arrived.
void buildScene(Editor& editor, int items, SceneStyle style)
{
    const bool asInserted = style != SceneStyle::Varied;
    Code::Scena& scena = editor.scena();
    scena.NewScena();
    scena.ScenaLoading = true;
    // The seed depends on the item count alone, so the same count and style on the same screen
    // repeat the same draws.
    Lcg rng(7919 + items);
    const auto& classes = rigs::builtInPuppetClasses();
    const QStringList& objects = shippedObjects();
    // Holds the items in the order of i, so nodes[i] in the second pass is the item whose kind
    // kindOf(i) names.
    std::vector<platform::DisplayObjectPtr> nodes;
    for (int i = 0; i < items; ++i) {
        switch (kindOf(i, items, style)) {
        case Kind::Puppet: {
            auto info = std::make_shared<Code::InfoPuppet>();
            info->className = classes[(i * 7) % classes.size()].className;
            // Drops the seven characters of the prefix: "puppet_adamo" becomes "adamo".
            info->nome = info->className->mid(7);
            nodes.push_back(std::dynamic_pointer_cast<platform::DisplayObject>(scena.AddPuppet(info)));
            break;
        }
        case Kind::Object: {
            auto info = std::make_shared<Code::InfoOggetto>();
            info->file = objects[(i * 5) % objects.size()];
            nodes.push_back(scena.AddObject(info));
            break;
        }
        case Kind::Balloon: {
            auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(scena.AddBallon());
            balloon->testo = kTexts[i % kTexts.size()];
            // Sizes cycle through 1 to 3 and balloon types through 1 to 4. Balloons come at 4, 9,
            // 14 and so on, so i / 5 counts them: item 9 gets size 1 and type 2.
            balloon->sizeText = 1 + i % 3;
            balloon->tipoBallon = 1 + (i / 5) % 4;
            nodes.push_back(balloon);
            break;
        }
        }
    }
    editor.frames(3);  // puppets report, object clips arrive

    const double W = Code::Core::ScreenWidth(), H = Code::Core::ScreenHeight();
    const int subject = subjectIndex(items);
    QRectF subjectBounds;
    for (int i = 0; i < items; ++i) {
        platform::DisplayObject& node = *nodes[i];
        const Kind kind = kindOf(i, items, style);
        if (i == subject) {
            fitPuppet(node, scena, asInserted ? 1.0 : 0.9);
            node.setPosition(0.3 * W, 0.68 * H);
            node.setVisible(true);
            // Taken after scaling and placing, as items added later are tested against this
            // rectangle. Earlier ones lie beneath the subject and cannot cover it.
            subjectBounds = node.getBounds(&scena);
            continue;
        }
        for (int attempt = 0; attempt < 40; ++attempt) {
            node.setPosition(rng.in(0.05, 0.95) * W, rng.in(0.05, 0.95) * H);
            switch (kind) {
            case Kind::Puppet: {
                // Drawn in every style, so that the same places follow.
                const double factor = rng.in(0.45, 0.9);
                if (asInserted) node.setRotation(0);
                fitPuppet(node, scena, asInserted ? 1.0 : factor);
                // Drawn even where the style discards it, so that an attempt at this puppet
                // consumes the same number of random values either way.
                const double turn = i % 3 == 0 ? rng.in(-10, 10) : 0;
                node.setRotation(asInserted ? 0 : turn);
                break;
            }
            case Kind::Object:
                node.setScale(Code::Core::ScalaInserimentoOggetti() * 1.2 * rng.in(0.7, 1.3));
                node.setRotation(i % 2 == 0 ? rng.in(-25, 25) : 0);
                break;
            case Kind::Balloon:
                node.setScale(Code::Core::ScalaInserimentoOggetti() * rng.in(0.7, 1.0));
                break;
            }
            // Nothing above the subject lies over it: it stays where a finger can reach it.
            if (i < subject || subjectBounds.isEmpty() || !node.getBounds(&scena).intersects(subjectBounds)) break;
            // A varied item shrinks until it fits beside the subject; one as
            // inserted keeps its size and tries another place.
            if (!asInserted) node.setScale(node.scaleX() * 0.9);
        }
        if (auto* item = Code::asOggettoScena(&node); item && i % 3 == 1) item->setRiflettiOrizzontale(true);
        if (auto* puppet = dynamic_cast<Components::PuppetCtrl*>(&node)) {
            // Variants are numbered from 1, hence 1 + below(n), which gives 1 to n.
            for (const auto& group : *puppet->getVarianti())
                puppet->setVarianteByName(group->nome, 1 + rng.below(group->NumeroVarianti));
        }
        if (auto* balloon = dynamic_cast<Components::BalloonCtrl*>(&node)) balloon->aggiorna();
        node.setVisible(true);
    }
    scena.ScenaLoading = false;

    auto beach = std::make_shared<Code::InfoBackground>();
    beach->nome = QStringLiteral("beach");
    beach->file = QStringLiteral("assets/background/beach.jpg");
    bool placed = false;
    scena.SetBackground(beach, [&] { placed = true; });
    // The background may arrive some frames later; the wait ends as soon as the callback fires,
    // and after ten frames at the latest.
    for (int i = 0; i < 10 && !placed; ++i) editor.frames(1);
}

// Walks the children from last to first, because later children are drawn on top. Answers null
// when no item is hit.
platform::DisplayObjectPtr topItemAt(Code::Scena& scena, QPointF stagePoint)
{
    const auto& items = scena.container()->children();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->hitTestPoint(stagePoint, true)) return *it;
    return nullptr;
}

}  // namespace

// The item count becomes range(0) and the screen index range(1). Process CPU time is measured so
// that work on other threads is counted as well.
void itemsAndScreens(benchmark::internal::Benchmark* b)
{
    for (int screen = 0; screen < 3; ++screen)
        for (int items : kItemCounts) b->Args({items, screen});
    b->ArgNames({"items", "screen"});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

void labelScreen(benchmark::State& state, const Screen& s)
{
    state.SetLabel(std::to_string(s.width) + "x" + std::to_string(s.height));
}

// Has to be called before an Editor is made, since the constructor hands the path on.
void useStorageDir(const QString& path) { storageDir() = path; }
QString storagePath() { return storageDir(); }

// Half the count rounded down to a multiple of five, which kindOf makes a puppet in any style: 25
// items give 12 - 2 = 10, and fewer than 10 items give 0.
int subjectIndex(int items) { return (items / 2) - (items / 2) % 5; }

Editor::Editor(const Screen& screen) : screen_(screen)
{
    QN::QNLog::setOutputSink([](const QString&) {});
    platform::Runtime& rt = platform::Runtime::instance();
    // The runtime is a singleton that outlives each Editor, so whatever ran before is cleared
    // first.
    rt.reset();
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    platform::AppPaths::setStorageDir(storageDir());
    testsupport::resetCoreRunState();
    platform::DeviceProfile profile = platform::DeviceProfile::current();
    profile.densityClass = screen.density;
    profile.screenPixels = QSize(screen.width, screen.height);
    platform::DeviceProfile::setCurrent(profile);

    stage_ = platform::Stage::create(screen.width, screen.height);
    host_ = std::make_unique<Code::StageScreenHost>(stage_);
    window_ = std::make_unique<platform::HostWindow>(stage_);
    // The app's screens: the navigator opens on the editor screen, which
    // waits for start-up by itself.
    navigator_ = views::ViewNavigator::create();
    views::registerAppScreens(navigator_->registry());
    Components::registerBottomMenus();
    stage_->addChild(navigator_);
    navigator_->setFirstView(views::ScreenNames::MainView);
    window_->show();
    // One to one, whatever the offscreen screen's size: the frames measured
    // are the device's (the scaled window has a benchmark of its own).
    window_->resize(screen.width, screen.height);
    QCoreApplication::processEvents();  // the window is exposed and gets its backing store
    Code::StartupHooks hooks = Components::AppStartup::hooks();
    hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };  // no catalogue listing
    hooks.createScena = makeScena;
    // The core gets the host by reference, so host_ must outlive it; the destructor resets core_
    // explicitly and leaves host_ to member destruction.
    core_ = std::make_unique<Code::Core>(*host_, std::move(hooks));
    rt.runUntilIdle(120);
    rt.advanceTime(7000);  // the splash has gone
    for (int i = 0; i < 600 && !(Code::Core::scenaCorrente() && views::MainView::instance()); ++i) rt.advanceFrames(1);
    // The core hands out a raw pointer; shared_from_this adds a share of ownership that keeps the
    // scene alive until the destructor drops it. If start-up did not finish within the 600 frames,
    // scena_ may stay null.
    if (Code::Scena* s = Code::Core::scenaCorrente())
        scena_ = std::static_pointer_cast<Code::Scena>(s->shared_from_this());
    // Paints the state after start-up now, so that this work does not fall into the first measured
    // frame.
    present();
}

// The scene is emptied while the core and the navigator still exist, and the core goes only after
// this share of the scene is dropped. The silent log sink is replaced last, so messages from the
// teardown are swallowed too.
Editor::~Editor()
{
    if (scena_) scena_->NewScena();
    stage_->removeChildren();
    navigator_.reset();
    testsupport::resetScreensRunState();
    Components::MenuWindow::releaseMenus();
    Components::MenuOggetto::releaseMenu();
    scena_.reset();
    core_.reset();
    testsupport::resetCoreRunState();
    window_.reset();
    platform::Runtime::instance().reset();
    QN::QNLog::setOutputSink({});
}

void Editor::frames(int n) { platform::Runtime::instance().advanceFrames(n); }

bool Editor::present()
{
    const int before = window_->paintCount();
    // Delivers just the pending update requests and leaves other posted events queued. With no
    // repaint requested the paint count does not move and the answer is false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window_->paintCount() > before;
}

const QImage* Editor::presented() const
{
    QBackingStore* store = window_->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // The cast is valid only for an image device, hence the type check. The image belongs to the
    // window's backing store: the caller must not delete it or keep it across a resize.
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

namespace {
void sendMouse(QWidget& window, QEvent::Type type, QPointF stagePoint)
{
    // The window maps its own coordinates to stage pixels by its device pixel ratio.
    const QPointF local = stagePoint / window.devicePixelRatioF();
    // Qt reports the buttons held after the event, so a press includes the left button and a
    // release does not.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, window.mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}
}  // namespace

void Editor::pressAt(QPointF stagePoint) { sendMouse(*window_, QEvent::MouseButtonPress, stagePoint); }
void Editor::releaseAt(QPointF stagePoint) { sendMouse(*window_, QEvent::MouseButtonRelease, stagePoint); }

// Gives up after 30 frames and answers false. The callback may also fire inside LoadFromFile, in
// which case no frame is advanced.
bool Editor::loadToCompletion(const QString& guid)
{
    bool done = false;
    scena_->LoadFromFile(guid, [&] { done = true; });
    for (int i = 0; i < 30 && !done; ++i) frames(1);
    return done;
}

bool Editor::waitForRefresh(int refreshesBefore)
{
    for (int i = 0; i < 5 && scena_->layerRefreshCount() <= refreshesBefore; ++i) frames(1);
    return scena_->layerRefreshCount() > refreshesBefore;
}

bool Editor::loadAndShow(const QString& guid)
{
    if (!loadToCompletion(guid)) return false;
    // The count is read after the load has completed, so only a refresh that follows it satisfies
    // the wait.
    return waitForRefresh(scena_->layerRefreshCount()) && present();
}

// Finds the subject by the current number of children, so it holds only while the scene has the
// items it was built with; adding or removing some can shift the index. Null if there is no such
// child or it is not a puppet.
std::shared_ptr<Components::PuppetCtrl> Editor::subject() const
{
    const auto& items = scena_->container()->children();
    const int i = subjectIndex(static_cast<int>(items.size()));
    return i < static_cast<int>(items.size()) ? std::dynamic_pointer_cast<Components::PuppetCtrl>(items[i]) : nullptr;
}

// Tries a grid of 15 by 23 points inside the puppet's bounds and keeps the one nearest the centre.
// A point counts only if the stage's own target there lies in the scene, so no menu covers it, and
// the puppet is the topmost item. Answers a null point if none qualifies.
QPointF Editor::pointOnSubject() const
{
    const auto puppet = subject();
    if (!puppet) return {};
    const QRectF b = puppet->getBounds(nullptr);
    QPointF best;
    double bestDistance = -1;
    for (int gy = 1; gy < 24; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            const QPointF p(b.left() + b.width() * gx / 16, b.top() + b.height() * gy / 24);
            if (!scena_->InObjectChild(stage_->targetAt(p).get()) || topItemAt(*scena_, p) != puppet) continue;
            const double d = QLineF(p, b.center()).length();
            if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = p;
        }
    }
    return best;
}

// Prefers a point with no item under it. Failing that, it gives the first point where something
// other than the subject is on top, or a null point. On a 1200 by 800 screen the search starts at
// (28, 780).
QPointF Editor::pointOnNothing() const
{
    const auto puppet = subject();
    QPointF fallback;
    for (int gy = 1; gy < 40; ++gy) {
        for (int gx = 1; gx < 30; ++gx) {
            // From the bottom up, away from the item menu along the top and the right.
            const QPointF p(screen_.width * 0.7 * gx / 30.0, screen_.height * (1 - gy / 40.0));
            if (!scena_->InObjectChild(stage_->targetAt(p).get())) continue;
            const auto top = topItemAt(*scena_, p);
            if (!top) return p;
            if (top != puppet && fallback.isNull()) fallback = p;
        }
    }
    return fallback;
}

bool loadable(int items) { return items <= Code::FileLimits::kSceneItems; }

QString savedScene(Editor& editor, int items, SceneStyle style)
{
    // The screen is part of the key because positions and scales derive from its size. An empty
    // guid marks a combination not built yet.
    static std::map<std::tuple<int, int, SceneStyle>, QString> saved;
    // Packs both sides into one number, 1280 by 800 giving 12800800; this stays unique while
    // heights are below 10000.
    const int screenKey = editor.screen().width * 10000 + editor.screen().height;
    auto& guid = saved[{items, screenKey, style}];
    if (guid.isEmpty()) {
        buildScene(editor, items, style);
        editor.scena().SaveToFile();
        guid = editor.scena().Guid();
        editor.scena().NewScena();
    }
    return guid;
}

bool freshScene(Editor& editor, int items, SceneStyle style)
{
    if (loadable(items)) return editor.loadToCompletion(savedScene(editor, items, style));
    editor.scena().NewScena();
    buildScene(editor, items, style);
    return editor.scena().container()->numChildren() == items;
}

bool showScene(Editor& editor, int items, SceneStyle style)
{
    if (loadable(items)) return editor.loadAndShow(savedScene(editor, items, style));
    if (!freshScene(editor, items, style)) return false;
    // Built in place, nothing drawn yet: a refresh, as after a load.
    Code::Scena& scena = editor.scena();
    // front() has an item to return: this branch is for counts above the load limit, and
    // freshScene has checked that they are all present.
    scena.setSelezione(scena.container()->children().front());
    scena.setSelezione(nullptr);
    editor.frames(1);
    return editor.present();
}

// Picks the hand as the handle with the smallest y, thus the highest, among those with three
// ancestors and a parent other than "testa". Without a puppet, a rig or such a joint, hand_ stays
// null and turnedPart answers an empty string.
ArmSwing::ArmSwing(const Components::PuppetCtrl* puppet)
{
    platform::ik::Rig* rig = puppet ? puppet->arm() : nullptr;
    for (int i = 0; rig && i < rig->jointCount(); ++i) {
        const platform::ik::Joint* j = rig->jointAt(i);
        if (j->isHandle() && j->parent() && j->parent()->parent() && j->parent()->parent()->parent() &&
            j->parent()->part() != QStringLiteral("testa") && (!hand_ || j->y() < hand_->y()))
            hand_ = j;
    }
    if (!hand_) return;
    const auto& clip = puppet->rigClip();
    // The pivot is the joint three levels above the hand. Both points are converted to stage
    // coordinates, because the swing is fed to the pointer and the clip may be scaled, turned or
    // mirrored.
    shoulder_ = clip->localToGlobal(hand_->parent()->parent()->parent()->position());
    start_ = clip->localToGlobal(hand_->position());
    arm_ = start_ - shoulder_;
}

QString ArmSwing::turnedPart() const { return hand_ ? hand_->parent()->part() : QString(); }

QPointF ArmSwing::next()
{
    angle_ += step_;
    // The direction flips after the limit is passed: an angle of 0.62 is still used for this
    // point, and the next call heads back.
    if (std::abs(angle_) > 0.6) step_ = -step_;
    const double c = std::cos(angle_), sn = std::sin(angle_);
    return shoulder_ + QPointF(c * arm_.x() - sn * arm_.y(), sn * arm_.x() + c * arm_.y());
}

double screenMemcpyMs(const Screen& screen, int repeats)
{
    // The width is widened before multiplying, so the product is not computed in int. At four
    // bytes a pixel, 1920 by 1080 makes 8,294,400 bytes.
    const std::size_t bytes = std::size_t(screen.width) * screen.height * 4;
    static std::vector<char> from, to;
    if (from.size() < bytes) {
        // Filling the buffers touches their memory before the clock starts, so first-use page
        // faults stay out of the timing. They are reused for later screens of the same size or
        // smaller.
        from.assign(bytes, 1);
        to.assign(bytes, 2);
    }
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        keptCopy(to.data(), from.data(), bytes);
        const auto t1 = std::chrono::steady_clock::now();
        // Keeps the fastest run, the one least disturbed by other load. With repeats of 0 the
        // result is the starting 1e9.
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

}  // namespace bench
