#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Small helpers for tests that start real programs. What depends on the system is in
// processprobe_posix.cpp and processprobe_win.cpp.
namespace ProcessProbe {

// Whether a process exists and has not yet died (a zombie counts as dead). A killed process
// dies a moment after the signal is sent, so tests ask with QTRY_VERIFY.
bool Alive(qint64 pid);
// Ends the process as `how` says: by that signal on POSIX systems; on Windows with
// TerminateProcess and that status.
void End(qint64 pid, int how);
// A program the process starts leaves no core file when it crashes (a POSIX system's).
void LeaveNoCoreFile(QProcess& process);

// The system's error number for a start of a file that is there but is not a program that can
// be run (EACCES for a file that may not be run; ERROR_BAD_EXE_FORMAT on Windows).
int NotExecutableError();

// What the group and others may do with the file, as the system decides it (on Windows from the
// file's access control list).
QFileDevice::Permissions OthersPermissions(const QString& path);
// Whether OthersPermissions() can tell: not under Wine, where Qt reads every right for everyone
// from any file's access control list (Wine's GetEffectiveRightsFromAcl does not evaluate it), so
// a file made for its owner alone looks open to all. Tests expect that failure there.
bool OthersPermissionsKnown();

// Whether this process holds the file open (Linux: one of its descriptors names it; Windows: the
// file cannot be opened for this process alone).
bool HeldOpen(const QString& path);

// The exit status a program ended by a stop (see ProcessGroup) has: on POSIX systems 128 + the
// signal, SIGTERM when the request to terminate ended it, SIGKILL when the kill did; on Windows a
// stop ends the job at once, with ERROR_PROCESS_ABORTED, whichever way.
int TerminatedStatus();
int KilledStatus();
// Whether a stop asks first and waits a grace period before it kills (POSIX systems).
bool StopAllowsGrace();

// Ways the fake program (fakeproc.cpp) ends abnormally here, and the status the runner reports
// for each: by a signal on POSIX systems, by an exception's code on Windows.
struct AbnormalEnd {
    const char* name;
    QString step;
    int status;
};
QList<AbnormalEnd> AbnormalEnds();

// Reads a pid a program wrote, waiting up to a few seconds for the file.
inline qint64 ReadPid(const QString& path) {
    for (int i = 0; i < 500; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.endsWith('\n'))
                return text.trimmed().toLongLong();
        }
        QThread::msleep(10);
    }
    return -1;
}

// Ends the test program with a message when the scope it lives in takes longer than the time
// given: for code that must never block, whose fault would otherwise be a test that never ends.
class MustReturnWithin {
public:
    MustReturnWithin(std::chrono::seconds limit, const char* what)
        : m_watch([this, limit, what] {
            std::unique_lock lock(m_mutex);
            if (!m_returned.wait_for(lock, limit, [this] { return m_done; })) {
                std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", what,
                             static_cast<long long>(limit.count()));
                std::_Exit(1);
            }
        }) {}
    ~MustReturnWithin() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_returned.notify_one();
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_returned;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace ProcessProbe
