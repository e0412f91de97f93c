#pragma once
// Work that must not hold up a frame (encoding or decoding a screen-sized
// picture, writing its file) runs on a worker thread. What it found comes
// back to the app thread as a queued Qt call and then waits for the
// runtime's next frame, so a report never arrives inside the call that
// started the work, nor between the parts of a frame.
//
// The work itself touches nothing of the app's: no display list, no runtime,
// no log (none of them is thread-safe). It returns the step that reports,
// which runs on the app thread and may do all of that.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class BackgroundWork {
public:
    using AppThreadStep = std::function<void()>;
    using Work = std::function<AppThreadStep()>;

    // Runs `work` on a worker; the step it returns runs on the app thread on
    // a later frame, unless `guard` has expired by then. A work that throws is
    // reported and gives `onThrow(reason)` in place of its step.
    static void start(Work work, std::function<void(const QString& reason)> onThrow,
                      std::weak_ptr<const void> guard = {});

    // Blocks until every started work has finished on its worker; its step
    // may still wait in the app thread's event queue. For tests, tools and
    // benchmarks, which then deliver the steps by processing posted events.
    static void waitForWorkers();
};

}  // namespace platform
