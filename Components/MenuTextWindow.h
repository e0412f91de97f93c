#pragma once
// The balloon text window as the item menu hosts it.
#include "Components/MenuOggettoSeams.h"

namespace Components {

class WindowTextCtrl;

class MenuTextWindow : public IMenuTextWindow {
public:
    MenuTextWindow();
    platform::DisplayObjectPtr view() override;
    void setBaloon(const platform::DisplayObjectPtr& balloon) override;
    void ApplicaVariazioni() override;
    void selectAllAndFocus() override;

    static std::shared_ptr<IMenuTextWindow> make() { return std::make_shared<MenuTextWindow>(); }

private:
    std::shared_ptr<WindowTextCtrl> window_;
};

}  // namespace Components
