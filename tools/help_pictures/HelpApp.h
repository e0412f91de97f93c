#pragma once
// The real app, headless, for the help pictures: the app's start-up wiring,
// its navigator with every screen it registers and the editor screen first,
// on an offscreen stage of a 768 x 1024-unit tablet drawn at twice the
// pixels, on the manual clock, with fresh storage, documents and Pictures
// folders (so the sample scenes install as on a first start). Input goes in
// through the stage as a finger would (the mouse), never by calling the
// screens' handlers; points are in application units.
#include "support/InputInjector.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace Code {
class Core;
class StageScreenHost;
}  // namespace Code
namespace platform {
class DisplayObject;
class Group;
class Stage;
}  // namespace platform
namespace views {
class Screen;
class ViewNavigator;
}  // namespace views

namespace helppictures {

class HelpApp {
public:
    static constexpr int kPixelsWide = 1536, kPixelsHigh = 2048, kDensity = 480;  // 768 x 1024 units

    HelpApp();
    ~HelpApp();
    HelpApp(const HelpApp&) = delete;
    HelpApp& operator=(const HelpApp&) = delete;

    // Starts the app as it starts on a computer and lets the splash go.
    void start();

    // The clock: frames, milliseconds, and waiting until the catalogue's
    // listings, background work and screen transitions have settled.
    void frames(int n);
    void wait(double ms);
    void settle();
    // Frames until `ready` holds (bounded); false when it never does.
    bool waitUntil(const std::function<bool()>& ready, int maxFrames = 300);

    // Input, in application units.
    void tap(QPointF p);
    void doubleTap(QPointF p);
    void press(QPointF p);
    void move(QPointF p);
    void release(QPointF p);
    void drag(QPointF from, QPointF to, int steps = 12);
    void wheel(QPointF p, int delta);
    void backKey();
    // Taps the middle of a node (its stage bounds).
    void tap(const platform::DisplayObject& node);

    // Where a node lies, in application units of the screen.
    QRectF rectOf(const platform::DisplayObject& node) const;
    // The box a group shows its content in (a scroller's viewport), in units.
    QRectF viewportOf(const platform::Group& group) const;
    QSizeF screenUnits() const;
    // A stage point (pixels) in application units.
    QPointF toUnits(QPointF stagePixels) const;
    // The screen as the window shows it now, at the stage's pixels.
    QImage screenshot() const;

    views::ViewNavigator& navigator() const { return *navigator_; }
    std::shared_ptr<views::Screen> activeScreen() const;
    template <class S>
    std::shared_ptr<S> screen() const
    {
        return std::dynamic_pointer_cast<S>(activeScreen());
    }
    platform::Stage& stage() const { return *stage_; }

private:
    QPointF toPixels(QPointF units) const;

    QTemporaryDir home_;
    std::shared_ptr<platform::Stage> stage_;
    std::unique_ptr<Code::StageScreenHost> host_;
    std::shared_ptr<views::ViewNavigator> navigator_;
    std::unique_ptr<Code::Core> core_;
    std::unique_ptr<platform::InputInjector> finger_;
    QStringList sampleTimeFailures_;  // what the start could not do to fix the gallery's order
};

}  // namespace helppictures
