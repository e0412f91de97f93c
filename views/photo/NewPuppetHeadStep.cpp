/*
 * Turns a press on the head bar into a repeated small edit of the test puppet's head. A press is
 * traced up to the bar's direct child, whose name selects a fixed step, and the repeater applies
 * that step to the puppet until released. If the bar's clip could not be created, the other
 * methods do nothing.
 */
#include "views/photo/NewPuppetHeadStep.h"

#include "Components/PuppetCtrl.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "views/photo/NewPuppetLayout.h"
#include "views/photo/NewPuppetView.h"

namespace views {

namespace {
// One step of the bar's buttons: (dx, dy, scale change).
struct HeadStep {
    double dx = 0, dy = 0, dScale = 0;
};
HeadStep headStep(const QString& button)
{
    // Offsets grow rightwards and downwards. Any other name, including the empty one used when no
    // button was hit, gives a zero step.
    if (button == QLatin1String("btZoomIn")) return {0, 0, 0.01};
    if (button == QLatin1String("btZoomOut")) return {0, 0, -0.01};
    if (button == QLatin1String("btMoveLeft")) return {-1, 0, 0};
    if (button == QLatin1String("btMoveRight")) return {1, 0, 0};
    if (button == QLatin1String("btMoveUp")) return {0, -1, 0};
    if (button == QLatin1String("btMoveDown")) return {0, 1, 0};
    return {};
}

// The bar's direct child that holds `pressed`, or null.
platform::DisplayObject* barChild(platform::DisplayObject* pressed, const platform::DisplayObject& bar)
{
    // The press target may be nested deep inside a button, so the search climbs its parents. A
    // press on the bar itself, or a null target, ends in null.
    for (platform::DisplayObject* o = pressed; o; o = o->parent())
        if (o->parent() == &bar) return o;
    return nullptr;
}
}  // namespace

NewPuppetHeadStep::NewPuppetHeadStep(NewPuppetView& view) : view_(view) {}

void NewPuppetHeadStep::makeBar(double boxWidth, double scalaIcone)
{
    btFaceEditBar_ = platform::ClipLibrary::instance().create(QStringLiteral("flButtonBarEditFace"));
    if (!btFaceEditBar_) return;
    btFaceEditBar_->setName(QStringLiteral("btFaceEditBar"));
    // Measured in the bar's own coordinates, so the width is unscaled. For example, a box 380
    // wide, a bar 600 wide and icon scale 1 give 360 / 600 = 0.6.
    const double w = btFaceEditBar_->getBounds(btFaceEditBar_.get()).width();
    btFaceEditBar_->setScale(NewPuppetLayout::headBarScale(boxWidth, w, scalaIcone));
    view_.addChild(btFaceEditBar_);
    btFaceEditBar_->addEventListener(
        platform::PointerEvent::MOUSE_DOWN, [this](platform::Event& e) { onBarPress(e); }, 0, lifetime_.weak());
}

void NewPuppetHeadStep::place()
{
    if (!btFaceEditBar_) return;
    const QRectF r = btFaceEditBar_->getBounds(&view_);
    const QRectF to = NewPuppetLayout::headBar(view_.layout(), r.size());
    // Moves by the difference between wanted and actual bounds, because the bar's origin need not
    // be its top left corner: at x 50 with bounds starting at 20, a target of 100 gives x 130.
    btFaceEditBar_->setPosition(btFaceEditBar_->x() + to.left() - r.left(), btFaceEditBar_->y() + to.top() - r.top());
}

void NewPuppetHeadStep::show(bool shown)
{
    if (btFaceEditBar_) btFaceEditBar_->setVisible(shown);
}

void NewPuppetHeadStep::onBarPress(platform::Event& e)
{
    if (view_.passo() != 4 || !btFaceEditBar_) return;
    auto* pressed = dynamic_cast<platform::DisplayObject*>(e.target());
    platform::DisplayObject* button = barChild(pressed, *btFaceEditBar_);
    const HeadStep step = headStep(button ? button->name() : QString());
    // Held weakly, so a repeat doesn't keep a removed puppet alive; it also stays with the puppet
    // of the moment of the press, even if another takes its place.
    std::weak_ptr<Components::PuppetCtrl> target = view_.puppet();
    repeat_.press(
        button ? button : btFaceEditBar_.get(),
        [target, step] {
            if (auto p = target.lock()) p->EditTesta(step.dx, step.dy, step.dScale);
        },
        btFaceEditBar_.get());
}

}  // namespace views
