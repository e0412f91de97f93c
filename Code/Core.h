#pragma once
// Start-up and the app's global state. There is one `Core` per run; nearly
// everything is static so any part of the app reaches it without a
// reference. App-wide events ("scenaChanged", "aggiornaInterfaccia",
// "workingChange", "selectionChanged") are dispatched on `instance()`.
//
// Start-up: the constructor chooses the language, starts loading the message
// catalogue and defers the completion step. That step runs once per frame
// until the catalogue has settled (loaded, or failed: then the built-in texts
// serve), and then, once and in this order: the default tween ease, the
// resource library, the stored settings ("vlSetup"), the stage, the screen
// metrics and the one scene.
#include "Code/CoreOrientation.h"
#include "Code/CoreScreenMetrics.h"
#include "Code/CoreStartupHooks.h"
#include "Code/CoreTransitions.h"
#include "Code/ScreenHost.h"
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"
#include "platform/TestAccess.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace QN {
class NativeQuenterra;
}

namespace Code {

class JpegEncoder;

class Core : public platform::EventDispatcher {
public:
    static inline const QString APP_NAME = QStringLiteral("vorlani");
    static inline const QString SETUP_STORE = QStringLiteral("vlSetup");
    static inline const QString DISATTIVA_PROPONI_RECENSIONE = QStringLiteral("DisattivaProponiRecensione");
    // Slow-device flag: the bottom menus jump instead of sliding. Never changes.
    static constexpr bool IsDispositivoLento = true;

    // The application object creates the one Core when it is complete.
    // `host` is the stage and must outlive the Core. A second Core while one
    // exists is a programming error and throws.
    explicit Core(ScreenHost& host, StartupHooks hooks = {});
    ~Core() override;  // ends the run: the global state goes back to its initial values

    static Core* instance();
    // True once the completion step has set up the library, metrics and scene.
    static bool isStarted();
    // "it" or "en_uk", fixed by the constructor; empty before.
    static const QString& language();

    // Device tests --------------------------------------------------------
    // A desktop run (development mode); worked out on first read, kept for the run.
    static bool RunOnComputer();
    static bool IsIOS();
    static bool IsAndroid();
    static bool IsIpad();
    static bool IsIpad2oSup();
    static int versioneIOS();

    static QString getAppVersion();
    static QString getAppVersionDesc(bool prefix = true);  // "ver. 1.0.5" or "1.0.5"

    static QString CreateGuid();

    static ViewTransition getJumpTransiction();    // forward: slide up, cover
    static ViewTransition getReturnTransiction();  // back: slide down, uncover

    // The JPEG facility for stored pictures, made on first read.
    static const Code::JpegEncoder& JpegEncoder();

    // The native-extension bridge, made on first successful read; null (and
    // one log line) while it cannot be made.
    static QN::NativeQuenterra* nativeQuenterra();

    // Review prompt --------------------------------------------------------
    static bool ProponiRecensioneApparso();
    static void setProponiRecensioneApparso(bool shown);
    // Switches the prompt off for good in the "vlSetup" store (written at once).
    static void DisattivaProponiRecensione();

    // Busy flag: a change is announced with "workingChange" (UserData = new value).
    static bool working();
    static void setWorking(bool value);

    static void ScenaChanged();         // "scenaChanged" on the instance, if any
    static void InvalidaInterfaccia();  // "aggiornaInterfaccia" on the instance, if any

    // Global objects (null before start-up) ---------------------------------
    static platform::EventDispatcher* stage();
    static ScreenHost* screenHost();
    static Libreria* libreria();
    static Scena* scenaCorrente();
    static const std::vector<std::shared_ptr<Scena>>& scene();

    // Screen metrics (0 before start-up) --------------------------------------
    static const ScreenMetrics& metrics();
    static double curDensity() { return metrics().curDensity; }
    static double appDPI() { return metrics().appDPI; }
    static double curScaleFactor() { return metrics().curScaleFactor; }
    static int ScreenWidth() { return metrics().ScreenWidth; }
    static int ScreenHeight() { return metrics().ScreenHeight; }
    static double ScalaInserimentoOggetti() { return metrics().ScalaInserimentoOggetti; }
    static double ScalaIcone() { return metrics().ScalaIcone; }
    static bool SchermoGrande() { return metrics().SchermoGrande; }
    static int GetHeadSize() { return metrics().headSize(); }
    static bool IsScreenHorizzontal() { return metrics().isScreenHorizzontal(); }

    static double scaleSize(double n) { return metrics().scaleSize(n); }
    static QRectF scaleRect(const QRectF& r) { return metrics().scaleRect(r); }
    static QPointF scalePoint(const QPointF& p) { return metrics().scalePoint(p); }
    static QPointF scalePointInv(const QPointF& p) { return metrics().scalePointInv(p); }
    static QPoint scalePointIntInv(const QPointF& p) { return metrics().scalePointIntInv(p); }

    // Turns the screen to landscape or portrait, then calls `callback` with
    // `params` on a later frame (never within this call). One pending
    // callback at a time: a newer request drops the older one's.
    static void SetScreenOrientation(bool horizontal, OrientationSwitch::Callback callback = {},
                                     QVariantList params = {});

private:
    template <typename>
    friend struct ::harness::Access;
    // Forgets the whole run state: the end of a run. No Core may exist.
    static void resetRunState();

    void completeStartup();
    void finishStartup();

    ScreenHost& host_;
    StartupHooks hooks_;
    bool catalogueFailureLogged_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Code
