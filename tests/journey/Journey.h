#pragma once
// The user-journey tests' helpers: the real app binary started under a real
// X server with fresh storage and documents folders, driven by real X
// pointer and key events through xdotool, and watched through screenshots
// of its window taken from the test process. Points are given in the app's
// application units (the layout's coordinates); they become device pixels
// by the app's density, and screen pixels through the scale at which the
// window shows the device screen (platform::ScreenFit, as the app itself
// computes it). The screenshots are of the device screen, at its pixels.
//
// Every wait is bounded; a step that does not come about fails with its
// name, and the window as it was then is saved to the test output folder
// (journey-<step>.png) with the app's log beside it.
#include "platform/host/ScreenFit.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace journey {

// True under a real X server (the tests skip themselves elsewhere).
bool realDisplay();

// Colour tests with a tolerance per channel.
bool near(QRgb got, QRgb expected, int tolerance = 40);
bool isWhite(QRgb c);
// The share of two pictures' pixels that differ clearly (1 when their sizes differ).
double differingShare(const QImage& a, const QImage& b, int tolerance = 40);
// How many rows at the foot of a picture are white from edge to edge.
int whiteRowsAtFoot(const QImage& picture);

class App {
public:
    struct Options {
        QSize screen{768, 1024};  // the device screen in portrait, in pixels
        int density = 160;        // the density class: units = pixels x 240 / density
        QStringList arguments;    // more options for the app
        QStringList environment;  // more NAME=VALUE settings for the app
    };

    explicit App(Options options);
    App() : App(Options{}) {}
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts the binary and waits (bounded) for its window to take the
    // device screen's shape and keep its size; then gives the window the
    // keyboard focus, as a window manager would. After quit() it starts the
    // app again on the same storage and documents folders.
    ::testing::AssertionResult start();
    // Closes the window as a window manager's close button does and waits
    // for the app to end; it must end normally.
    ::testing::AssertionResult quit();
    // Reads the window's place and size again (the app turns it when the
    // screen changes orientation); false while it cannot be read. The device
    // screen counts as turned when the window has taken its turned shape; a
    // window of another shape (resized by hand) leaves it as it was.
    bool refreshGeometry();
    bool landscape() const { return landscape_; }
    // The device screen now, in its pixels; the window's inside, in screen
    // pixels; its frame (the window manager's, none without one); and how
    // the window shows the device screen.
    QSize devicePixels() const;
    QSize windowSize() const { return size_; }
    QRect windowRect() const { return QRect(origin_, size_); }
    QMargins frame() const;
    platform::ScreenFit fit() const { return platform::ScreenFit(devicePixels(), size_); }
    // Resizes the window as a user dragging its corner does, and waits
    // (bounded) until it has that size.
    ::testing::AssertionResult resizeWindow(QSize size);

    QString storageDir() const;
    QString documentsDir() const;
    QString picturesDir() const;  // the computer's photo library keeps its pictures here
    QString urlLog() const;       // each URL the app opens, one a line
    // The picture the latest screen transition slid in, as the app wrote it
    // when the transition started (at the device screen's pixels), and how
    // many it has written in all runs: a slide lasts 300 ms, too short to
    // be sure of a screenshot inside it.
    QImage lastTransitionPicture() const;
    int transitionPictureCount() const;
    // What the app wrote on stdout and stderr so far, and in this run only.
    QString log() const;
    QString runLog() const;

    double unitsPerPixel() const { return 240.0 / options_.density; }
    // The screen's size in units.
    QSizeF screenUnits() const;
    // Device pixel of a point in units.
    QPoint toPixel(QPointF units) const;
    // Where a point in units shows on the X screen.
    QPoint toScreen(QPointF units) const;

    // The device screen's picture now, at its pixels (read from the window
    // through its scale when it does not show them one to one).
    QImage grab() const;
    // The window's inside as the X screen shows it, bars included.
    QImage grabWindow() const;
    QRgb pixel(QPointF units) const;
    // The middle of the pixels of `colour` inside `unitsRect` (units), if there
    // are at least `minimum` of them.
    std::optional<QPointF> findColour(const QRectF& unitsRect, QRgb colour, int tolerance = 30, int minimum = 40) const;

    // Lets the app run for `ms` (the test process keeps serving Qt).
    void pause(int ms) const;

    // The window's picture of a rectangle in units.
    QImage grab(const QRectF& unitsRect) const;
    // The middles of the separate patches of `colour` inside `unitsRect`
    // with at least `minimum` pixels each, left to right.
    std::vector<QPointF> findPatches(const QRectF& unitsRect, QRgb colour, int tolerance = 30, int minimum = 20) const;
    // The same for the pixels of `unitsRect` that differ from `before` (a
    // picture of that rectangle taken earlier): what has appeared.
    std::vector<QPointF> changedPatches(const QRectF& unitsRect, const QImage& before, int tolerance = 40,
                                        int minimum = 20) const;

    // Real X input.
    void click(QPointF units);
    void doubleClick(QPointF units);
    // A press held where it is, moves, and the release (for holds and slow drags).
    void press(QPointF units);
    void moveTo(QPointF units);
    void release();
    // Turns the wheel under the pointer by `notches` (up: away from the user).
    void wheel(int notches);
    // A press, moves in `steps` and a release, as a finger swipes.
    void drag(QPointF from, QPointF to, int steps = 12);
    void type(const QString& text);
    // A key by its X name ("Escape" is the back key).
    void key(const QString& name);
    // The URLs the app has opened so far, in order.
    QStringList openedUrls() const;

    // A click, then every screenshot (the device screen) from the release on,
    // taken one after another with no pause, handed to `seen` until it
    // answers true (bounded by `timeoutMs`); on failure as waitFor.
    ::testing::AssertionResult clickAndWatch(QPointF units, const QString& step,
                                             const std::function<bool(const QImage&)>& seen, int timeoutMs = 8000);
    // Polls `ready` every 50 ms (letting Qt and the X server work) for at
    // most `timeoutMs`; on failure the step is named and the window saved.
    ::testing::AssertionResult waitFor(const QString& step, const std::function<bool()>& ready, int timeoutMs = 8000);
    // Saves the device screen and the log as journey-<name>.png / .log (and
    // the window as it shows it, bars included, as journey-<name>-window.png
    // when it does not show it one to one).
    QString saveEvidence(const QString& name) const;

private:
    bool xdotool(const QStringList& args, QString* out = nullptr) const;

    Options options_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    QString window_;          // the X window id
    QPoint origin_;           // the window's top-left on the X screen
    QSize size_;              // the window's size now
    bool landscape_ = false;  // the device screen is turned
    qsizetype logStart_ = 0;  // where this run's lines begin in the log
    int runs_ = 0;            // starts so far
};

}  // namespace journey
