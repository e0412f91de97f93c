#pragma once
// The scene item that shows one object clip (a prop, effect or accessory).
// Display tree: ObjectCtrl > cont > the clip. The scene owns the item's own
// transform; `cont` carries only the mirroring; the clip sits centred on the
// item's origin. Beneath the clip `cont` draws an invisible (alpha 0) ellipse
// inscribed in the clip's bounds, so a touch anywhere inside it, transparent
// parts included, hits the object.
//
// The clip file loads asynchronously by path. Until it arrives, and for good
// when it cannot be loaded (logged), the item is empty and cannot be hit;
// the scene keeps it and its record.
//
// The scene makes the item through its object factory:
//   scena.setObjectFactory(Components::ObjectCtrl::factory());
#include "Code/IOggettoScenaKinds.h"
#include "Code/Scena.h"
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

namespace Code {
class InfoOggetto;
}

namespace Components {

class ObjectCtrl : public platform::DisplayContainer, public Code::IObjectScena {
public:
    explicit ObjectCtrl(std::shared_ptr<Code::InfoOggetto> info);
    ~ObjectCtrl() override;
    // The scene's object factory: a new item for the record.
    static Code::Scena::ObjectFactory factory();

    const std::shared_ptr<Code::InfoOggetto> infoObject;
    const std::shared_ptr<Code::InfoOggetto>& infoOggetto() const override { return infoObject; }

    const platform::DisplayContainerPtr& cont() const { return cont_; }
    // The loaded clip; null until it has arrived (or when it never will).
    const platform::ClipPtr& oggettoControllato() const { return oggettoControllato_; }
    bool isLoading() const { return loading_; }

    bool supportaZoom() const override { return true; }
    bool supportaRotazione() const override { return true; }
    bool supportaFlipOriz() const override { return true; }
    bool supportaScheletro() const override { return false; }
    bool supportaDelete() const override { return true; }
    const Code::VariantiPuppet* getVarianti() const override { return nullptr; }
    bool RiflettiOrizzontale() const override { return riflettiOrizzontale_; }
    void setRiflettiOrizzontale(bool value) override;
    // An object may be dragged wherever it is touched, also in edit mode.
    bool permettiTrascinamento(const QPointF&, bool) override { return true; }
    void Dispose() override {}

private:
    void clipArrived(const platform::ClipPtr& clip);

    platform::DisplayContainerPtr cont_;
    platform::ClipPtr oggettoControllato_;
    bool riflettiOrizzontale_ = false;
    bool loading_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Components
