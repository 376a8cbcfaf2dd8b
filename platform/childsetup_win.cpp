#include "childsetup.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

#include <windows.h>

#include <utility>

namespace {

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

// What a start needs between Apply() and Started(): its job, made first, and the start
// information that creates the process inside it, so that no moment passes in which Quorvane could
// end and leave the process, suspended, outside any job. A child of the QProcess, so that a start
// that fails takes it along.
class StartInJob : public QObject {
public:
    explicit StartInJob(QProcess* process)
        : QObject(process)
        , m_job(NewJob()) {}
    ~StartInJob() override {
        if (m_list)
            ::DeleteProcThreadAttributeList(m_list);
        if (m_job)
            ::CloseHandle(m_job);
    }

    void Prepare(QProcess::CreateProcessArguments* arguments) {
        // QProcess keeps the structure with the main thread's handle while the program runs.
        m_information = arguments->processInformation;
        if (!m_job)
            return; // Started() ends the program
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        m_listMemory.resize(static_cast<qsizetype>(size));
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_listMemory.data());
        if (size == 0 || !::InitializeProcThreadAttributeList(list, 1, 0, &size))
            return;
        m_list = list;
        if (!::UpdateProcThreadAttribute(m_list, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &m_job,
                                         sizeof m_job, nullptr, nullptr))
            return; // an older system: Started() puts it in its job
        m_extended.StartupInfo = *arguments->startupInfo;
        m_extended.StartupInfo.cb = sizeof m_extended;
        m_extended.lpAttributeList = m_list;
        arguments->startupInfo = &m_extended.StartupInfo;
        arguments->flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    const PROCESS_INFORMATION* Information() const { return m_information; }
    HANDLE TakeJob() { return std::exchange(m_job, nullptr); }

private:
    HANDLE m_job;
    QByteArray m_listMemory;
    LPPROC_THREAD_ATTRIBUTE_LIST m_list = nullptr;
    STARTUPINFOEXW m_extended{};
    const PROCESS_INFORMATION* m_information = nullptr;
};

} // namespace

void ChildSetup::Apply(QProcess& process, bool hideWindow) {
    delete process.findChild<StartInJob*>(); // of a start before
    auto* start = new StartInJob(&process);
    // Suspended until it is surely in its job: a helper it started before would be outside.
    process.setCreateProcessArgumentsModifier(
        [start, hideWindow](QProcess::CreateProcessArguments* arguments) {
            arguments->flags |= CREATE_SUSPENDED;
            if (hideWindow)
                arguments->flags |= CREATE_NO_WINDOW;
            start->Prepare(arguments);
        });
}

qint64 ChildSetup::Started(QProcess& process) {
    StartInJob* start = process.findChild<StartInJob*>();
    const PROCESS_INFORMATION* started = start ? start->Information() : nullptr;
    HANDLE job = start ? start->TakeJob() : nullptr;
    process.setCreateProcessArgumentsModifier({}); // it points to what goes now
    delete start;
    if (!started || process.state() != QProcess::Running) {
        if (job)
            ::CloseHandle(job);
        return 0;
    }
    // Born in the job where the system can put it there (Windows 10); else put in it now.
    BOOL inJob = FALSE;
    if (!job || !(::IsProcessInJob(started->hProcess, job, &inJob) &&
                  (inJob || ::AssignProcessToJobObject(job, started->hProcess)))) {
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
