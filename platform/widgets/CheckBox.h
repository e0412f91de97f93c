#pragma once
// A check box: a drawn square that shows a tick while selected. A click
// while enabled turns it over and sends CHANGE; `setSelected` sends nothing.
#include "platform/Lifetime.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Group.h"

namespace platform {

class CheckBox : public Group {
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static constexpr double kSide = 32;

    CheckBox();
    static std::shared_ptr<CheckBox> create() { return std::make_shared<CheckBox>(); }

    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    void draw();

    bool selected_ = false;
    std::shared_ptr<Shape> box_;
    Lifetime lifetime_;
};

}  // namespace platform
