#include "Components/AppStartup.h"

#include "Code/AppLibreriaHooks.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/ObjectCtrl.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Diagnostics.h"
#include "platform/Tweener.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "platform/device/UrlOpener.h"
#include "platform/native/ComputerNativeQuenterra.h"
#include "platform/text/FontLibrary.h"
#include "rigs/PuppetClip.h"

#include <QEasingCurve>

namespace Components {

void AppStartup::prepareProcess(const QStringList& arguments)
{
    platform::AppPaths::configure(arguments);
    platform::DeviceProfile::setCurrent(platform::DeviceProfile::fromArguments(arguments));
    platform::FontLibrary::ensureRegistered();
    // Failures the platform layer survives go to the app's log.
    platform::setDiagnosticSink([](const QString& message) { QN::QNLog::Log(message, QN::QNLog::ERRORE); });
    // On a computer the native half of the extension is our stand-in.
    platform::native::ComputerNativeQuenterra::registerAsExtension();
    // The computer's photo library is the user's Pictures folder; it has no
    // camera. URLs go to the system, or to the URL log a test names.
    platform::device::PhotoLibrary::install(std::make_shared<platform::device::ComputerPhotoLibrary>(
        std::make_shared<platform::device::DialogPictureFileChooser>(
            [] { return QN::ML::Msg(144, QStringLiteral("Seleziona una foto dalla libreria")); })));
    platform::device::UrlOpener::install(platform::device::UrlOpener::forEnvironment());
    // The built-in puppets are clip classes made by name.
    rigs::registerPuppetClasses();
}

Code::StartupHooks AppStartup::hooks(const AppStartupOptions& options)
{
    Code::StartupHooks hooks;
    hooks.initCatalogue = [](const QString& appName, const QString& language) {
        QN::ML::Init(appName, language);
    };
    hooks.catalogueState = [] {
        if (QN::ML::IsXMLLoaded()) return Code::CatalogueState::Loaded;
        return QN::ML::LoadFailed() ? Code::CatalogueState::Failed : Code::CatalogueState::Loading;
    };
    hooks.setDefaultEase = [] { platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::InOutQuad)); };
    hooks.startLibreria = [options] {
        Code::LibreriaHooks libraryHooks = Code::appLibreriaHooks();
        if (!options.installSampleScenes) libraryHooks.installSampleScenes = {};
        if (!options.desktopIcons) libraryHooks.createIcon = {};
        auto libreria = std::make_shared<Code::Libreria>(std::move(libraryHooks));
        libreria->load();
        return libreria;
    };
    hooks.createScena = [] {
        auto scena = Code::Scena::createForStartup();
        setItemFactories(*scena);
        return scena;
    };
    return hooks;
}

void AppStartup::setItemFactories(Code::Scena& scena)
{
    scena.setBalloonFactory([] { return BalloonCtrl::createForScene(); });
    scena.setPuppetFactory(PuppetCtrl::factory());
    scena.setObjectFactory(ObjectCtrl::factory());
}

}  // namespace Components
