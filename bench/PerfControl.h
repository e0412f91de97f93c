#pragma once
// Profiles of the timed part alone. With VORLANI_PERF_CONTROL=CTL,ACK (the
// two fifos of `perf record --control=fifo:CTL,ACK --delay=-1`, which starts
// with its events off), a PerfWindow turns perf's sampling on for its
// lifetime and waits for perf to acknowledge each switch. Without the
// variable it does nothing.
namespace bench {

class PerfWindow {
public:
    PerfWindow();
    ~PerfWindow();
    PerfWindow(const PerfWindow&) = delete;
    PerfWindow& operator=(const PerfWindow&) = delete;
};

}  // namespace bench
