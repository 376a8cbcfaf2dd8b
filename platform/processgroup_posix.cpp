#include "processgroup.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool s_stuck = false; // SetStuckForTesting()

// Whether the child has ended, asked without reaping it (QProcess does that).
bool Ended(pid_t child) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return true; // reaped already
    return info.si_pid == child;
}

// Whether a process of the group has not ended, from /proc: a zombie has ended, though it stays a
// member until its parent reaps it, which a container's first process may never do. Where there
// is no /proc, any member counts.
bool LiveMember(pid_t group) {
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return true;
    bool live = false;
    while (const dirent* entry = ::readdir(processes)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        char path[sizeof(dirent::d_name) + 16];
        std::snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        FILE* file = std::fopen(path, "re");
        if (!file)
            continue; // gone meanwhile
        char stat[512];
        const size_t length = std::fread(stat, 1, sizeof stat - 1, file);
        std::fclose(file);
        stat[length] = '\0';
        // "PID (NAME) STATE PPID PGRP ...": the name may hold anything, so read after its end.
        const char* end = std::strrchr(stat, ')');
        char state = 0;
        long parent = 0;
        long memberOf = 0;
        if (end && std::sscanf(end + 1, " %c %ld %ld", &state, &parent, &memberOf) == 3 &&
            memberOf == group && state != 'Z' && state != 'X') {
            live = true;
            break;
        }
    }
    ::closedir(processes);
    return live;
}

bool GroupAlive(pid_t group) {
    if (group <= 0)
        return false;
    if (s_stuck)
        return true;
    if (::kill(-group, 0) != 0 && errno != EPERM)
        return false;
    return LiveMember(group);
}

void Signal(qint64 group, int signal) {
    if (group > 0 && !s_stuck)
        ::kill(-static_cast<pid_t>(group), signal);
}

// Waits until the child has ended and been reaped and the rest of the group is gone, or until
// the deadline.
void WaitForGroup(QProcess& process, pid_t leader, const QDeadlineTimer& deadline) {
    // Not QProcess::waitForFinished(deadline): it reads the output while it waits, and never
    // times out while the program keeps printing.
    while (process.state() != QProcess::NotRunning && !Ended(leader) && !deadline.hasExpired())
        QThread::msleep(10);
    if (process.state() != QProcess::NotRunning && Ended(leader))
        process.waitForFinished(-1); // only reaps the child, which has ended
    // The child may be gone while a grandchild that ignores SIGTERM lives on in the group.
    while (GroupAlive(leader) && !deadline.hasExpired())
        QThread::msleep(20);
}

} // namespace

bool ProcessGroup::Stop(QProcess& process, qint64 group, std::chrono::milliseconds grace) {
    if (!Alive(process, group))
        return true;
    const auto leader = static_cast<pid_t>(group);
    Terminate(process, group);
    WaitForGroup(process, leader, QDeadlineTimer(grace));
    if (!Alive(process, group))
        return true;
    Kill(process, group);
    WaitForGroup(process, leader, QDeadlineTimer(KillWait));
    return !Alive(process, group);
}

void ProcessGroup::Terminate(QProcess& process, qint64 group) {
    Q_UNUSED(process);
    Signal(group, SIGTERM);
}

void ProcessGroup::Kill(QProcess& process, qint64 group) {
    Q_UNUSED(process);
    Signal(group, SIGKILL);
}

bool ProcessGroup::Alive(const QProcess& process, qint64 group) {
    return process.state() != QProcess::NotRunning || GroupAlive(static_cast<pid_t>(group));
}

#ifdef QUORVANE_TEST_HOOKS
void ProcessGroup::SetStuckForTesting(bool stuck) {
    s_stuck = stuck;
}
#endif
