#include "tprocess.h"

#include "childsetup.h"
#include "eprocess.h"
#include "lingeringprocesses.h"
#include "orphanguard.h"
#include "processgroup.h"
#include "processstatus.h"

#include <QDir>
#include <QProcessEnvironment>

TProcess::TProcess(QObject* owner)
    : QObject(owner) {
    NewProcess();
}

TProcess::~TProcess() {
    // What the program does while it is stopped is no one's business now.
    blockSignals(true);
    stop(std::chrono::milliseconds(0));
}

void TProcess::NewProcess() {
    m_process = std::make_unique<QProcess>();
    connect(m_process.get(), &QProcess::readyRead, this, &TProcess::outputReady);
    connect(m_process.get(), &QProcess::readyReadStandardError, this, &TProcess::errorsReady);
    connect(m_process.get(), &QProcess::finished, this, &TProcess::finished);
}

void TProcess::execute() {
    if (m_executable.isEmpty())
        throw EProcess("Cannot execute empty command-line");

    m_process->setProgram(m_executable);
    m_process->setArguments(m_parameters);
    m_process->setWorkingDirectory(m_workingDirectory);
    m_process->setProcessChannelMode(m_options.testFlag(Option::StderrToOutput)
                                         ? QProcess::MergedChannels
                                         : QProcess::SeparateChannels);
    if (!m_options.testFlag(Option::UsePipes))
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Our own environment, unless folders go before PATH or the system wants more: taken as it
    // is, it costs no copy.
    QProcessEnvironment environment(QProcessEnvironment::InheritFromParent);
    const QProcessEnvironment additions = ChildSetup::Environment();
    if (!m_searchPath.isEmpty() || !additions.isEmpty() || !m_environment.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(additions);
        environment.insert(m_environment);
    }
    if (!m_searchPath.isEmpty()) {
        const QString path = environment.value(QStringLiteral("PATH"));
        environment.insert(QStringLiteral("PATH"),
                           m_searchPath.join(QDir::listSeparator()) +
                               (path.isEmpty() ? QString() : QDir::listSeparator() + path));
    }
    m_process->setProcessEnvironment(environment);
    ChildSetup::Apply(*m_process, m_showWindow == ShowWindow::Hide);
    m_group = 0;
    m_leftBehind = false;
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1)) {
        const int error = ProcessStatus::StartErrorNumber(m_executable);
        throw EProcess(tr("Failed to execute %1 : %2").arg(commandLine()).arg(error).toStdString());
    }
    m_group = ChildSetup::Started(*m_process);
    // Nothing is ever written to the program; it sees the end of its input at once instead of
    // waiting on it for ever.
    m_process->closeWriteChannel();
}

bool TProcess::running() const {
    return m_leftBehind || m_process->state() != QProcess::NotRunning;
}

qint64 TProcess::numBytesAvailable() const {
    return m_process->bytesAvailable();
}

qint64 TProcess::readOutput(char* buffer, qint64 size) {
    return m_process->read(buffer, size);
}

QByteArray TProcess::readErrors() {
    if (m_process->processChannelMode() != QProcess::SeparateChannels)
        return {};
    return m_process->readAllStandardError();
}

void TProcess::waitForOutput(int msecs) {
    m_process->waitForReadyRead(msecs);
}

QString TProcess::errorString() const {
    return m_process->errorString();
}

bool TProcess::crashed() const {
    return m_process->exitStatus() == QProcess::CrashExit;
}

int TProcess::exitStatus() const {
    return ProcessStatus::ExitStatus(*m_process);
}

void TProcess::stop(std::chrono::milliseconds grace) {
    if (ProcessGroup::Stop(*m_process, m_group, grace))
        forgetGroup();
    else
        leaveGroup();
}

void TProcess::terminateGroup() {
    ProcessGroup::Terminate(*m_process, m_group);
}

void TProcess::killGroup() {
    ProcessGroup::Kill(*m_process, m_group);
}

bool TProcess::groupAlive() const {
    return ProcessGroup::Alive(*m_process, m_group);
}

void TProcess::forgetGroup() {
    if (m_group > 0)
        OrphanGuard::Forget(m_group);
    m_group = 0;
}

void TProcess::leaveGroup() {
    m_process->disconnect(this);
    LingeringProcesses::Keep(std::move(m_process), m_group);
    m_group = 0;
    m_leftBehind = true;
    NewProcess();
}
