#pragma once
// Step 3 of the custom-puppet editor: the body grid (made when the step is
// first shown; built-in bodies only, a double tap or Next chooses), and
// what a choice makes: the new puppet's record, made once and reused by
// every later choice, and the test puppet of the chosen body wearing the cut
// face, which steps 4 to 6 work on. The test puppet stays hidden until it
// has loaded and been fitted to the box.
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Scroller;
}  // namespace platform
namespace Code {
class InfoPuppet;
}  // namespace Code
namespace Components {
class PuppetCtrl;
class PuppetSelector;
}  // namespace Components

namespace views {

class NewPuppetView;

class NewPuppetBodyStep {
public:
    struct Hooks {
        std::function<void()> selectionChanged;  // the grid's selection moved
        std::function<void()> puppetShown;       // the test puppet loaded, fitted and shown
    };
    NewPuppetBodyStep(NewPuppetView& view, double scalaIcone, Hooks hooks);
    ~NewPuppetBodyStep();

    void show(bool shown);
    // The grid in the layout's grid area.
    void place();

    // The class of the body selected in the grid; none without a selection.
    std::optional<QString> selectedBody() const;
    bool hasSelection() const;
    // A new test puppet of `className` wearing a copy of `face`, in place of
    // the previous one.
    void makeTestPuppet(const QString& className, const platform::PixelBufferPtr& face);
    // Fits the test puppet to 80 % of the box, centred.
    void CentraPuppet();
    void removeTestPuppet();
    // A face cut anew: a placement fixed by a bake or its undo was measured
    // on the earlier face, so the next body wears the new one where its
    // drawn head was.
    void forgetHeadPlacement();
    // The screen goes: the grid, the test puppet and the record.
    void release();

    const std::shared_ptr<Components::PuppetSelector>& puppetSelector() const { return puppetSelector_; }
    const std::shared_ptr<Components::PuppetCtrl>& puppet() const { return puppet_; }
    const std::shared_ptr<Code::InfoPuppet>& infoPuppet() const { return infoPuppet_; }

private:
    void makeGrid();
    void onPuppetLoaded();

    NewPuppetView& view_;
    double scalaIcone_ = 1;
    Hooks hooks_;
    std::shared_ptr<Components::PuppetSelector> puppetSelector_;
    std::shared_ptr<platform::Scroller> scrollerCorpo_;
    platform::ListenerId puppetLoadListener_ = 0;
    std::shared_ptr<Code::InfoPuppet> infoPuppet_;
    std::shared_ptr<Components::PuppetCtrl> puppet_;
    platform::Lifetime lifetime_;
};

}  // namespace views
