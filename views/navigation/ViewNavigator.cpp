/*
 * Keeps a stack of entries (name, factory, data) and one live screen, and moves between screens
 * through one path. A request is checked, makeScreen() builds the new screen hidden, the stack is
 * changed, and show() plays two pictures while stage input is held. The transition's end calls
 * finishTransition(), which releases the input, removes the old screen and activates the new one.
 * A non-null transition_ is the state that refuses further requests and swallows the back key.
 */
#include "views/navigation/ViewNavigator.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"
#include "views/navigation/Screen.h"
#include "views/navigation/ScreenTransition.h"
#include "views/navigation/ScreenUnits.h"

#include <cmath>

namespace views {

namespace {
const QString kGroup = QStringLiteral("ViewNavigator");

void logAlarm(const QString& message)
{
    QN::QNLog::Log(QStringLiteral("ViewNavigator: ") + message, QN::QNLog::ALARM, kGroup);
}

// Runs one of a screen's hooks; what it throws is logged, and the navigator
// carries on with its own bookkeeping.
template <class Fn>
void guarded(const QString& what, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        QN::QNLog::Log(QStringLiteral("ViewNavigator: %1 failed").arg(what), QN::QNLog::ERRORE, kGroup);
        QN::QNLog::traceException(e, kGroup);
    } catch (...) {
        QN::QNLog::traceException(QStringLiteral("ViewNavigator: %1 failed").arg(what), QString(), kGroup);
    }
}

// A picture of a screen as it shows, over its background colour.
platform::PixelBufferPtr pictureOf(const Screen* screen, QSize pixels)
{
    const QRgb ground = screen ? screen->backgroundColour() : 0xFFFFFF;
    // The background is forced opaque here, so the picture has no see-through parts where the
    // screen draws nothing.
    auto picture = platform::PixelBuffer::create(pixels.width(), pixels.height(), false, 0xFF000000 | ground);
    if (picture && screen) picture->draw(*screen, screen->localTransform(), {}, true);
    return picture;
}
}  // namespace

ViewNavigator::ViewNavigator() : transitionLayer_(platform::DisplayContainer::create())
{
    using T = Transition;
    defaultPush_ = T{T::Kind::Slide, T::Direction::Left, T::Mode::Push, false, -1};
    defaultPop_ = T{T::Kind::Slide, T::Direction::Right, T::Mode::Push, false, -1};
    transitionLayer_->setName(QStringLiteral("transitionLayer"));
    transitionLayer_->setMouseChildren(false);
    addChild(transitionLayer_);
    // The back key is heard on the stage, which is known only once the navigator has been added to
    // it. Leaving the stage expires the guard both key listeners were registered with.
    addEventListener(
        platform::DisplayEvents::ADDED_TO_STAGE, [this](platform::Event&) { listenForBackKey(); }, 0, lifetime_.weak());
    addEventListener(
        platform::DisplayEvents::REMOVED_FROM_STAGE, [this](platform::Event&) { backKeyListening_.expire(); }, 0,
        lifetime_.weak());
}

ViewNavigator::~ViewNavigator()
{
    // The transition refers to the layer and calls back into this object, so it goes while both
    // still exist. Input it was holding is then given back to the stage.
    transition_.reset();
    releaseInput();
}

void ViewNavigator::holdInput()
{
    // Drops an earlier hold first, so there is at most one hold to give back.
    releaseInput();
    if (platform::Stage* s = stage()) {
        s->holdInput();
        heldStage_ = s->weak_from_this();
    }
}

void ViewNavigator::releaseInput()
{
    // Uses the stage that was actually held, since the navigator may have left it by now. The weak
    // reference is empty if that stage has gone, and clearing it makes a second call do nothing.
    if (auto s = std::static_pointer_cast<platform::Stage>(heldStage_.lock())) s->releaseInput();
    heldStage_.reset();
}

QStringList ViewNavigator::names() const
{
    QStringList out;
    for (const Entry& e : stack_) out << e.name;
    return out;
}

ScreenFactory ViewNavigator::factoryFor(const QString& name) const
{
    ScreenFactory f = registry_.factory(name);
    if (!f) logAlarm(QStringLiteral("no screen is registered as \"%1\"").arg(name));
    return f;
}

bool ViewNavigator::refusedDuringTransition(const char* request) const
{
    if (!transition_) return false;
    logAlarm(QStringLiteral("%1 refused: a transition is running").arg(QString::fromLatin1(request)));
    return true;
}

bool ViewNavigator::setFirstView(const QString& name, ScreenData data)
{
    if (!stack_.empty()) {
        logAlarm(QStringLiteral("the first screen is already set"));
        return false;
    }
    Entry entry{name, factoryFor(name), std::move(data)};
    // factoryFor() has already logged an unknown name.
    if (!entry.factory) return false;
    auto screen = makeScreen(entry, std::nullopt);
    if (!screen) return false;
    stack_.push_back(std::move(entry));
    live_ = screen;
    screen->setVisible(true);
    // Active from the next frame on, as a screen shown by a transition.
    std::weak_ptr<Screen> weak = screen;
    platform::Runtime::instance().callLater(
        [this, weak] {
            auto s = weak.lock();
            // Before this callback runs, a push or replace may have put another screen on top.
            // That screen is activated by finishTransition(), so the first one is left alone.
            if (s && s == live_ && !transition_)
                guarded(QStringLiteral("activating the first screen"), [&] { s->activate(); });
        },
        lifetime_.weak());
    return true;
}

bool ViewNavigator::pushView(const QString& name, ScreenData data, std::optional<Transition> transition)
{
    // Asked before the name is looked up, so a refused request does not also log an unknown
    // screen.
    if (refusedDuringTransition("push")) return false;
    return pushView(factoryFor(name), std::move(data), transition, name);
}

bool ViewNavigator::pushView(ScreenFactory factory, ScreenData data, std::optional<Transition> transition,
                             const QString& name)
{
    return addOnTop(false, Entry{name, std::move(factory), std::move(data)}, transition.value_or(defaultPush_));
}

bool ViewNavigator::replaceView(const QString& name, ScreenData data, std::optional<Transition> transition)
{
    if (refusedDuringTransition("replace")) return false;
    return replaceView(factoryFor(name), std::move(data), transition, name);
}

bool ViewNavigator::replaceView(ScreenFactory factory, ScreenData data, std::optional<Transition> transition,
                                const QString& name)
{
    return addOnTop(true, Entry{name, std::move(factory), std::move(data)}, transition.value_or(defaultPush_));
}

bool ViewNavigator::addOnTop(bool replacing, Entry entry, const Transition& transition)
{
    const char* request = replacing ? "replace" : "push";
    // The overloads that take a factory arrive here directly, so the transition check is needed
    // here too.
    if (refusedDuringTransition(request) || !entry.factory) return false;
    if (stack_.empty()) {
        logAlarm(QStringLiteral("%1 before the first screen").arg(QString::fromLatin1(request)));
        return false;
    }
    // The stack is changed after the screen has been made, so a failing factory leaves both the
    // stack and the live screen as they were.
    auto screen = makeScreen(entry, std::nullopt);
    if (!screen) return false;
    if (replacing) stack_.back() = std::move(entry);
    else stack_.push_back(std::move(entry));
    show(std::move(screen), transition);
    return true;
}

bool ViewNavigator::popView(std::optional<Transition> transition)
{
    if (refusedDuringTransition("pop")) return false;
    if (stack_.size() < 2) {
        logAlarm(QStringLiteral("pop refused: the first screen stays"));
        return false;
    }
    // If createReturnObject() throws, this stays empty and the pop goes on without a returned
    // object.
    std::optional<ScreenData> returned;
    guarded(QStringLiteral("the returned object"), [&] { returned = live_->createReturnObject(); });
    // With three entries this remakes index 1 while index 2 is still stacked. The top entry goes
    // once its successor exists.
    auto screen = makeScreen(stack_[stack_.size() - 2], returned);
    if (!screen) return false;
    stack_.pop_back();
    show(std::move(screen), transition.value_or(defaultPop_));
    return true;
}

// Builds a screen in a fixed order: factory, data, link to the navigator, place on the display
// list, then the add and creation hooks. The screen stays hidden until finishTransition() or
// setFirstView() shows it. An exception at any of these steps ends in a null result.
std::shared_ptr<Screen> ViewNavigator::makeScreen(const Entry& entry, const std::optional<ScreenData>& returned)
{
    const QString what = entry.name.isEmpty() ? QStringLiteral("a screen") : QStringLiteral("\"%1\"").arg(entry.name);
    std::shared_ptr<Screen> screen;
    try {
        screen = entry.factory(entry.data);
        if (!screen) {
            QN::QNLog::Log(QStringLiteral("ViewNavigator: the factory of %1 made no screen").arg(what),
                           QN::QNLog::ERRORE, kGroup);
            return nullptr;
        }
        // Set here as well as passed to the factory, so the screen has the entry's data even if
        // the factory ignored its argument.
        screen->data_ = entry.data;
        screen->attach(this);
        screen->setVisible(false);
        // Inserted at the transition layer's own index, which moves the layer up by one and keeps
        // it above the screens.
        addChildAt(screen, getChildIndex(transitionLayer_.get()));
        screen->add(returned);
        screen->completeCreation();
        return screen;
    } catch (const std::exception& e) {
        QN::QNLog::Log(QStringLiteral("ViewNavigator: %1 could not be created").arg(what), QN::QNLog::ERRORE, kGroup);
        QN::QNLog::traceException(e, kGroup);
    } catch (...) {
        QN::QNLog::traceException(QStringLiteral("ViewNavigator: %1 could not be created").arg(what), QString(),
                                  kGroup);
    }
    // A screen that failed part way is taken off the display list and loses its link to this
    // navigator.
    if (screen) {
        removeChild(screen.get());
        screen->navigator_ = nullptr;
    }
    return nullptr;
}

void ViewNavigator::show(std::shared_ptr<Screen> screen, const Transition& transition)
{
    // The new screen is already the live one when the old one's deactivate() runs, so activeView()
    // answers the new screen from inside that hook.
    leaving_ = std::move(live_);
    live_ = std::move(screen);
    if (leaving_) guarded(QStringLiteral("deactivating a screen"), [&] { leaving_->deactivate(); });

    QSize pixels;
    if (const platform::Stage* s = stage()) {
        pixels = QSize(s->stageWidth(), s->stageHeight());
    } else {
        const double f = unitsPerPixel();
        // Off the stage the size is worked out from units: 1280 units at 0.5 units per pixel make
        // 2560 pixels.
        pixels = QSize(qRound(Code::Core::ScreenWidth() / f), qRound(Code::Core::ScreenHeight() / f));
    }
    // Taken after deactivate() and before the screens are hidden, so the old screen's picture
    // shows the state its hook left it in.
    auto from = pictureOf(leaving_.get(), pixels);
    auto to = pictureOf(live_.get(), pixels);
    if (leaving_) leaving_->setVisible(false);
    live_->setVisible(false);
    holdInput();
    transition_ = std::make_unique<ScreenTransition>(transition, *transitionLayer_, std::move(from), std::move(to),
                                                     pixels, [this] { finishTransition(); });
    transition_->start();
}

void ViewNavigator::finishTransition()
{
    // Cleared first: while transition_ is set, a push or pop made from the hooks below would be
    // refused.
    transition_.reset();
    releaseInput();
    live_->setVisible(true);
    // Moved into a local, so leaving_ is already empty when the remove() hook runs and the screen
    // lives until this block ends.
    if (auto leaving = std::move(leaving_)) {
        removeChild(leaving.get());
        guarded(QStringLiteral("removing a screen"), [&] { leaving->remove(); });
    }
    // Activation may push or pop again: the navigator is settled by now.
    const auto screen = live_;
    // The local copy keeps the screen alive through its own activate(), which may replace live_ by
    // pushing another screen.
    guarded(QStringLiteral("activating a screen"), [&] { screen->activate(); });
}

void ViewNavigator::listenForBackKey()
{
    // Expires the listeners of an earlier stage, so coming back to a stage does not make one key
    // press pop twice.
    backKeyListening_.expire();
    platform::Stage* s = stage();
    if (!s) return;
    const auto guard = backKeyListening_.weak();
    // Before the screens hear it: during a transition it is ignored.
    s->addEventListener(
        platform::BackKeyEvent::BACK_KEY,
        [this](platform::Event& e) {
            if (!transition_) return;
            e.preventDefault();
            e.stopImmediatePropagation();
        },
        100, guard);
    // After them: the default, unless the top screen took it.
    s->addEventListener(
        platform::BackKeyEvent::BACK_KEY, [this](platform::Event& e) { onBackKey(e); }, -100, guard);
}

void ViewNavigator::onBackKey(platform::Event& e)
{
    // A prevented event means a screen has used the key itself. With a single entry the default is
    // left alone, so the platform's own handling can follow.
    if (e.isDefaultPrevented() || stack_.size() < 2) return;
    e.preventDefault();
    popView();
}

}  // namespace views
