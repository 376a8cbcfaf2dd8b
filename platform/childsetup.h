#pragma once

#include <QtGlobal>

class QProcess;
class QProcessEnvironment;

// Prepares a program's process before it runs. On POSIX systems it leads a process group of its
// own, so that stopping the group also stops the helpers it starts (ffmpeg under yt-dlp); the
// group is known to the OrphanGuard, and on Linux the program is sent SIGTERM when we end, so
// that nothing of it outlives us; its output pipe is enlarged, so that a flood of output reaches
// us in fewer, larger reads. On Windows it starts suspended, without a window, and runs only once
// it is in a job of its own (see ProcessGroup), which its helpers join as they start.
class ChildSetup {
public:
    // Call before QProcess::start(). `hideWindow`: the program runs without a window of its own.
    static void Apply(QProcess& process, bool hideWindow);
    // Call once QProcess::start() has started the program: lets it run in its group. Returns the
    // group, as ProcessGroup takes it: the program's process id on POSIX systems, its job on
    // Windows; 0 when the program could not be put into a job, in which case it ends without
    // having run.
    static qint64 Started(QProcess& process);
    // What the program's environment gets besides ours: on Windows, UTF-8 from Python programs
    // (yt-dlp), which would write the ANSI code page into a pipe and garble every other title.
    static QProcessEnvironment Environment();

#ifdef QUORVANE_TEST_HOOKS
    // For tests: plays a set-up that fails (on POSIX systems a parent that ended before the
    // child's set-up; on Windows a job that does not take the program).
    static void SetFailForTesting(bool fail);
#endif
};
