/*
 * Supplies the functions Core calls during start-up; building the set runs none of them. Core
 * keeps the set and calls each hook when its step comes.
 */
#include "Code/AppStartupHooks.h"

#include "Code/AppLibreriaHooks.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/Tweener.h"

#include <QEasingCurve>

namespace Code {

StartupHooks appStartupHooks()
{
    StartupHooks hooks;
    hooks.initCatalogue = [](const QString& appName, const QString& language) {
        QN::ML::Init(appName, language);
    };
    hooks.catalogueState = [] {
        // Loaded is asked first and so wins over a failure. Neither answer means still loading,
        // and Core asks again later.
        if (QN::ML::IsXMLLoaded()) return CatalogueState::Loaded;
        return QN::ML::LoadFailed() ? CatalogueState::Failed : CatalogueState::Loading;
    };
    hooks.setDefaultEase = [] { platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::InOutQuad)); };
    hooks.startLibreria = [] {
        auto libreria = std::make_shared<Libreria>(appLibreriaHooks());
        // If load throws, the assignment in Core never happens and the partly loaded library is
        // dropped.
        libreria->load();
        return libreria;
    };
    hooks.createScena = [] {
        auto scena = Scena::createForStartup();
        scena->setBalloonFactory([] { return Components::BalloonCtrl::createForScene(); });
        scena->setPuppetFactory(Components::PuppetCtrl::factory());
        return scena;
    };
    return hooks;
}

}  // namespace Code
