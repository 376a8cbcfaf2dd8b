#include "processgroup.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

void ProcessGroup::Stop(QProcess& process, std::chrono::milliseconds grace) {
    if (process.state() == QProcess::NotRunning)
        return;
    QDeadlineTimer deadline(grace);
#ifdef Q_OS_UNIX
    const pid_t group = static_cast<pid_t>(process.processId());
    if (group > 0)
        ::kill(-group, SIGTERM);
    process.waitForFinished(static_cast<int>(deadline.remainingTime()));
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
