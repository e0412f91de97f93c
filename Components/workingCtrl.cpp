#include "Components/workingCtrl.h"

#include "QN/Util/QNLog.h"
#include "platform/clips/ClipLibrary.h"

namespace Components {

namespace {
// The card's drawing: the indicator sits on its centre, this wide.
constexpr double kCardCentreX = 120, kCardCentreY = 96, kIndicator = 96;
}  // namespace

workingCtrl::workingCtrl() : scale_(1), veil_(platform::Shape::create()), indicator_(platform::BusyIndicator::create())
{
    addChild(veil_);
    try {
        card_ = platform::ClipLibrary::instance().create(CARD);
        addChild(card_);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, QStringLiteral("workingCtrl"));  // the veil and indicator still show
    }
    indicator_->setLayoutSize(kIndicator, kIndicator);
    addChild(indicator_);
    setMouseChildren(false);
    layoutChanged();
}

void workingCtrl::setCardScale(double scale)
{
    scale_ = scale > 0 ? scale : 1;
    layoutChanged();
}

void workingCtrl::layoutChanged()
{
    veil_->graphics().clear();
    veil_->graphics().beginFill(kVeil, kVeilAlpha);
    veil_->graphics().drawRect(0, 0, layoutWidth(), layoutHeight());
    veil_->graphics().endFill();
    const double cx = layoutWidth() / 2, cy = layoutHeight() / 2;
    if (card_) {
        card_->setScale(scale_);
        card_->setPosition(cx - kCardCentreX * scale_, cy - kCardCentreY * scale_);
    }
    indicator_->setScale(scale_);
    indicator_->setPosition(cx - kIndicator / 2 * scale_, cy - kIndicator / 2 * scale_);
}

}  // namespace Components
