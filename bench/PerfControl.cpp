/*
 * Opens the two fifos named by the environment once per process, then writes a command and blocks
 * for the reply at each end of a window's life.
 */
#include "PerfControl.h"

#include <fcntl.h>
#include <unistd.h>
#include <QByteArray>
#include <QList>
#include <cstring>

namespace bench {

namespace {

struct Fifos {
    int control = -1, ack = -1;
    Fifos()
    {
        const QList<QByteArray> paths = qgetenv("VORLANI_PERF_CONTROL").split(',');
        if (paths.size() != 2) return;
        control = ::open(paths[0].constData(), O_WRONLY | O_CLOEXEC);
        ack = ::open(paths[1].constData(), O_RDONLY | O_CLOEXEC);
    }
    void send(const char* command) const
    {
        // A descriptor stays -1 when the variable is unset, does not hold exactly two entries or
        // an open failed, so this returns without blocking.
        if (control < 0 || ack < 0) return;
        if (::write(control, command, std::strlen(command)) < 0) return;
        char reply[8];
        [[maybe_unused]] const auto n = ::read(ack, reply, sizeof reply);  // "ack\n"
    }
};

const Fifos& fifos()
{
    static const Fifos f;
    return f;
}

}  // namespace

PerfWindow::PerfWindow() { fifos().send("enable\n"); }
PerfWindow::~PerfWindow() { fifos().send("disable\n"); }

}  // namespace bench
