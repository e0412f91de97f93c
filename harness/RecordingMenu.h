#pragma once
// A bottom menu for tests: a plain 400 x 100 panel; it counts its
// preparations (one per opening) and completed hidings, and, standing in
// for the photo-source menu, keeps the purpose the editor screen gives it.
#include "Components/IMenuNewPhoto.h"
#include "Components/MenuWindow.h"
#include "platform/display/Shape.h"

namespace harness {

class RecordingMenu : public Components::MenuWindow, public Components::IMenuNewPhoto {
public:
    RecordingMenu()
    {
        auto panel = platform::Shape::create();
        panel->graphics().beginFill(0x808080);
        panel->graphics().drawRect(0, 0, 400, 100);
        panel->graphics().endFill();
        flashControl = panel;
        addChild(panel);
    }
    void setPerBackground(bool v) override { perBackground_ = v; }
    bool perBackground() const override { return perBackground_; }

    int shows = 0;
    int hidings = 0;

protected:
    void PrepareData(std::function<void()> done) override
    {
        ++shows;
        MenuWindow::PrepareData(std::move(done));
    }
    void hideMenuComplete() override
    {
        MenuWindow::hideMenuComplete();
        ++hidings;
    }

private:
    bool perBackground_ = false;
};

}  // namespace harness
