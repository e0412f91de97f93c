/*
 * Adapts WindowTextCtrl to the interface the item menu expects, passing each call on to the one
 * window it owns.
 */
#include "Components/MenuTextWindow.h"

#include "Components/BalloonCtrl.h"
#include "Components/WindowTextCtrl.h"

namespace Components {

MenuTextWindow::MenuTextWindow() : window_(WindowTextCtrl::create()) {}

platform::DisplayObjectPtr MenuTextWindow::view() { return window_; }

void MenuTextWindow::setBaloon(const platform::DisplayObjectPtr& balloon)
{
    // A null or an object of another type casts to null, which reaches the window as no balloon.
    window_->setBaloon(std::dynamic_pointer_cast<BalloonCtrl>(balloon));
}

void MenuTextWindow::ApplicaVariazioni() { window_->ApplicaVariazioni(); }

void MenuTextWindow::selectAllAndFocus()
{
    // Opens the window again on the balloon it already holds; with none bound, nothing happens.
    if (auto balloon = window_->baloon()) window_->open(balloon);
}

}  // namespace Components
