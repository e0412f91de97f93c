/*
 * Holds the global state of a run in one RunState and drives start-up from the Core object. The
 * constructor registers itself and queues completeStartup, which queues itself again while the
 * catalogue loads and then hands over to finishStartup. The static functions work on that same
 * RunState, so before start-up they see its initial values. Destruction expires the lifetime given
 * to the queued steps and then puts a fresh state in place.
 */
#include "Code/Core.h"

#include "Code/CoreDeviceKind.h"
#include "Code/CoreGuid.h"
#include "Code/CoreNativeBridge.h"
#include "Code/JpegEncoder.h"
#include "Code/Libreria.h"
#include "Code/VLEvent.h"
#include "QN/Util/QNLog.h"
#include "platform/DeviceProfile.h"
#include "platform/Diagnostics.h"
#include "platform/LocalStore.h"
#include "platform/Runtime.h"

namespace Code {
namespace {

const QString kLogGroup = QStringLiteral("Core");

// Everything a run keeps; a new run (or a test) starts from a fresh one.
struct RunState {
    Core* instance = nullptr;
    bool started = false;
    QString language;
    int desktopRunAnswer = -1;  // -1 not yet known, then 0 or 1
    bool working = false;
    bool proponiRecensioneApparso = false;
    // Borrowed, like stage: the host belongs to whoever created the Core.
    ScreenHost* host = nullptr;
    platform::EventDispatcher* stage = nullptr;
    std::shared_ptr<Libreria> libreria;
    std::vector<std::shared_ptr<Scena>> scenes;
    ScreenMetrics metrics;
    OrientationSwitch orientation;
    std::shared_ptr<QN::NativeQuenterra> bridge;
};

RunState& run()
{
    // Made on the first call, so the static functions can be used before there is a Core.
    static RunState state;
    return state;
}

void dispatchOnInstance(const QString& type, const QVariant& userData = {})
{
    // Without an instance the event is dropped, not kept for later.
    if (Core* core = Core::instance()) {
        VLEvent event(type, userData);
        core->dispatchEvent(event);
    }
}

// A start-up step that fails is logged; start-up goes on with the next one.
template <typename Fn>
void runStep(const char* step, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        QN::QNLog::Log(QStringLiteral("Start-up step \"%1\" failed").arg(QLatin1String(step)), QN::QNLog::ERRORE,
                       kLogGroup);
        QN::QNLog::traceException(e, kLogGroup);
    }
}

ViewTransition slideSuspendingWork(ViewTransition::Direction direction, ViewTransition::Mode mode)
{
    ViewTransition t;
    t.kind = ViewTransition::Kind::Slide;
    t.direction = direction;
    t.mode = mode;
    t.suspendBackgroundProcessing = true;
    return t;
}

const platform::DeviceProfile& device() { return platform::DeviceProfile::current(); }

}  // namespace

Core::Core(ScreenHost& host, StartupHooks hooks) : host_(host), hooks_(std::move(hooks))
{
    RunState& state = run();
    // Thrown before anything is changed. A constructor that throws never gets its destructor run,
    // so the refused object cannot reset the run of the existing Core.
    if (state.instance)
        throw platform::Error(QStringLiteral("Core exists already: there is one per run"),
                              QStringLiteral("Code::Core::Core"));
    state.instance = this;
    state.host = &host_;

    // The language has to be set before the catalogue step, which passes it to the hook.
    // RunOnComputer keeps its answer, so from here on it is fixed for the run.
    state.language = DeviceKind::chooseLanguage(device().language, RunOnComputer());
    runStep("catalogue", [&] {
        if (hooks_.initCatalogue) hooks_.initCatalogue(APP_NAME, state.language);
    });
    // The function holds a bare this, which is why the weak handle of lifetime_ goes with it.
    platform::Runtime::instance().callLater([this] { completeStartup(); }, lifetime_.weak());
}

Core::~Core()
{
    // Expired before the state and the members go, because queued steps may still hold this
    // object's address.
    lifetime_.expire();
    resetRunState();
}

void Core::resetRunState()
{
    RunState& state = run();
    // finishStartup attached the switch to the host and to this Core, so it is reset by name
    // before a fresh state is assigned over it.
    state.orientation.reset();
    // Lets go of the run's library, scenes and bridge, and sets the desktop answer back to -1 so
    // the next run works it out again.
    state = RunState{};
}

void Core::completeStartup()
{
    // Without a hook the catalogue counts as loaded, so a Core made with no hooks finishes at its
    // first attempt.
    const CatalogueState catalogue = hooks_.catalogueState ? hooks_.catalogueState() : CatalogueState::Loaded;
    if (catalogue == CatalogueState::Loading) {
        platform::Runtime::instance().callLater([this] { completeStartup(); }, lifetime_.weak());
        return;
    }
    if (catalogue == CatalogueState::Failed && !catalogueFailureLogged_) {
        catalogueFailureLogged_ = true;
        QN::QNLog::Log(QStringLiteral("The message catalogue could not be loaded; starting with the built-in texts"),
                       QN::QNLog::ALARM, kLogGroup);
    }
    finishStartup();
}

void Core::finishStartup()
{
    RunState& state = run();
    runStep("default ease", [&] {
        if (hooks_.setDefaultEase) hooks_.setDefaultEase();
    });
    runStep("library", [&] {
        // If the hook is missing or throws, libreria() goes on serving an empty library. Otherwise
        // this replaces one made earlier, so a pointer taken from libreria() before this step must
        // not be kept.
        if (hooks_.startLibreria) state.libreria = hooks_.startLibreria();
    });
    runStep("settings", [&] {
        platform::LocalStore setup(SETUP_STORE);
        // The type is tested as well because toBool alone would also turn a stored text "true" or
        // a number 1 into true.
        const QVariant off = setup.value(DISATTIVA_PROPONI_RECENSIONE);
        // Only a stored true switches the prompt off; anything else reads false.
        state.proponiRecensioneApparso = off.typeId() == QMetaType::Bool && off.toBool();
    });
    // Stage, metrics and orientation come before the scene, so the scene's hook can already read
    // them through Core. isStarted() is still false and screenHost() still null while that hook
    // runs.
    state.stage = host_.inputStage();
    state.metrics = ScreenMetrics::compute(host_.stagePixels(), host_.densityClass());
    state.orientation.attach(host_, state.metrics, *this);
    runStep("scene", [&] {
        if (!hooks_.createScena) return;
        // A null scene is not stored, so scenaCorrente() can take the first entry whenever the
        // list is not empty.
        if (std::shared_ptr<Scena> scena = hooks_.createScena()) state.scenes.push_back(std::move(scena));
    });
    state.started = true;
}

Core* Core::instance() { return run().instance; }
bool Core::isStarted() { return run().started; }
const QString& Core::language() { return run().language; }

bool Core::RunOnComputer()
{
    RunState& state = run();
    if (state.desktopRunAnswer < 0) state.desktopRunAnswer = DeviceKind::isDesktopRun(device()) ? 1 : 0;
    return state.desktopRunAnswer == 1;
}

bool Core::IsIOS() { return DeviceKind::isIOS(device()); }
bool Core::IsAndroid() { return DeviceKind::isAndroid(device()); }
bool Core::IsIpad() { return DeviceKind::isIpad(device()); }
bool Core::IsIpad2oSup() { return DeviceKind::isIpad2OrLater(device()); }
int Core::versioneIOS() { return DeviceKind::iosMajorVersion(device()); }

QString Core::getAppVersion() { return QStringLiteral(VORLANI_VERSION); }

QString Core::getAppVersionDesc(bool prefix)
{
    return prefix ? QStringLiteral("ver. ") + getAppVersion() : getAppVersion();
}

QString Core::CreateGuid() { return Guid::create(); }

ViewTransition Core::getJumpTransiction()
{
    return slideSuspendingWork(ViewTransition::Direction::Up, ViewTransition::Mode::Cover);
}

ViewTransition Core::getReturnTransiction()
{
    return slideSuspendingWork(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover);
}

const Code::JpegEncoder& Core::JpegEncoder()
{
    // Lives outside RunState, so the end of a run leaves it in place.
    static const Code::JpegEncoder encoder;
    return encoder;
}

QN::NativeQuenterra* Core::nativeQuenterra()
{
    RunState& state = run();
    if (!state.bridge) {
        try {
            state.bridge = createNativeQuenterra();
            // Turns a null result into an exception, so both kinds of failure are logged in one
            // place. The bridge stays null and the next read tries again.
            if (!state.bridge) throw platform::Error(QStringLiteral("The native bridge could not be made"));
        } catch (const std::exception& e) {
            state.bridge.reset();
            QN::QNLog::traceException(e, kLogGroup);
        }
    }
    return state.bridge.get();
}

bool Core::ProponiRecensioneApparso() { return run().proponiRecensioneApparso; }
void Core::setProponiRecensioneApparso(bool shown) { run().proponiRecensioneApparso = shown; }

void Core::DisattivaProponiRecensione()
{
    try {
        platform::LocalStore setup(SETUP_STORE);
        // Stores a real bool, the type the settings step insists on. The flag in memory is not
        // touched; the stored value is read at the next start-up.
        setup.setValue(DISATTIVA_PROPONI_RECENSIONE, true);
        setup.flush();  // a failure is reported by the store
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kLogGroup);
    }
}

bool Core::working() { return run().working; }

void Core::setWorking(bool value)
{
    RunState& state = run();
    // Setting the same value again sends no event. The new value is stored before the dispatch, so
    // a listener that asks working() gets it.
    if (state.working == value) return;
    state.working = value;
    dispatchOnInstance(VLEvent::WORKING_CHANGE, QVariant(value));
}

void Core::ScenaChanged() { dispatchOnInstance(VLEvent::SCENA_CHANGED); }
void Core::InvalidaInterfaccia() { dispatchOnInstance(VLEvent::AGGIORNA_INTERFACCIA); }

platform::EventDispatcher* Core::stage() { return run().stage; }
// The host is known from the constructor on but is withheld until start-up has finished.
ScreenHost* Core::screenHost() { return run().started ? run().host : nullptr; }
Libreria* Core::libreria()
{
    // An empty library exists from first use; start-up replaces it with the
    // loaded one.
    RunState& state = run();
    if (!state.libreria) state.libreria = std::make_shared<Libreria>();
    return state.libreria.get();
}
Scena* Core::scenaCorrente() { return run().scenes.empty() ? nullptr : run().scenes.front().get(); }
const std::vector<std::shared_ptr<Scena>>& Core::scene() { return run().scenes; }
const ScreenMetrics& Core::metrics() { return run().metrics; }

void Core::SetScreenOrientation(bool horizontal, OrientationSwitch::Callback callback, QVariantList params)
{
    run().orientation.request(horizontal, std::move(callback), std::move(params));
}

}  // namespace Code
