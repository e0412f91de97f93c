#pragma once
// Runs independent jobs on the platform's worker threads while the calling
// thread works through them too, and returns when all are done. For work
// that must be finished before the caller goes on (pictures a draw needs
// next, bands of one picture), split so that jobs share no mutable state.
#include <functional>

namespace platform {

// Calls job(0) .. job(count - 1), each exactly once, in any order and on any
// of the calling thread and the workers. Jobs must not throw.
void runInParallel(int count, const std::function<void(int)>& job);

// Worker threads available besides the caller (0 on a single core).
int parallelWorkers();

// Starts `job` on one of the workers of runInParallel and returns at once;
// for work that feeds the calling thread (pictures drawn ahead). The job
// must keep what it uses alive itself.
void runOnWorker(std::function<void()> job);

// Returns once the workers have no job queued or running (at exit, and for
// tests of work left behind by a draw that ended early).
void waitForWorkers();

}  // namespace platform
