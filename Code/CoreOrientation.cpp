/*
 * Carries a portrait or landscape request through to its callback, which runs through callLater
 * and not inside the request. A request that matches the current metrics goes straight to the
 * callback. Any other arms a resize listener and a timer; whichever fires first disarms the other,
 * refreshes the metrics from the stage and releases the callback. The callback and its parameters
 * sit in one slot that survives a request made before attach, and attach then releases them.
 */
#include "Code/CoreOrientation.h"

#include "QN/Util/QNLog.h"

namespace Code {
namespace {
const QString kLogGroup = QStringLiteral("Core");
}

void OrientationSwitch::attach(ScreenHost& host, ScreenMetrics& metrics, platform::EventDispatcher& announcer)
{
    host_ = &host;
    metrics_ = &metrics;
    announcer_ = &announcer;
    schedulePendingCallback();
}

void OrientationSwitch::request(bool horizontal, Callback callback, QVariantList params)
{
    // One slot: a callback replaced here is never called.
    callback_ = std::move(callback);
    params_ = std::move(params);
    if (!isAttached()) {
        QN::QNLog::Log(QStringLiteral("Screen orientation asked before start-up; "
                                      "its callback runs once the screen metrics are set"),
                       QN::QNLog::ALARM, kLogGroup);
        return;
    }
    if (metrics_->isScreenHorizzontal() == horizontal) {
        schedulePendingCallback();
        return;
    }

    StageOrientationEvent changing(StageOrientationEvent::ORIENTATION_CHANGING);
    announcer_->dispatchEvent(changing);

    target_ = horizontal ? ScreenHost::AspectRatio::Landscape : ScreenHost::AspectRatio::Portrait;
    // A second request during a wait reuses the listener but changes the target and restarts the
    // timer, so the full wait counts from the latest request.
    if (!waiting_) {
        waiting_ = true;
        resizeListener_ = host_->addResizeListener([this] { onResize(); }, lifetime_.weak());
    }
    auto& rt = platform::Runtime::instance();
    rt.clearTimer(waitTimer_);
    waitTimer_ = rt.setTimeout([this] { onResizeWaitExpired(); }, kResizeWaitMs, lifetime_.weak());
    // Comes last, so that a resize reported from inside this call already finds the listener and
    // timer armed.
    host_->requestAspectRatio(target_);
}

void OrientationSwitch::onResize()
{
    if (!waiting_) return;
    // Ends the wait before the stage is asked again: a resize set off by the repeated request then
    // finds waiting_ false and is ignored.
    stopWaiting();
    host_->requestAspectRatio(target_);
    metrics_->resizeTo(host_->stagePixels());
    schedulePendingCallback();
}

void OrientationSwitch::onResizeWaitExpired()
{
    if (!waiting_) return;
    QN::QNLog::Log(QStringLiteral("The stage did not resize within %1 ms of the orientation request; "
                                  "going on with its present size")
                       .arg(kResizeWaitMs),
                   QN::QNLog::ALARM, kLogGroup);
    stopWaiting();
    metrics_->resizeTo(host_->stagePixels());
    schedulePendingCallback();
}

void OrientationSwitch::stopWaiting()
{
    waiting_ = false;
    if (host_ && resizeListener_) host_->removeResizeListener(resizeListener_);
    resizeListener_ = 0;
    platform::Runtime::instance().clearTimer(waitTimer_);
    waitTimer_ = 0;
}

void OrientationSwitch::schedulePendingCallback()
{
    if (!callback_) {
        params_.clear();
        return;
    }
    platform::Runtime::instance().callLater(
        [callback = std::move(callback_), params = std::move(params_)] {
            try {
                callback(params);
            } catch (const std::exception& e) {
                QN::QNLog::traceException(e, kLogGroup);
            }
        },
        lifetime_.weak());
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test at the top to be reliable.
    callback_ = nullptr;
    params_.clear();
}

void OrientationSwitch::reset()
{
    // Must come before host_ is cleared, because the resize listener is removed through it.
    stopWaiting();
    lifetime_.expire();
    host_ = nullptr;
    metrics_ = nullptr;
    announcer_ = nullptr;
    callback_ = nullptr;
    params_.clear();
    target_ = ScreenHost::AspectRatio::Portrait;
}

}  // namespace Code
