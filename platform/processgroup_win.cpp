#include "processgroup.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <windows.h>

namespace {

bool s_stuck = false; // SetStuckForTesting()

HANDLE Job(qint64 group) {
    return reinterpret_cast<HANDLE>(group);
}

// Whether a process of the job has not ended.
bool JobActive(qint64 group) {
    if (group == 0)
        return false;
    if (s_stuck)
        return true;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (!::QueryInformationJobObject(Job(group), JobObjectBasicAccountingInformation, &accounting,
                                     sizeof accounting, nullptr))
        return false;
    return accounting.ActiveProcesses > 0;
}

void End(QProcess& process, qint64 group) {
    if (group == 0)
        process.kill();
    else if (!s_stuck)
        ::TerminateJobObject(Job(group), ERROR_PROCESS_ABORTED);
}

} // namespace

bool ProcessGroup::Stop(QProcess& process, qint64 group, std::chrono::milliseconds grace) {
    Q_UNUSED(grace); // nothing would take the request (see above)
    if (!Alive(process, group))
        return true;
    End(process, group);
    const QDeadlineTimer deadline(KillWait);
    // The child has ended once it is killed; waiting for it only reaps it and reads its output.
    process.waitForFinished(static_cast<int>(KillWait.count()));
    while (Alive(process, group) && !deadline.hasExpired())
        QThread::msleep(20);
    return !Alive(process, group);
}

void ProcessGroup::Terminate(QProcess& process, qint64 group) {
    End(process, group);
}

void ProcessGroup::Kill(QProcess& process, qint64 group) {
    End(process, group);
}

bool ProcessGroup::Alive(const QProcess& process, qint64 group) {
    return process.state() != QProcess::NotRunning || JobActive(group);
}

#ifdef QUORVANE_TEST_HOOKS
void ProcessGroup::SetStuckForTesting(bool stuck) {
    s_stuck = stuck;
}
#endif
