/*
 * Runs the whole app inside the tool's process on a stage of its own and plays a user on it, so
 * that pictures of its screens can be taken. start() builds the stage, the mouse input, the
 * navigator and Core, and has to come before the input and picture methods, which use them
 * unchecked. Callers give and receive positions in units, which are turned into stage pixels just
 * before they reach the injector. The gestures advance the runtime themselves, while settle() and
 * waitUntil() also let background work finish and report.
 */
#include "tools/help_pictures/HelpApp.h"

#include "Code/AppLibreriaHooks.h"
#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/StageScreenHost.h"
#include "Components/AppStartup.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "platform/BackgroundWork.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/text/TextField.h"
#include "platform/input/Stage.h"
#include "platform/widgets/Group.h"
#include "tools/help_pictures/SampleSceneTimes.h"
#include "views/AppScreens.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ViewNavigator.h"

#include <QCoreApplication>
#include <QPainter>

namespace helppictures {

namespace {
platform::Runtime& rt() { return platform::Runtime::instance(); }
// Units are pixels at density 240: at 480, for example, one pixel would be half a unit. start()
// passes the same kDensity to the app, so the two scales agree.
constexpr double kUnitsPerPixel = 240.0 / HelpApp::kDensity;
}  // namespace

HelpApp::HelpApp() = default;

// Tears down from the screens inwards: the views leave the stage before the navigator, the shared
// menus and Core go. Core was built on *host_, so it is reset here while the host still exists,
// and the runtime is reset last. The stage is tested because start() can throw before making one.
HelpApp::~HelpApp()
{
    if (stage_) stage_->removeChildren();
    navigator_.reset();
    views::MainView::setInstance(nullptr);
    Components::MenuWindow::releaseMenus();
    Components::MenuOggetto::releaseMenu();
    core_.reset();
    rt().reset();
}

void HelpApp::start()
{
    if (!home_.isValid()) throw platform::Error(QStringLiteral("no temporary folder for the app's storage"));
    // A computer's first start: fresh folders, the source tree's assets.
    const QStringList arguments = {
        QStringLiteral("make_help_pictures"),
        QStringLiteral("--app-dir"), QStringLiteral(VORLANI_SOURCE_DIR),
        QStringLiteral("--storage-dir"), home_.filePath(QStringLiteral("storage")),
        QStringLiteral("--documents-dir"), home_.filePath(QStringLiteral("documents")),
        QStringLiteral("--pictures-dir"), home_.filePath(QStringLiteral("pictures")),
        QStringLiteral("--screen"), QStringLiteral("%1x%2").arg(kPixelsWide).arg(kPixelsHigh),
        QStringLiteral("--density"), QString::number(kDensity),
        QStringLiteral("--lang"), QStringLiteral("en"),
    };
    Components::AppStartup::prepareProcess(arguments);
    rt().reset();

    stage_ = platform::Stage::create(kPixelsWide, kPixelsHigh);
    host_ = std::make_unique<Code::StageScreenHost>(stage_);
    finger_ = std::make_unique<platform::InputInjector>(*stage_, platform::InputInjector::Source::Mouse);
    navigator_ = views::createAppNavigator();
    stage_->addChild(navigator_);
    navigator_->setFirstView(views::ScreenNames::MainView);
    // As in the app: Core once the application is complete; the installed
    // samples get fixed times before the gallery is listed, so the gallery's
    // order is the same every run.
    Code::StartupHooks hooks = Components::AppStartup::hooks();
    // Replaces the stock library start, so that the sample hook can be wrapped before load() runs.
    hooks.startLibreria = [this] {
        Code::LibreriaHooks libraryHooks = Code::appLibreriaHooks();
        // The capture copies the original hook before the assignment replaces it; calling the
        // member from inside the lambda would make it call itself. The times are set right after
        // the install, once the sample files exist.
        libraryHooks.installSampleScenes = [install = libraryHooks.installSampleScenes,
                                            this](Code::Libreria& lib) {
            install(lib);
            sampleTimeFailures_ = giveSamplesFixedTimes(lib.dirDefaultScene, lib.dirCustomScene);
        };
        auto libreria = std::make_shared<Code::Libreria>(std::move(libraryHooks));
        libreria->load();
        return libreria;
    };
    // Queued for a later turn of the runtime, which the frames below provide. The hooks are
    // captured by value because the lambda outlives this statement.
    rt().callLater([this, hooks] { core_ = std::make_unique<Code::Core>(*host_, hooks); });
    frames(2);
    waitUntil([] {
        const Code::Libreria* lib = Code::Core::libreria();
        return Code::Core::isStarted() && lib && lib->Ready();
    });
    // Failures noted inside the hook are raised here, from start() itself, one per line.
    if (!sampleTimeFailures_.isEmpty()) throw platform::Error(sampleTimeFailures_.join(QLatin1Char('\n')));
    settle();
    wait(7000);  // the splash shows for 5 s, then fades
    settle();
    // The pictures outlive the year the app shows on its info line: they
    // leave it out.
    if (auto* menu = Components::MenuWindow::madeMenuMain())
        if (auto* line = menu->info()) line->setText(Components::MenuMain::infoLine(std::nullopt));
}

void HelpApp::frames(int n) { rt().advanceFrames(n); }

void HelpApp::wait(double ms) { rt().advanceTime(ms); }

// One pass is not enough, since a result delivered on a frame can start new work; hence several
// rounds before waiting for the screen transition to end.
void HelpApp::settle()
{
    // Listings, icon drawing and picture work report on later frames.
    for (int round = 0; round < 6; ++round) {
        Code::FolderLister::waitForWorkers();
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        frames(1);
    }
    waitUntil([this] { return !navigator_->isTransitioning(); });
    frames(3);
}

// Tests before each frame, so a condition that already holds costs none, and once more after the
// last frame. Returns false when it still fails after maxFrames.
bool HelpApp::waitUntil(const std::function<bool()>& ready, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (ready()) return true;
        Code::FolderLister::waitForWorkers();
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        frames(1);
    }
    return ready();
}

QPointF HelpApp::toPixels(QPointF units) const { return units / kUnitsPerPixel; }

QPointF HelpApp::toUnits(QPointF stagePixels) const { return stagePixels * kUnitsPerPixel; }

void HelpApp::tap(QPointF p)
{
    finger_->tap(toPixels(p), 60);
    frames(2);
}

void HelpApp::doubleTap(QPointF p)
{
    finger_->tap(toPixels(p), 60);
    wait(120);
    finger_->tap(toPixels(p), 60);
    frames(2);
}

void HelpApp::press(QPointF p)
{
    finger_->press(toPixels(p));
    frames(1);
}

void HelpApp::move(QPointF p)
{
    finger_->move(toPixels(p));
    frames(1);
}

void HelpApp::release(QPointF p)
{
    finger_->release(toPixels(p));
    frames(2);
}

// With 4 steps the pointer goes to 1/4, 2/4, 3/4 and then all of the way, with 16 ms before each
// move. With 0 steps it is pressed at one end and released at the other.
void HelpApp::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    for (int i = 1; i <= steps; ++i) {
        wait(16);
        finger_->move(toPixels(from + (to - from) * (double(i) / steps)));
    }
    release(to);
}

void HelpApp::wheel(QPointF p, int delta)
{
    finger_->wheel(toPixels(p), delta);
    frames(1);
}

void HelpApp::backKey()
{
    finger_->backKey();
    frames(1);
}

void HelpApp::tap(const platform::DisplayObject& node) { tap(rectOf(node).center()); }

QRectF HelpApp::rectOf(const platform::DisplayObject& node) const
{
    const QRectF px = node.getBounds(stage_.get());
    return QRectF(px.topLeft() * kUnitsPerPixel, px.size() * kUnitsPerPixel);
}

// Maps two opposite corners of the layout box, not the drawn bounds. A mirrored group would swap
// the corners, so the rectangle is normalized.
QRectF HelpApp::viewportOf(const platform::Group& group) const
{
    const QPointF a = group.localToGlobal(QPointF(0, 0)) * kUnitsPerPixel;
    const QPointF b = group.localToGlobal(QPointF(group.layoutWidth(), group.layoutHeight())) * kUnitsPerPixel;
    return QRectF(a, b).normalized();
}

QSizeF HelpApp::screenUnits() const
{
    return QSizeF(stage_->stageWidth() * kUnitsPerPixel, stage_->stageHeight() * kUnitsPerPixel);
}

// Drawn with the identity transform, so the picture is in stage pixels, not units. The white fill
// shows wherever the stage paints nothing.
QImage HelpApp::screenshot() const
{
    QImage picture(stage_->stageWidth(), stage_->stageHeight(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter p(&picture);
    platform::Renderer::drawNode(p, *stage_, QTransform(), true);
    p.end();
    return picture;
}

std::shared_ptr<views::Screen> HelpApp::activeScreen() const { return navigator_->activeView(); }

}  // namespace helppictures
