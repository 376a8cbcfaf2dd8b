#include "childsetup.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QVariant>

#include <windows.h>

namespace {

// Where the process's start information is kept between Apply() and Started(): QProcess keeps
// the structure it hands the arguments modifier, with the main thread's handle, while the
// program runs.
constexpr char StartInformation[] = "quorvane_startInformation";

// The exit status of a program that could not be put into a job: the shell's for a program that
// did not run, as on POSIX systems.
constexpr UINT SetupFailed = 127;

bool s_fail = false; // SetFailForTesting()

// A job that ends everything in it when its last handle closes, which the system does however we
// end (closed, ended in Task Manager, crashed). The handle is not inheritable, so no program of
// ours holds it open; a program of the job that crashes ends rather than waiting on a dialog.
HANDLE NewJob() {
    if (s_fail)
        return nullptr;
    HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits,
                                   sizeof limits)) {
        ::CloseHandle(job);
        return nullptr;
    }
    return job;
}

} // namespace

void ChildSetup::Apply(QProcess& process, bool hideWindow) {
    // Suspended until it is in its job: a helper it started before would be outside.
    process.setCreateProcessArgumentsModifier(
        [&process, hideWindow](QProcess::CreateProcessArguments* arguments) {
            arguments->flags |= CREATE_SUSPENDED;
            if (hideWindow)
                arguments->flags |= CREATE_NO_WINDOW;
            process.setProperty(StartInformation,
                                QVariant::fromValue<void*>(arguments->processInformation));
        });
}

qint64 ChildSetup::Started(QProcess& process) {
    auto* started =
        static_cast<PROCESS_INFORMATION*>(process.property(StartInformation).value<void*>());
    process.setProperty(StartInformation, QVariant());
    if (!started || process.state() != QProcess::Running)
        return 0;
    HANDLE job = NewJob();
    if (!job || !::AssignProcessToJobObject(job, started->hProcess)) {
        if (job)
            ::CloseHandle(job);
        ::TerminateProcess(started->hProcess, SetupFailed);
        return 0;
    }
    if (::ResumeThread(started->hThread) == static_cast<DWORD>(-1))
        ::TerminateJobObject(job, SetupFailed);
    return reinterpret_cast<qint64>(job);
}

QProcessEnvironment ChildSetup::Environment() {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    environment.insert(QStringLiteral("PYTHONUTF8"), QStringLiteral("1"));
    return environment;
}

#ifdef QUORVANE_TEST_HOOKS
void ChildSetup::SetFailForTesting(bool fail) {
    s_fail = fail;
}
#endif
