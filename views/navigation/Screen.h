#pragma once
// The base of every screen the view navigator shows. A screen fills the
// stage; its own coordinates are application units from the top-left
// corner (scale 1 / units per pixel). It paints its background colour under
// its children, owns the message boxes laid over it and hears the back key
// (a cancelable notice dispatched on itself: preventing its default keeps
// the navigator from popping).
//
// Life of a screen, told by its hooks and by the same notices dispatched on
// it afterwards:
//   made by its factory with the data it was pushed with (`data()`);
//   added:    onAdded(returned) with the object the screen above handed back
//             when it closed (none for a push, or when it returned none);
//   laid out: layoutScreen(size), and again after every stage resize;
//   created:  onCreationComplete();
//   active:   onActivate(), once the transition that shows it has ended;
//   leaving:  onDeactivate(), when another screen starts to cover it or it
//             is popped;
//   removed:  onRemoved(), when the transition has ended; the navigator then
//             lets go of it.
// Only the top screen exists: the one below a pushed screen is removed and
// made again from its factory when the top pops.
#include "Components/MessageBoxOwner.h"
#include "platform/Lifetime.h"
#include "views/navigation/ScreenData.h"

#include <QRgb>
#include <optional>

namespace views {

class ViewNavigator;

class Screen : public Components::MessageBoxOwner {
public:
    static inline const QString ADDED = QStringLiteral("viewAdded");
    static inline const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
    static inline const QString VIEW_ACTIVATE = QStringLiteral("viewActivate");
    static inline const QString VIEW_DEACTIVATE = QStringLiteral("viewDeactivate");
    static inline const QString REMOVED = QStringLiteral("viewRemoved");

    explicit Screen(ScreenData data = {});
    ~Screen() override;

    const ScreenData& data() const { return data_; }
    ScreenData& data() { return data_; }
    ViewNavigator* navigator() const { return navigator_; }
    bool isCreationComplete() const { return creationComplete_; }
    bool isActive() const { return active_; }

    // What the screen hands back when popped: the result it set, or none.
    virtual std::optional<ScreenData> createReturnObject() { return result_; }
    void setResult(std::optional<ScreenData> result) { result_ = std::move(result); }
    const std::optional<ScreenData>& result() const { return result_; }

    QRgb backgroundColour() const { return background_; }
    void setBackgroundColour(QRgb colour);
    // The screen's size in application units: the stage's, or Core's screen
    // size while off stage.
    QSizeF screenSize() const;
    QSizeF boxArea() const override { return screenSize(); }

protected:
    virtual void onAdded(const std::optional<ScreenData>& returned) { (void)returned; }
    virtual void layoutScreen(const QSizeF& size) { (void)size; }
    virtual void onCreationComplete() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onRemoved() {}

private:
    friend class ViewNavigator;
    // The navigator's steps; each runs the hook, then sends the notice.
    void attach(ViewNavigator* navigator);
    void add(const std::optional<ScreenData>& returned);
    void completeCreation();
    void activate();
    void deactivate();
    void remove();
    void relayout();
    void drawBackground();
    void notify(const QString& type);

    ScreenData data_;
    std::optional<ScreenData> result_;
    ViewNavigator* navigator_ = nullptr;
    QRgb background_ = 0xFFFFFF;
    bool laidOut_ = false;  // layoutScreen runs from creation on
    bool creationComplete_ = false;
    bool active_ = false;
    platform::Lifetime resizeListening_;
    platform::Lifetime lifetime_;
};

using ScreenPtr = std::shared_ptr<Screen>;

}  // namespace views
