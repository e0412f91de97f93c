#pragma once
// The view navigator: a stack of screens of which only the top one exists.
// Pushing makes the new screen from its factory and, once the transition
// has shown it, removes the screen below (its factory and data stay on the
// stack); popping makes the screen below anew from its factory, hands it
// the popped screen's returned object, and removes the popped one; replacing
// swaps the top for a new screen. See Screen for the notices each receives.
//
// - Transitions play pictures of the two screens (ScreenTransition); input
//   on the stage is held while one runs.
// - While a transition runs, further push, pop and replace requests are
//   refused (false, logged) and the back key is ignored: nothing queues up
//   behind a screen that is still arriving.
// - The back key is offered to the top screen first; unless it prevents the
//   default, the navigator pops with its pop transition. On the first screen
//   nothing happens (on a computer the app stays where it is).
// - A factory that throws, answers none or whose screen fails while it is
//   added or created is logged; the request is refused and the navigator
//   stays as it was.
// The navigator lies on the stage at scale 1 (stage pixels); screens scale
// themselves to application units.
#include "Code/CoreTransitions.h"
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"
#include "views/navigation/ScreenData.h"
#include "views/navigation/ScreenRegistry.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace views {

class Screen;
class ScreenTransition;

class ViewNavigator : public platform::DisplayContainer {
public:
    using Transition = Code::ViewTransition;

    ViewNavigator();
    ~ViewNavigator() override;
    static std::shared_ptr<ViewNavigator> create() { return std::make_shared<ViewNavigator>(); }

    ScreenRegistry& registry() { return registry_; }

    // Transitions used when a request names none (and by the back key).
    void setDefaultPushTransition(const Transition& t) { defaultPush_ = t; }
    void setDefaultPopTransition(const Transition& t) { defaultPop_ = t; }

    // The first screen, without transition; refused once a screen exists.
    bool setFirstView(const QString& name, ScreenData data = {});
    bool pushView(const QString& name, ScreenData data = {}, std::optional<Transition> transition = {});
    bool pushView(ScreenFactory factory, ScreenData data = {}, std::optional<Transition> transition = {},
                  const QString& name = {});
    // The top screen's createReturnObject() goes to the screen below.
    bool popView(std::optional<Transition> transition = {});
    bool replaceView(const QString& name, ScreenData data = {}, std::optional<Transition> transition = {});
    bool replaceView(ScreenFactory factory, ScreenData data = {}, std::optional<Transition> transition = {},
                     const QString& name = {});

    const std::shared_ptr<Screen>& activeView() const { return live_; }
    int length() const { return static_cast<int>(stack_.size()); }
    // The names of the stacked screens, bottom first ("" for unnamed).
    QStringList names() const;
    bool isTransitioning() const { return transition_ != nullptr; }
    // For the benchmarks: the running transition, or null.
    ScreenTransition* runningTransition() const { return transition_.get(); }

private:
    struct Entry {
        QString name;
        ScreenFactory factory;
        ScreenData data;
    };
    bool refusedDuringTransition(const char* request) const;
    ScreenFactory factoryFor(const QString& name) const;
    // A push, or a replace of the top, with the screen the entry makes.
    bool addOnTop(bool replacing, Entry entry, const Transition& transition);
    // Makes, adds and creates a screen; null (logged) on failure.
    std::shared_ptr<Screen> makeScreen(const Entry& entry, const std::optional<ScreenData>& returned);
    void show(std::shared_ptr<Screen> screen, const Transition& transition);
    void finishTransition();
    void holdInput();
    void releaseInput();
    void listenForBackKey();
    void onBackKey(platform::Event& e);

    ScreenRegistry registry_;
    std::vector<Entry> stack_;
    std::shared_ptr<Screen> live_;
    std::shared_ptr<Screen> leaving_;  // the screen a running transition takes away
    std::shared_ptr<platform::DisplayContainer> transitionLayer_;
    std::unique_ptr<ScreenTransition> transition_;
    std::weak_ptr<platform::DisplayObject> heldStage_;  // the stage whose input a transition holds
    Transition defaultPush_;
    Transition defaultPop_;
    platform::Lifetime backKeyListening_;
    platform::Lifetime lifetime_;
};

}  // namespace views
