/*
 * Keeps deferred calls, timers and frame listeners on one thread and one millisecond clock.
 * advanceFrames and advanceTime move that clock by hand, while realTick follows elapsed real time;
 * both ways fire the due timers first and then run a frame. Timers sit in two maps, by id and by
 * due time, and an entry of timerOrder_ counts only while timers_ holds the same id with the same
 * due time.
 */
#include "platform/Runtime.h"

#include "platform/Diagnostics.h"

#include <QDateTime>
#include <QTimer>
#include <cmath>

namespace platform {
namespace {
// expired() is also true for a weak_ptr that was never set. Comparing owners with an empty one
// tells the two apart: a guard that once had an owner differs even after that owner is gone.
bool isRealGuard(const std::weak_ptr<const void>& g)
{
    const std::weak_ptr<const void> none;
    return g.owner_before(none) || none.owner_before(g);
}

}  // namespace

Runtime& Runtime::instance()
{
    static Runtime* rt = new Runtime();  // lives for the whole process
    return *rt;
}

Runtime::Runtime() = default;

std::int32_t Runtime::getTimer() const
{
    // A double out of range must not be cast straight to 32 bits, so it passes through 64 and is
    // then cut: 2147483648 ms reads as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(nowMs_))));
}

std::int64_t Runtime::wallClockMs() const
{
    if (isRealClock()) return QDateTime::currentMSecsSinceEpoch();
    return wallBase_ + static_cast<std::int64_t>(std::floor(nowMs_));
}

void Runtime::callLater(std::function<void()> fn, std::weak_ptr<const void> guard)
{
    const bool guarded = isRealGuard(guard);
    queue_.push_back({std::move(fn), std::move(guard), guarded});
}

TimerId Runtime::setTimeout(std::function<void()> fn, double ms, std::weak_ptr<const void> guard)
{
    const TimerId id = ++nextTimerId_;
    const bool guarded = isRealGuard(guard);
    const double due = nowMs_ + std::max(0.0, ms);
    timers_[id] = Timer{id, due, 0, std::move(fn), std::move(guard), guarded};
    timerOrder_.emplace(due, id);
    return id;
}

TimerId Runtime::setInterval(std::function<void()> fn, double ms, std::weak_ptr<const void> guard)
{
    const TimerId id = ++nextTimerId_;
    const bool guarded = isRealGuard(guard);
    // At least 1 ms: 0 marks a one-shot timer, and each repeat must move forward for
    // fireTimersUpTo to end.
    const double interval = std::max(1.0, ms);
    const double due = nowMs_ + interval;
    timers_[id] = Timer{id, due, interval, std::move(fn), std::move(guard), guarded};
    timerOrder_.emplace(due, id);
    return id;
}

void Runtime::clearTimer(TimerId id)
{
    timers_.erase(id);  // its entry in timerOrder_ is skipped when reached
}

bool Runtime::isTimerActive(TimerId id) const { return timers_.count(id) != 0; }

ListenerId Runtime::onEnterFrame(std::function<void()> fn, std::weak_ptr<const void> guard, int priority)
{
    return addEventListener(
        ENTER_FRAME, [fn = std::move(fn)](Event&) { fn(); }, priority, std::move(guard));
}

ListenerId Runtime::onExitFrame(std::function<void()> fn, std::weak_ptr<const void> guard, int priority)
{
    return addEventListener(
        EXIT_FRAME, [fn = std::move(fn)](Event&) { fn(); }, priority, std::move(guard));
}

void Runtime::fireTimersUpTo(double t)
{
    while (!timerOrder_.empty() && timerOrder_.begin()->first <= t) {
        auto [due, id] = *timerOrder_.begin();
        timerOrder_.erase(timerOrder_.begin());
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.dueMs != due) continue;  // cleared or rescheduled
        if (nowMs_ < due) nowMs_ = due;
        Timer& timer = it->second;
        if (timer.guarded && timer.guard.expired()) {
            timers_.erase(it);
            continue;
        }
        // A copy, because the callback may clear its own timer and so destroy the stored function.
        std::function<void()> fn = timer.fn;
        if (timer.intervalMs > 0) {
            // Counted from the due time, so intervals do not drift and late ones are caught up:
            // every 100 ms, due at 100 with t = 350, fires at 100, 200 and 300, then waits for
            // 400. Rescheduling before the call lets the callback clear its own timer.
            timer.dueMs = due + timer.intervalMs;
            timerOrder_.emplace(timer.dueMs, id);
        } else {
            timers_.erase(it);
        }
        runReportingFailures(QStringLiteral("Timer"), fn);
    }
}

void Runtime::runFrame()
{
    ++frames_;
    std::vector<Deferred> due;
    due.swap(queue_);
    for (auto& call : due) {
        if (call.guarded && call.guard.expired()) continue;
        runReportingFailures(QStringLiteral("Deferred call"), call.fn);
    }
    Event enter(ENTER_FRAME);
    dispatchEvent(enter);
    Event exit(EXIT_FRAME);
    dispatchEvent(exit);
}

void Runtime::advanceFrames(int n)
{
    for (int i = 0; i < n; ++i) {
        const double t = nextFrameMs_;
        fireTimersUpTo(t);
        nowMs_ = t;
        nextFrameMs_ = t + kFrameIntervalMs;
        runFrame();
    }
}

void Runtime::advanceTime(double ms)
{
    // From 0, 40 ms runs frames at about 16.7 and 33.3, then the timers up to 40; the next frame
    // stays due at 50.
    const double target = nowMs_ + std::max(0.0, ms);
    while (nextFrameMs_ <= target) advanceFrames(1);
    fireTimersUpTo(target);
    nowMs_ = target;
}

int Runtime::runUntilIdle(int maxFrames)
{
    int n = 0;
    while (!queue_.empty() && n < maxFrames) {
        advanceFrames(1);
        ++n;
    }
    return n;
}

void Runtime::startRealClock()
{
    if (realTimer_) return;
    realOffsetMs_ = nowMs_;
    realElapsed_.start();
    realTimer_ = new QTimer();
    realTimer_->setTimerType(Qt::PreciseTimer);
    realTimer_->setInterval(static_cast<int>(kFrameIntervalMs));
    QObject::connect(realTimer_, &QTimer::timeout, [this] { realTick(); });
    realTimer_->start();
}

void Runtime::stopRealClock()
{
    delete realTimer_;
    realTimer_ = nullptr;
}

void Runtime::realTick()
{
    const double t = realOffsetMs_ + static_cast<double>(realElapsed_.nsecsElapsed()) / 1.0e6;
    fireTimersUpTo(t);
    if (t > nowMs_) nowMs_ = t;
    // A late tick still runs a single frame; missed frames are not made up, unlike missed
    // intervals.
    nextFrameMs_ = nowMs_ + kFrameIntervalMs;
    runFrame();
}

void Runtime::reset()
{
    // nextTimerId_ is not put back, so an id kept from before the reset cannot match a newer
    // timer.
    stopRealClock();
    queue_.clear();
    timers_.clear();
    timerOrder_.clear();
    removeAllEventListeners();
    nowMs_ = 0;
    nextFrameMs_ = kFrameIntervalMs;
    frames_ = 0;
    wallBase_ = kDefaultWallBase;
}

}  // namespace platform
