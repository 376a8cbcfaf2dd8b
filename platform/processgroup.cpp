#include "processgroup.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether the child has ended, asked without reaping it (QProcess does that).
bool Ended(pid_t child) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return true; // reaped already
    return info.si_pid == child;
}

} // namespace
#endif

void ProcessGroup::Stop(QProcess& process, std::chrono::milliseconds grace) {
    if (process.state() == QProcess::NotRunning)
        return;
    QDeadlineTimer deadline(grace);
#ifdef Q_OS_UNIX
    const pid_t group = static_cast<pid_t>(process.processId());
    if (group > 0)
        ::kill(-group, SIGTERM);
    // Not QProcess::waitForFinished(deadline): it reads the output while it waits, and never
    // times out while the program keeps printing.
    while (group > 0 && !Ended(group) && !deadline.hasExpired())
        QThread::msleep(10);
    if (group > 0 && Ended(group))
        process.waitForFinished(-1); // only reaps the child
    // The child may be gone while a grandchild that ignores SIGTERM lives on in the group.
    while (group > 0 && ::kill(-group, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    if (group > 0)
        ::kill(-group, SIGKILL);
#else
    process.terminate();
    process.waitForFinished(static_cast<int>(deadline.remainingTime()));
#endif
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
}
