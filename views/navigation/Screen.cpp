/*
 * Runs a screen through its life as the navigator calls each step: the step updates its flag,
 * calls the subclass hook, then dispatches the matching notice. Layout hangs on laidOut_: until
 * completeCreation sets it, a relayout paints only the background. While on stage the screen also
 * listens for stage resizes, and each one leads back to relayout.
 */
#include "views/navigation/Screen.h"

#include "Code/Core.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"
#include "views/navigation/ScreenUnits.h"

namespace views {

Screen::Screen(ScreenData data) : data_(std::move(data))
{
    // Resizes of the stage (an orientation switch) lay the screen out again.
    addEventListener(
        platform::DisplayEvents::ADDED_TO_STAGE,
        [this](platform::Event&) {
            // Drops any earlier resize listener first, so being added again does not lay the
            // screen out twice per resize.
            resizeListening_.expire();
            if (platform::Stage* s = stage())
                s->addEventListener(
                    platform::StageResizeEvent::RESIZE, [this](platform::Event&) { relayout(); }, 0,
                    resizeListening_.weak());
        },
        0, lifetime_.weak());
    addEventListener(
        platform::DisplayEvents::REMOVED_FROM_STAGE, [this](platform::Event&) { resizeListening_.expire(); }, 0,
        lifetime_.weak());
    drawBackground();
}

Screen::~Screen() = default;

void Screen::setBackgroundColour(QRgb colour)
{
    background_ = colour;
    drawBackground();
}

QSizeF Screen::screenSize() const
{
    if (const platform::Stage* s = stage()) {
        const double f = unitsPerPixel();
        return QSizeF(s->stageWidth() * f, s->stageHeight() * f);
    }
    return QSizeF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight());
}

void Screen::attach(ViewNavigator* navigator)
{
    navigator_ = navigator;
    setPosition(0, 0);
    // Undoes the factor in screenSize: 800 pixels at 0.5 units per pixel are 400 units, drawn at
    // scale 2.
    setScale(1.0 / unitsPerPixel());
}

void Screen::add(const std::optional<ScreenData>& returned)
{
    onAdded(returned);
    notify(ADDED);
}

void Screen::completeCreation()
{
    // Set before relayout, which would otherwise skip layoutScreen.
    laidOut_ = true;
    relayout();
    creationComplete_ = true;
    onCreationComplete();
    notify(CREATION_COMPLETE);
}

void Screen::activate()
{
    if (active_) return;
    active_ = true;
    onActivate();
    notify(VIEW_ACTIVATE);
}

void Screen::deactivate()
{
    if (!active_) return;
    active_ = false;
    onDeactivate();
    notify(VIEW_DEACTIVATE);
}

void Screen::remove()
{
    // Clears the flag without calling onDeactivate; that hook runs only through deactivate.
    // navigator_ is reset last, so onRemoved and the notice's listeners can still reach it.
    active_ = false;
    onRemoved();
    notify(REMOVED);
    navigator_ = nullptr;
}

void Screen::relayout()
{
    drawBackground();
    if (laidOut_) layoutScreen(screenSize());
}

void Screen::drawBackground()
{
    // Under the children; it also takes the presses that reach no child, so
    // a screen is never see-through for input.
    const QSizeF size = screenSize();
    // Without clearing, a larger rectangle from an earlier size would remain behind the new one.
    graphics().clear();
    graphics().beginFill(background_);
    graphics().drawRect(0, 0, size.width(), size.height());
    graphics().endFill();
}

void Screen::notify(const QString& type)
{
    platform::Event e(type);
    dispatchEvent(e);
}

}  // namespace views
