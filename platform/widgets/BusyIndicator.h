#pragma once
// The busy indicator: a ring of twelve spokes fading round, centred in its
// layout box (diameter = the box's shorter side, 60 without one). It turns
// one spoke every kStepMs while it is on a stage and shown (itself and every
// ancestor visible); otherwise it costs nothing per frame.
#include "platform/Lifetime.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Ink.h"

#include <QRgb>

namespace platform {

class BusyIndicator : public Group {
public:
    static constexpr int kSpokes = 12;
    static constexpr double kStepMs = 80;
    static constexpr double kDefaultDiameter = 60;

    BusyIndicator();
    static std::shared_ptr<BusyIndicator> create() { return std::make_shared<BusyIndicator>(); }

    void setColour(QRgb colour);
    // The spoke drawn brightest, 0..kSpokes-1; it moves on while spinning.
    int leadingSpoke() const { return leading_; }
    bool isSpinning() const;

protected:
    void layoutChanged() override { draw(); }

private:
    void draw();
    void tick();
    bool shown() const;

    std::shared_ptr<Shape> spokes_;
    QRgb colour_ = kInk;
    int leading_ = 0;
    double lastStepMs_ = 0;
    bool onStage_ = false;
    Lifetime lifetime_;
};

}  // namespace platform
