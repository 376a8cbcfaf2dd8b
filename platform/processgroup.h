#pragma once

#include <QtGlobal>

#include <chrono>

class QProcess;

// Stops a child with the whole of its group (see ChildSetup), so that helpers the child started
// (ffmpeg under yt-dlp) end with it. `group` is what ChildSetup::Started() gave: on POSIX systems
// the child's process id, which names the process group it leads (QProcess forgets the id once
// the child has ended, while the group may live on); on Windows the child's job. A windowless
// console program on Windows has nothing that would receive a request to terminate, so there the
// request ends the job at once, as the kill does, and the programs end with the status
// ERROR_PROCESS_ABORTED. With a group of 0 (a job that could not be made) only the child is
// stopped.
class ProcessGroup {
public:
    // How long a killed group may take to go before it counts as stuck (in the kernel, such as
    // on a hung network folder), which no one can wait for.
    static constexpr std::chrono::milliseconds KillWait{2000};

    // Asks the group to terminate, waits up to `grace` for it to go, then kills what is left and
    // waits up to KillWait more. Blocks, for a bounded time: for the end of the program or of a
    // run that cannot wait for the event loop. Returns whether the group is gone and the child
    // reaped; a group that is not is stuck.
    static bool Stop(QProcess& process, qint64 group, std::chrono::milliseconds grace);

    // The pieces of a stop that does not block: the request to terminate, the kill, and whether
    // anything of the group that has not ended is still there (the child included, until it is
    // reaped).
    static void Terminate(QProcess& process, qint64 group);
    static void Kill(QProcess& process, qint64 group);
    static bool Alive(const QProcess& process, qint64 group);

#ifdef QUORVANE_TEST_HOOKS
    // For tests: plays groups stuck in the kernel (a program writing to a hung network folder),
    // which no signal reaches and which never go.
    static void SetStuckForTesting(bool stuck);
#endif
};
