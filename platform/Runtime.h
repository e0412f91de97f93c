#pragma once
// The one-thread runtime: a frame clock, the next-frame call queue, timers and
// the app's running millisecond clock, all on one time line.
//
// Order of work inside one frame:
//   1. the clock moves to the frame's time; timers due by then fire, in due order;
//   2. the calls deferred before this frame began run, in the order deferred
//      (a call deferred while they run waits for the next frame);
//   3. "enterFrame" listeners run (tweens and hold-to-repeat buttons among them),
//      whether or not their owners are on the stage;
//   4. "exitFrame" listeners run (the host window paints here when something changed).
//
// In the app, `startRealClock()` drives frames at 60 per second from a Qt
// timer. In tests the clock is manual: `advanceFrames` and `advanceTime` move
// it with no real waiting.
#include "platform/EventDispatcher.h"

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

using TimerId = std::uint64_t;

class Runtime : public EventDispatcher {
public:
    static constexpr double kFrameRate = 60.0;
    static constexpr double kFrameIntervalMs = 1000.0 / kFrameRate;
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    static inline const QString EXIT_FRAME = QStringLiteral("exitFrame");

    static Runtime& instance();

    // Clock ------------------------------------------------------------
    // Milliseconds since the runtime started (fractional in manual mode).
    double nowMs() const { return nowMs_; }
    // The running millisecond clock as the Parts read it: whole milliseconds,
    // wrapping as a 32-bit int.
    std::int32_t getTimer() const;
    // Wall clock, milliseconds since 1970. In manual mode it is a fixed base
    // plus the runtime clock, so tests are repeatable; `reset` puts the base
    // back to 2026-01-01T00:00:00Z.
    std::int64_t wallClockMs() const;
    void setWallClockBase(std::int64_t epochMs) { wallBase_ = epochMs; }
    std::uint64_t frameCount() const { return frames_; }

    // Deferred calls ---------------------------------------------------
    // Runs `fn` once on the next frame, never inside the call that deferred it.
    void callLater(std::function<void()> fn, std::weak_ptr<const void> guard = {});
    std::size_t pendingCallCount() const { return queue_.size(); }

    // Timers -----------------------------------------------------------
    TimerId setTimeout(std::function<void()> fn, double ms, std::weak_ptr<const void> guard = {});
    TimerId setInterval(std::function<void()> fn, double ms, std::weak_ptr<const void> guard = {});
    void clearTimer(TimerId id);
    bool isTimerActive(TimerId id) const;

    // Frame listeners --------------------------------------------------
    ListenerId onEnterFrame(std::function<void()> fn, std::weak_ptr<const void> guard = {}, int priority = 0);
    ListenerId onExitFrame(std::function<void()> fn, std::weak_ptr<const void> guard = {}, int priority = 0);

    // Driving ----------------------------------------------------------
    // Manual mode (tests, tools): runs n frames, moving the clock one frame
    // interval before each.
    void advanceFrames(int n = 1);
    // Manual mode: moves the clock by `ms`, running every frame and timer that
    // falls inside, in time order; the clock ends exactly `ms` later.
    void advanceTime(double ms);
    // Runs frames until no deferred call is pending (at most `maxFrames`);
    // returns the number of frames run.
    int runUntilIdle(int maxFrames = 600);

    // App mode: frames from a Qt timer at the frame rate, clock = real time.
    void startRealClock();
    void stopRealClock();
    bool isRealClock() const { return realTimer_ != nullptr; }

    // Tests: forget every pending call, timer and frame listener and put the
    // clock back to zero (manual mode).
    void reset();

private:
    Runtime();
    struct Timer {
        TimerId id;
        double dueMs;
        double intervalMs;  // 0 for one-shot
        std::function<void()> fn;
        std::weak_ptr<const void> guard;
        bool guarded;
    };
    struct Deferred {
        std::function<void()> fn;
        std::weak_ptr<const void> guard;
        bool guarded;
    };

    void runFrame();
    void fireTimersUpTo(double t);
    void realTick();

    double nowMs_ = 0;
    double nextFrameMs_ = kFrameIntervalMs;
    std::uint64_t frames_ = 0;
    static constexpr std::int64_t kDefaultWallBase = 1767225600000;  // 2026-01-01T00:00:00Z
    std::int64_t wallBase_ = kDefaultWallBase;
    std::vector<Deferred> queue_;
    std::multimap<double, TimerId> timerOrder_;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimerId_ = 0;
    QTimer* realTimer_ = nullptr;
    QElapsedTimer realElapsed_;
    double realOffsetMs_ = 0;
};

}  // namespace platform
