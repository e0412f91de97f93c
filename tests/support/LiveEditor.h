#pragma once
// The app itself, in this process, on an offscreen window: the app's own
// wiring (Components::AppStartup: the real catalogue with its sample scenes, the
// real screens and menus, the scene with its puppets and balloons), a
// HostWindow showing the stage, and frames on the manual clock. Every frame
// whose display changed is painted into the window's backing store as the
// real event loop paints it, so the picture the window presents can be read
// back after any step.
//
// Input goes to the window as Qt's events, exactly as the system delivers
// them to the real window: mouse presses, moves, releases and double clicks
// in window pixels, keys to the focused text widget, Escape for the back key.
// Time passes between events on the manual clock.
//
// Storage, documents and Pictures folders are the caller's, so a second
// LiveEditor on the same folders is the app started again. What it changes
// for the whole process (the device profile, the default ease, the native
// extension, the run-wide state of the app's classes) is put back when it
// goes, so the tests after it see the process as it was.
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"
#include "platform/Lifetime.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace Code {
class Core;
class Scena;
class StageScreenHost;
}  // namespace Code
namespace views {
class ViewNavigator;
class Screen;
}  // namespace views

namespace testsupport {

class LiveEditor {
public:
    struct Options {
        QSize screen{768, 1024};  // device pixels, portrait
        int density = 160;
        QString folder;  // holds storage/, documents/ and pictures/
    };

    explicit LiveEditor(const Options& options);
    ~LiveEditor();
    LiveEditor(const LiveEditor&) = delete;
    LiveEditor& operator=(const LiveEditor&) = delete;

    // Whether start-up reached the editor screen with its scene and catalogue.
    bool started() const { return started_; }

    Code::Scena& scena() const;
    platform::Stage& stage() const { return *stage_; }
    platform::HostWindow& window() const { return *window_; }
    views::ViewNavigator& navigator() const { return *navigator_; }
    std::shared_ptr<views::Screen> activeScreen() const;
    const Options& options() const { return options_; }

    // Input, in stage pixels (the window's pixels: one to one).
    void press(QPointF p);
    void move(QPointF p);
    void release(QPointF p);
    void click(QPointF p, double holdMs = 50);
    void doubleClick(QPointF p);
    // Press at `from`, `steps` moves `stepMs` apart to `to`, release.
    void drag(QPointF from, QPointF to, int steps = 8, double stepMs = 16);
    // Press, `frames` frames held without moving, release.
    void hold(QPointF p, int frames);
    // Characters typed into the focused native text widget (false: none has focus).
    bool type(const QString& text);
    bool key(int qtKey, const QString& text = {});
    void backKey();

    // The manual clock.
    void wait(double ms);
    void frames(int n = 1);
    // Frames until no screen transition runs, no scene is loading, no message
    // box or menu is on its way and the display has stopped changing (at most
    // `maxFrames`); false when it never settled.
    bool settle(int maxFrames = 600);

    // The picture the window presents now (its backing store), after painting
    // what is pending.
    QImage presentedFrame();
    // Native widgets over the stage (the text window's editor), in window pixels.
    std::vector<QRect> nativeWidgetAreas() const;

private:
    void sendMouse(int type, QPointF p, bool buttonDown);
    void paintPending();
    void showOneToOne();

    // The process as it was before (restored by the destructor).
    struct Saved;
    std::unique_ptr<Saved> saved_;
    Options options_;
    std::shared_ptr<platform::Stage> stage_;
    std::unique_ptr<Code::StageScreenHost> host_;
    std::unique_ptr<platform::HostWindow> window_;
    std::unique_ptr<Code::Core> core_;
    std::shared_ptr<views::ViewNavigator> navigator_;
    bool started_ = false;
    bool buttonDown_ = false;
    double lastPressMs_ = -1e9;
    QPointF lastPressAt_;
    platform::Lifetime lifetime_;
};

}  // namespace testsupport
