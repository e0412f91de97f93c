#pragma once
// The busy overlay: a group over its whole parent that holds a backdrop
// (a veil that also takes every press, so nothing under it is touched while
// the app is busy) and, in the middle, the drawn card `flWorking` with a
// busy indicator on it. It has no logic of its own: the editor screen shows
// it while Core's busy flag is up and gives it the screen's size.
#include "platform/display/Shape.h"
#include "platform/widgets/BusyIndicator.h"
#include "platform/widgets/Group.h"

namespace Components {

class workingCtrl : public platform::Group {
public:
    static inline const QString CARD = QStringLiteral("flWorking");
    static constexpr QRgb kVeil = 0x2B2118;
    static constexpr double kVeilAlpha = 0.35;

    workingCtrl();
    static std::shared_ptr<workingCtrl> create() { return std::make_shared<workingCtrl>(); }

    // The size of the card and the indicator (the screens give their icon scale).
    void setCardScale(double scale);

    const std::shared_ptr<platform::BusyIndicator>& indicator() const { return indicator_; }

protected:
    void layoutChanged() override;

private:
    double scale_;
    std::shared_ptr<platform::Shape> veil_;
    platform::DisplayObjectPtr card_;
    std::shared_ptr<platform::BusyIndicator> indicator_;
};

}  // namespace Components
