// Adding and deleting items, and item edit mode.
#include "Code/Core.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Code/VLEvent.h"
#include "QN/Util/QNLog.h"

#include <algorithm>

namespace Code {

namespace {
// Builds items through the scene's factories, stacks them in the container and keeps the
// selection, the puppet list and the edit state in step with it. While ScenaLoading is set, the
// add methods only create and stack; placing, scaling and selecting are left to the loader.
// Outside a load a new item is centred and selected, and a puppet stays hidden until its rig
// reports completion. Edit mode needs a selection, so it is entered after one is set.
const QString kGroup = QStringLiteral("Scena");
}

void Scena::addItemOnTop(const platform::DisplayObjectPtr& item) { container_->addChild(item); }

void Scena::placeAtCentre(platform::DisplayObject& item, double scale) const
{
    item.setPosition(Core::ScreenWidth() / 2.0, Core::ScreenHeight() / 2.0);
    item.setScale(scale);
}

std::shared_ptr<platform::DisplayObject> Scena::AddObject(const std::shared_ptr<InfoOggetto>& info)
{
    if (!info) {
        QN::QNLog::Log(QStringLiteral("AddObject without an object record"), QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    platform::DisplayObjectPtr item = objectFactory_ ? objectFactory_(info) : nullptr;
    // The cast of a null pointer is null, so this one test covers a missing factory, a factory
    // that returned nothing and an item of the wrong kind.
    if (!std::dynamic_pointer_cast<IObjectScena>(item)) {
        QN::QNLog::Log(QStringLiteral("AddObject: no object item available"), QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    addItemOnTop(item);
    Modificato = true;
    if (!ScenaLoading) {
        placeAtCentre(*item, Core::ScalaInserimentoOggetti() * 1.2);
        setSelezione(item);
    }
    return item;
}

std::shared_ptr<IPuppetScena> Scena::AddPuppet(const std::shared_ptr<InfoPuppet>& info)
{
    if (!info || !puppetFactory_) {
        QN::QNLog::Log(info ? QStringLiteral("AddPuppet: no puppet item available")
                            : QStringLiteral("AddPuppet without a puppet record"),
                       QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    const platform::DisplayObjectPtr node = puppetFactory_(info);
    auto puppet = std::dynamic_pointer_cast<IPuppetScena>(node);
    if (!puppet) {
        QN::QNLog::Log(QStringLiteral("AddPuppet: the factory made no puppet item"), QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    // Listed only after the cast succeeded, so puppets_ holds no null entry and EditObjectStart
    // can call each one unchecked.
    puppets_.push_back(puppet);
    addItemOnTop(node);
    if (!ScenaLoading) {
        setSelezione(node);
        node->setPosition(Core::ScreenWidth() / 2.0, Core::ScreenHeight() / 2.0);
        // The id exists only once addEventListener returns, after the lambda was built, so both
        // share it through a pointer. The node is captured weakly because a strong capture would
        // let its own listener keep it alive.
        auto id = std::make_shared<platform::ListenerId>();
        std::weak_ptr<platform::DisplayObject> weakNode = node;
        *id = node->addEventListener(
            VLEvent::LOAD_COMPLETE,
            [this, id, weakNode](platform::Event&) {
                auto loaded = weakNode.lock();
                if (!loaded) return;
                loaded->removeEventListener(VLEvent::LOAD_COMPLETE, *id);
                fitLoadedPuppet(loaded);
            },
            0, lifetime_.weak());
    }
    // Hidden until it can be measured or posed; fitLoadedPuppet or the loader's
    // loadScenaPuppetComplete shows it again. The listener above is in place before loading
    // starts, so even a completion during the call is caught.
    node->setVisible(false);
    puppet->loadPuppet();  // a missing rig class throws to the caller, as documented
    return puppet;
}

// A freshly added puppet fits into half the screen width and half its height.
void Scena::fitLoadedPuppet(const std::shared_ptr<platform::DisplayObject>& puppet)
{
    if (puppet->parent() != container_.get()) return;  // deleted while it loaded
    // Measured at scale 1 so that an earlier scale does not enter the result. On a 1000 by 800
    // screen, bounds of 250 by 800 allow 500/250 = 2 and 400/800 = 0.5; the smaller, 0.5, fits
    // both ways.
    puppet->setScale(1);
    const QRectF b = puppet->getBounds(this);
    if (b.width() > 0 && b.height() > 0)
        puppet->setScale(std::min((Core::ScreenWidth() / 2.0) / b.width(), (Core::ScreenHeight() / 2.0) / b.height()));
    else
        QN::QNLog::Log(QStringLiteral("A loaded puppet draws nothing: left at scale 1"), QN::QNLog::ALARM, kGroup);
    puppet->setVisible(true);
    Modificato = true;
}

std::shared_ptr<IBalloonScena> Scena::AddBallon()
{
    const platform::DisplayObjectPtr node = balloonFactory_ ? balloonFactory_() : nullptr;
    auto balloon = std::dynamic_pointer_cast<IBalloonScena>(node);
    if (!balloon) {
        QN::QNLog::Log(QStringLiteral("AddBallon: no balloon item available"), QN::QNLog::ERRORE, kGroup);
        return nullptr;
    }
    addItemOnTop(node);
    Modificato = true;
    if (!ScenaLoading) {
        placeAtCentre(*node, Core::ScalaInserimentoOggetti());
        balloon->setTipoBallon(1);
        // EditObjectStart returns at once without a selection, so the balloon is selected first.
        setSelezione(node);
        EditObjectStart();
    }
    return balloon;
}

void Scena::deleteObject(const platform::DisplayObjectPtr& item)
{
    if (IOggettoScena* oggetto = asOggettoScena(item.get())) oggetto->Dispose();
    container_->removeChild(item.get());
    // The list holds another interface than the container, so each entry is cast before comparing.
    // For an item that is no puppet nothing is erased.
    std::erase_if(puppets_, [&](const std::shared_ptr<IPuppetScena>& p) {
        return std::dynamic_pointer_cast<platform::DisplayObject>(p) == item;
    });
}

void Scena::Delete()
{
    if (!selezione_) return;
    // This copy keeps the item alive through its removal and the event, which carries it to the
    // listeners before the selection is cleared.
    const platform::DisplayObjectPtr removed = selezione_;
    deleteObject(removed);
    if (Core* core = Core::instance()) {
        VLEvent e(VLEvent::SELECTION_CHANGED, QVariant::fromValue(removed));
        core->dispatchEvent(e);
    }
    Modificato = true;
    setSelezione(nullptr);
}

void Scena::EditObjectStart()
{
    if (inEditObject_ || !selezione_) return;
    const auto selected = puppetCorrente();
    // When the selected item is no puppet, `selected` is null and every puppet has its
    // transformation turned off.
    for (const auto& p : puppets_) p->setTrasformazioneAttiva(p == selected);
    // Set before AggiornaLayer, which reads it to choose between the plain and the paled look.
    inEditObject_ = true;
    AggiornaLayer();
    Core::ScenaChanged();
    Core::InvalidaInterfaccia();
    Modificato = true;
}

void Scena::EditObjectEnd()
{
    if (!inEditObject_) return;
    if (const auto puppet = puppetCorrente()) puppet->setTrasformazioneAttiva(false);
    inEditObject_ = false;
    AggiornaLayer();
    Core::ScenaChanged();
    Core::InvalidaInterfaccia();
}

}  // namespace Code
