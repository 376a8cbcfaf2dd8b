#include "tprocess.h"

#include "childsetup.h"
#include "eprocess.h"
#include "orphanguard.h"
#include "processgroup.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The system's error number for a program that cannot be started, found before the start
// since QProcess only reports a text.
int StartErrorNumber(const QString& executable) {
#ifdef Q_OS_UNIX
    const QString path = executable.contains(QLatin1Char('/'))
                             ? executable
                             : QStandardPaths::findExecutable(executable);
    if (path.isEmpty())
        return ENOENT;
    if (::access(QFile::encodeName(path).constData(), X_OK) != 0)
        return errno;
    if (QFileInfo(path).isDir())
        return EACCES;
    return ENOEXEC;
#else
    return QFileInfo::exists(executable) ? ERROR_BAD_EXE_FORMAT : ERROR_FILE_NOT_FOUND;
#endif
}

} // namespace

TProcess::TProcess(QObject* owner)
    : QObject(owner) {
    connect(&m_process, &QProcess::readyRead, this, &TProcess::outputReady);
    connect(&m_process, &QProcess::finished, this, &TProcess::finished);
}

void TProcess::execute() {
    if (m_executable.isEmpty())
        throw EProcess("Cannot execute empty command-line");

    m_process.setProgram(m_executable);
    m_process.setArguments(m_parameters);
    m_process.setWorkingDirectory(m_workingDirectory);
    m_process.setProcessChannelMode(m_options.testFlag(Option::StderrToOutput)
                                        ? QProcess::MergedChannels
                                        : QProcess::SeparateChannels);
    if (!m_options.testFlag(Option::UsePipes))
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
#ifdef Q_OS_WIN
    if (m_showWindow == ShowWindow::Hide) {
        m_process.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NO_WINDOW; });
    }
#endif
    ChildSetup::Apply(m_process);
    m_group = 0;
    m_process.start(QIODevice::ReadWrite);
    if (!m_process.waitForStarted(-1)) {
        const int error = StartErrorNumber(m_executable);
        throw EProcess(tr("Failed to execute %1 : %2").arg(commandLine()).arg(error).toStdString());
    }
    m_group = m_process.processId();
    // Nothing is ever written to the program; it sees the end of its input at once instead of
    // waiting on it for ever.
    m_process.closeWriteChannel();
}

bool TProcess::running() const {
    return m_process.state() != QProcess::NotRunning;
}

qint64 TProcess::numBytesAvailable() const {
    return m_process.bytesAvailable();
}

qint64 TProcess::readOutput(char* buffer, qint64 size) {
    return m_process.read(buffer, size);
}

int TProcess::exitStatus() const {
    if (m_process.exitStatus() == QProcess::NormalExit)
        return m_process.exitCode();
#ifdef Q_OS_UNIX
    return 128 + m_process.exitCode(); // the shell's convention; exitCode() is the signal here
#else
    return m_process.exitCode() != 0 ? m_process.exitCode() : 1;
#endif
}

void TProcess::stop(std::chrono::milliseconds grace) {
    ProcessGroup::Stop(m_process, m_group, grace);
    forgetGroup();
}

void TProcess::terminateGroup() {
    ProcessGroup::Terminate(m_process, m_group);
}

void TProcess::killGroup() {
    ProcessGroup::Kill(m_process, m_group);
}

bool TProcess::groupAlive() const {
    return ProcessGroup::Alive(m_process, m_group);
}

void TProcess::forgetGroup() {
    if (m_group > 0)
        OrphanGuard::Forget(m_group);
    m_group = 0;
}
