#include "childsetup.h"

#include "orphanguard.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

// The kernel's default is 64 KiB; a larger pipe costs nothing while it is empty.
constexpr int PipeSize = 1 << 20;

// The exit status of a child whose set-up failed: the shell's for a program that did not run.
constexpr int SetupFailed = 127;

bool s_parentGone = false; // SetFailForTesting()

} // namespace

void ChildSetup::Apply(QProcess& process, bool hideWindow) {
    Q_UNUSED(hideWindow); // a console program opens no window here
    const pid_t parent = s_parentGone ? 0 : ::getpid();
    const int guard = OrphanGuard::AnnounceSocket();
    // Runs in the child between fork and exec: async-signal-safe calls only. A child whose
    // set-up fails ends with _exit: it still has the parent's signal handlers here, so a signal
    // it sent itself might not end it.
    process.setChildProcessModifier([parent, guard] {
        if (::setpgid(0, 0) != 0)
            ::_exit(SetupFailed); // outside a group of its own, no stop would reach its helpers
        OrphanGuard::AnnounceFromChild(guard);
#ifdef Q_OS_LINUX
        // Ends with us even if the watchdog is missing; a parent that ended before this line
        // would never send the signal, so that case is caught by hand.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(SetupFailed);
#else
        Q_UNUSED(parent);
#endif
#ifdef F_SETPIPE_SZ
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, PipeSize); // a failure keeps the default size
#endif
    });
}

qint64 ChildSetup::Started(QProcess& process) {
    return process.processId(); // it leads its group from its first instruction on
}

QProcessEnvironment ChildSetup::Environment() {
    return {};
}

#ifdef QUORVANE_TEST_HOOKS
void ChildSetup::SetFailForTesting(bool fail) {
    s_parentGone = fail;
}
#endif
