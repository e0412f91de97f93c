#pragma once
// The portrait/landscape switch behind `Core::SetScreenOrientation`: one
// pending callback slot, the aspect-ratio request to the stage, the wait for
// its resize and the recomputed screen size.
//
// A switch that needs no turn runs its callback on the next frame. One that
// needs a turn announces itself, asks the stage and waits for the stage's
// next resize; then it asks once more, takes the new size and runs the
// callback on the next frame. A stage that does not resize within
// `kResizeWaitMs` is logged and the switch completes with the size it has.
#include "Code/CoreScreenMetrics.h"
#include "Code/ScreenHost.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"

#include <QVariantList>
#include <functional>

namespace Code {

class OrientationSwitch {
public:
    using Callback = std::function<void(const QVariantList& params)>;
    static constexpr double kResizeWaitMs = 1000;

    // Connects the switch to the stage, the metrics it keeps up to date and
    // the dispatcher it announces a turn on (start-up, once the metrics are
    // set). A callback left pending from before is scheduled for the next frame.
    void attach(ScreenHost& host, ScreenMetrics& metrics, platform::EventDispatcher& announcer);
    bool isAttached() const { return host_ != nullptr; }
    // True between a request that asked the stage to turn and its completion.
    bool isWaitingForResize() const { return waiting_; }

    void request(bool horizontal, Callback callback, QVariantList params);

    // Drops the pending callback, the wait and the connections.
    void reset();

private:
    void onResize();
    void onResizeWaitExpired();
    void stopWaiting();
    void schedulePendingCallback();

    ScreenHost* host_ = nullptr;
    ScreenMetrics* metrics_ = nullptr;
    platform::EventDispatcher* announcer_ = nullptr;
    Callback callback_;
    QVariantList params_;
    ScreenHost::AspectRatio target_ = ScreenHost::AspectRatio::Portrait;
    bool waiting_ = false;
    platform::ListenerId resizeListener_ = 0;
    platform::TimerId waitTimer_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace Code
