#include "childsetup.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The kernel's default is 64 KiB; a larger pipe costs nothing while it is empty.
constexpr int PipeSize = 1 << 20;

} // namespace

void ChildSetup::Apply(QProcess& process) {
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
#ifdef F_SETPIPE_SZ
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, PipeSize); // a failure keeps the default size
#endif
    });
#else
    Q_UNUSED(process);
#endif
}
