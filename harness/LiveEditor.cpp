/*
 * Runs the app inside the test process, on a real window and a manual clock. The constructor
 * resets process-wide state, builds stage, host, window, navigator and core, then advances frames
 * until a scene, the main view and the catalogue are there. Input goes in as Qt events sent to the
 * window or a widget in it, and a callback at the end of each frame paints, so the backing store
 * follows the stage. settle waits for the app to come to rest before a picture is read. The
 * runtime, paths and core are shared by the process, so a second instance would reset them under
 * the first.
 */
#include "harness/LiveEditor.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/Scena.h"
#include "Code/StageScreenHost.h"
#include "Components/AppStartup.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "Components/MessageBox.h"
#include "QN/Util/QNLog.h"
#include "harness/GlobalStateReset.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/display/DisplayObject.h"
#include "platform/native/ComputerNativeQuenterra.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/text/FontLibrary.h"
#include "rigs/PuppetClip.h"
#include "views/AppScreens.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ViewNavigator.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace harness {

namespace {

platform::Runtime& rt() { return platform::Runtime::instance(); }

// The picture a window's backing store holds (the offscreen platform keeps
// it as an image).
const QImage* backingImage(QWidget& window)
{
    // Null both when the window has no store yet and when the store paints on something other than
    // a QImage.
    QBackingStore* store = window.backingStore();
    return store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
}

}  // namespace

// Process-wide settings as they were before this editor. It is made in the initialiser list,
// before the constructor's body replaces any of them, and the destructor puts them back.
struct LiveEditor::Saved {
    platform::DeviceProfile profile = platform::DeviceProfile::current();
    QEasingCurve ease = platform::Tweener::defaultEase();
    bool extension =
        platform::native::ExtensionRegistry::isRegistered(platform::native::ComputerNativeQuenterra::EXTENSION_ID);
};

LiveEditor::LiveEditor(const Options& options) : saved_(std::make_unique<Saved>()), options_(options)
{
    rt().reset();
    const QDir folder(options.folder);
    // Resources come from the source tree, while storage, documents and pictures go under the
    // caller's folder, so runs given different folders do not share them.
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    platform::AppPaths::setStorageDir(folder.filePath(QStringLiteral("storage")));
    platform::AppPaths::setDocumentsDir(folder.filePath(QStringLiteral("documents")));
    platform::AppPaths::setPicturesDir(folder.filePath(QStringLiteral("pictures")));
    resetCoreRunState();
    resetScreensRunState();
    forgetGridRunState();
    platform::DeviceProfile profile;
    profile.osName = QStringLiteral("Linux 6.1.0");
    profile.manufacturer = QStringLiteral("Linux");
    profile.language = QStringLiteral("en");
    profile.densityClass = options.density;
    profile.screenPixels = options.screen;
    platform::DeviceProfile::setCurrent(profile);
    // What the app's process prepares once (Components::AppStartup::prepareProcess),
    // without reading the command line or opening dialogs.
    platform::FontLibrary::ensureRegistered();
    platform::native::ComputerNativeQuenterra::registerAsExtension();
    rigs::registerPuppetClasses();

    stage_ = platform::Stage::create(options.screen.width(), options.screen.height());
    host_ = std::make_unique<Code::StageScreenHost>(stage_);
    window_ = std::make_unique<platform::HostWindow>(stage_);
    navigator_ = views::createAppNavigator();
    stage_->addChild(navigator_);
    navigator_->setFirstView(views::ScreenNames::MainView);
    window_->show();
    showOneToOne();
    QCoreApplication::processEvents();  // exposed, with its backing store
    // Paints at the end of each frame, after the window has asked for it.
    rt().onExitFrame([this] { paintPending(); }, lifetime_.weak(), -1000);
    core_ = std::make_unique<Code::Core>(*host_, Components::AppStartup::hooks());
    // At most 1200 frames. Running out raises no error: the same conditions are tested again for
    // started_ after the wait.
    for (int i = 0; i < 1200; ++i) {
        const Code::Libreria* lib = Code::Core::libreria();
        if (Code::Core::scenaCorrente() && views::MainView::instance() && lib && lib->Ready()) break;
        // The catalogue's folder listings report through the event queue.
        Code::FolderLister::waitForWorkers();
        frames(1);
    }
    wait(7000);  // the splash has gone
    // settle stands last in the chain, so its frames run only when all the parts before it exist.
    started_ = Code::Core::scenaCorrente() && views::MainView::instance() && Code::Core::libreria() &&
               Code::Core::libreria()->Ready() && settle();
}

LiveEditor::~LiveEditor()
{
    // Background work ends first and its posted results are delivered while the window, core and
    // views still exist to receive them.
    platform::BackgroundWork::waitForWorkers();
    QCoreApplication::sendPostedEvents();
    // Ends the guard handed to onExitFrame. That callback holds a bare `this` and uses window_ and
    // stage_, so it must not run once the teardown below begins.
    lifetime_.expire();
    if (Code::Scena* s = Code::Core::scenaCorrente()) s->NewScena();
    stage_->removeChildren();
    navigator_.reset();
    views::MainView::setInstance(nullptr);
    resetScreensRunState();
    Components::MenuWindow::releaseMenus();
    Components::MenuOggetto::releaseMenu();
    core_.reset();
    resetCoreRunState();
    window_.reset();
    forgetGridRunState();
    resetMessageCatalogue();
    resetNativeBridgeState();
    clearLogCallbacks();
    rt().reset();
    platform::DeviceProfile::setCurrent(saved_->profile);
    platform::Tweener::setDefaultEase(saved_->ease);
    // An extension registered before this editor was made stays registered.
    if (!saved_->extension)
        platform::native::ExtensionRegistry::unregisterExtension(
            platform::native::ComputerNativeQuenterra::EXTENSION_ID);
}

// Needs a current scene, as the pointer is dereferenced unchecked; started_ is true only if there
// was one at the end of startup.
Code::Scena& LiveEditor::scena() const { return *Code::Core::scenaCorrente(); }

std::shared_ptr<views::Screen> LiveEditor::activeScreen() const { return navigator_->activeView(); }

// Input ------------------------------------------------------------------------

void LiveEditor::sendMouse(int type, QPointF p, bool buttonDown)
{
    // Qt names the button that changed in `button`, none for a move, and those still held in
    // `buttons`. A release therefore carries the left button in the first and nothing in the
    // second.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = buttonDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(static_cast<QEvent::Type>(type), p, p, window_->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &e);
}

void LiveEditor::press(QPointF p)
{
    // A second press soon after the first, close to it, reaches the window
    // as Qt's double click (the window handles it as a press).
    const bool dbl = rt().nowMs() - lastPressMs_ < QApplication::doubleClickInterval() &&
                     std::abs(p.x() - lastPressAt_.x()) < QApplication::startDragDistance() &&
                     std::abs(p.y() - lastPressAt_.y()) < QApplication::startDragDistance();
    buttonDown_ = true;
    sendMouse(dbl ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, p, true);
    // After a double click the time is set far back, so a third quick press counts as a first one
    // again. With an interval of 400 ms, presses at 1000, 1120 and 1240 ms go out as press, double
    // click, press.
    lastPressMs_ = dbl ? -1e9 : rt().nowMs();
    lastPressAt_ = p;
}

void LiveEditor::move(QPointF p) { sendMouse(QEvent::MouseMove, p, buttonDown_); }

void LiveEditor::release(QPointF p)
{
    buttonDown_ = false;
    sendMouse(QEvent::MouseButtonRelease, p, false);
}

void LiveEditor::click(QPointF p, double holdMs)
{
    move(p);
    press(p);
    wait(holdMs);
    release(p);
}

void LiveEditor::doubleClick(QPointF p)
{
    // The presses fall 120 ms apart (40 held, 80 between) at the same point. That gap must stay
    // below Qt's double click interval for press to send the second as a double click.
    click(p, 40);
    wait(80);
    click(p, 40);
}

void LiveEditor::drag(QPointF from, QPointF to, int steps, double stepMs)
{
    move(from);
    press(from);
    // With zero steps or fewer no move is sent here, and the release alone takes the pointer to
    // `to`.
    for (int i = 1; i <= steps; ++i) {
        wait(stepMs);
        move(from + (to - from) * (double(i) / steps));
    }
    wait(stepMs);
    release(to);
}

void LiveEditor::hold(QPointF p, int n)
{
    move(p);
    press(p);
    frames(n);
    release(p);
}

// Sends to the widget with the focus or, when none has it, to a visible text edit of the window,
// the last one found if there are several. Returns false, with nothing sent, when there is
// neither.
bool LiveEditor::key(int qtKey, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        for (auto* edit : window_->findChildren<QPlainTextEdit*>())
            if (edit->isVisible()) target = edit;
    }
    if (!target) return false;
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
    return true;
}

bool LiveEditor::type(const QString& text)
{
    for (const QChar c : text) {
        // Letters become key codes by their distance from A: 'c' gives Key_A + 2, which is Key_C.
        // Other characters go with key code 0 and are carried by the event's text alone. When a
        // character finds no target typing stops, and those before it stay typed.
        if (!key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : 0, QString(c))) return false;
        wait(30);
    }
    return true;
}

void LiveEditor::backKey()
{
    // Goes to the window itself whatever has the focus, unlike key, so an open text edit does not
    // receive it first.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &up);
}

// Time -------------------------------------------------------------------------

void LiveEditor::wait(double ms) { rt().advanceTime(ms); }

void LiveEditor::frames(int n) { rt().advanceFrames(n); }

// What the event loop does between frames: posted events (the window's
// update request, which paints, among them).
void LiveEditor::paintPending()
{
    // The size is put right before the posted events run, so that the paint among them is already
    // made at the device's size.
    showOneToOne();
    QCoreApplication::sendPostedEvents();
}

// The window fits the device screen to the screen it opens on (the offscreen
// platform's is smaller than a tablet), at start and at every turn. The
// checks read the window's own pixels against a drawing at the device's, so
// the window is kept at the device's size: shown one to one.
void LiveEditor::showOneToOne()
{
    const QSize device(stage_->stageWidth(), stage_->stageHeight());
    // Runs at every frame, so it resizes only on a difference; a turn swaps the stage's sides and
    // is caught here.
    if (window_->size() != device) window_->resize(device);
}

// True once six frames in a row change no display object, with no transition, scene load or core
// work under way, and no call is pending. A busy or changed frame starts the count again: if the
// last change comes in frame 3, frames 4 to 9 count one to six and frame 9 is the earliest return.
// Pending calls keep it going past six. Returns false when maxFrames run out, so a limit below six
// cannot succeed.
bool LiveEditor::settle(int maxFrames)
{
    int still = 0;
    std::uint64_t seen = platform::DisplayObject::changeCount();
    for (int i = 0; i < maxFrames; ++i) {
        frames(1);
        const Code::Scena* s = Code::Core::scenaCorrente();
        const bool busy = navigator_->isTransitioning() || (s && s->isLoadPending()) || Code::Core::working();
        const std::uint64_t now = platform::DisplayObject::changeCount();
        still = (busy || now != seen) ? 0 : still + 1;
        seen = now;
        // A few frames without a change: menus have risen, pictures have
        // arrived, deferred work has run.
        if (still >= 6 && rt().pendingCallCount() == 0) return true;
    }
    return false;
}

// Pictures ---------------------------------------------------------------------

QImage LiveEditor::presentedFrame()
{
    // Paints what is still waiting, so the picture includes changes made since the last frame. The
    // copy is needed because later paints draw into the store's own image. A null picture means
    // there was no image to read.
    paintPending();
    const QImage* image = backingImage(*window_);
    return image ? image->copy() : QImage();
}

std::vector<QRect> LiveEditor::nativeWidgetAreas() const
{
    // The search goes through all levels, so a visible widget inside another adds its own
    // overlapping rectangle. Places are mapped to the window because a child's own position is
    // relative to its parent.
    std::vector<QRect> out;
    for (auto* child : window_->findChildren<QWidget*>())
        if (child->isVisible()) out.push_back(QRect(child->mapTo(window_.get(), QPoint(0, 0)), child->size()));
    return out;
}

}  // namespace harness
