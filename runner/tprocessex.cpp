#include "tprocessex.h"

#include "applicationerrors.h"
#include "processgroup.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>

#include <typeinfo>
#include <utility>

#ifdef __GNUG__
#include <cstdlib>
#include <cxxabi.h>
#endif

using namespace std::chrono_literals;

namespace {

// How often a group that is being stopped is looked at.
constexpr auto GroupPollInterval = 20ms;

QString TypeName(const std::exception& error) {
    const char* raw = typeid(error).name();
#ifdef __GNUG__
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : raw);
    std::free(demangled);
    return name;
#else
    QString name = QString::fromLatin1(raw);
    return name.startsWith(QLatin1String("class ")) ? name.mid(6) : name;
#endif
}

bool NeedsLogQuotes(QChar c) {
    static const QString special = QStringLiteral("!#$%&'()*@^{}~`");
    return c == QLatin1Char(' ') || c.unicode() >= 128 || special.contains(c);
}

} // namespace

TProcessEx::TProcessEx(QObject* owner)
    : TProcess(owner) {
    setShowWindow(ShowWindow::Hide);
    m_groupPoll.setInterval(GroupPollInterval);
    connect(&m_groupPoll, &QTimer::timeout, this, &TProcessEx::PollGroup);
    connect(this, &TProcess::outputReady, this, &TProcessEx::HandleOutput);
    connect(this, &TProcess::finished, this, &TProcessEx::HandleFinished);
}

TProcessEx::~TProcessEx() {
    // A run cut short here reports to no one: its handlers may belong to what is being destroyed.
    blockSignals(true);
    m_onChunk = nullptr;
    m_onBytes = nullptr;
    m_onFailure = nullptr;
    m_groupPoll.stop();
    if (RunUnderWay())
        stop(m_stopGrace);
}

QString TProcessEx::FailureText() const {
    QString text;
    for (const QString& line : m_failureLines)
        text += line + QLatin1String("\r\n");
    return text;
}

QString TProcessEx::CommandForLog() const {
    QString command = executable();
    for (const QString& parameter : parameters())
        command += QLatin1Char(' ') + QuoteForLog(parameter);
    return command;
}

QString TProcessEx::QuoteForLog(const QString& text) {
    QString quoted = QStringLiteral("\"");
    bool needed = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            needed = true;
            quoted += QLatin1String("\\\"");
            continue;
        }
        needed = needed || NeedsLogQuotes(c);
        quoted += c;
    }
    if (!needed)
        return text;
    return quoted + QLatin1Char('"');
}

bool TProcessEx::DrainOutput() {
    // A handler that processes events may let the pipe signal again; the outer call reads on.
    if (m_draining)
        return false;
    m_draining = true;
    const auto done = qScopeGuard([this] { m_draining = false; });
    bool readAny = false;
    char buffer[ChunkSize];
    while (numBytesAvailable() > 0) {
        const qint64 count = readOutput(buffer, ChunkSize);
        if (count <= 0)
            break;
        readAny = true;
        if (m_onBytes)
            m_onBytes(QByteArrayView(buffer, count));
        EmitChunk(m_decoder.Decode(QByteArrayView(buffer, count)));
    }
    return readAny;
}

void TProcessEx::RunAndCapture() {
    Launch();
    if (RunUnderWay()) {
        QEventLoop loop;
        connect(this, &TProcessEx::RunEnded, &loop, &QEventLoop::quit);
        m_loop = &loop;
        // exec() returns at once when the application is already quitting.
        loop.exec();
        m_loop = nullptr;
        if (RunUnderWay()) {
            // The application is quitting and its event loops no longer run: no program outlives
            // its run, so this one is stopped here and now.
            m_interrupted = true;
            stop(m_stopGrace);
            Complete();
        }
    }
    if (m_failureHandlerError)
        std::rethrow_exception(std::exchange(m_failureHandlerError, nullptr));
}

void TProcessEx::Launch() {
    if (RunUnderWay())
        return;
    m_resultCode = UnderWay;
    m_failureLines.clear();
    m_failureCalled = false;
    m_stopRequested = false;
    m_interrupted = false;
    m_runnerFailed = false;
    m_killSent = false;
    m_decoder.Finish(); // a run cut short by an exception may have left half a character
    setOptions(options() | Option::UsePipes | Option::StderrToOutput);
    m_phase = Phase::Running;

    try {
        EmitChunk(tr("Executing: %1 (working dir: %2)").arg(CommandForLog(), workingDirectory()) +
                  QLatin1String("\r\n"));
        if (!workingDirectory().isEmpty() && !QFileInfo(workingDirectory()).isDir()) {
            m_resultCode = RunnerFailed;
            m_runnerFailed = true;
            m_failureLines << tr("Invalid directory: %1").arg(workingDirectory());
            Complete();
            return;
        }
        execute();
    } catch (const std::exception& error) {
        RecordException(error);
    }
    if (!running())
        Complete();
    else if (m_stopRequested || m_runnerFailed)
        EndGroup(); // stopped by the log line's handler, or the handler failed
}

void TProcessEx::Stop() {
    m_stopRequested = true;
    if (m_phase != Phase::Running)
        return; // not under way, or ending by itself already
    m_interrupted = true;
    if (running())
        EndGroup(); // else Launch() is still starting it, and stops it as soon as it has
}

void TProcessEx::HandleOutput() {
    if (m_phase == Phase::Idle || m_runnerFailed)
        return;
    try {
        DrainOutput();
    } catch (const std::exception& error) {
        RecordException(error);
        EndGroup();
    }
}

void TProcessEx::HandleFinished() {
    if (m_phase != Phase::Running)
        return; // Ending: the group is being watched already
    HandleOutput();
    EndGroup();
}

void TProcessEx::EndGroup() {
    if (m_phase == Phase::Ending)
        return;
    m_phase = Phase::Ending;
    if (!groupAlive()) {
        Complete();
        return;
    }
    // Also after a program that ended by itself: a helper it left behind goes with the group.
    terminateGroup();
    m_groupDeadline.setRemainingTime(m_stopGrace);
    m_groupPoll.start();
}

void TProcessEx::PollGroup() {
    if (!groupAlive()) {
        Complete();
        return;
    }
    if (!m_groupDeadline.hasExpired())
        return;
    if (!m_killSent) {
        killGroup();
        m_killSent = true;
        m_groupDeadline.setRemainingTime(ProcessGroup::KillWait);
        return;
    }
    Complete(); // a process stuck in the kernel: the run ends without waiting for it
}

void TProcessEx::Complete() {
    m_groupPoll.stop();
    try {
        // After a handler failed, nothing more is handed to it.
        if (!running() && !m_runnerFailed) {
            DrainOutput();
            EmitChunk(m_decoder.Finish());
        }
    } catch (const std::exception& error) {
        RecordException(error);
    }
    if (!m_runnerFailed)
        m_resultCode = running() ? StillActive : exitStatus();
    // A group stuck in the kernel is watched elsewhere until it goes.
    if (groupAlive())
        leaveGroup();
    else
        forgetGroup();
    m_phase = Phase::Idle;

    std::exception_ptr failureHandlerError;
    if (m_resultCode != 0) {
        try {
            Fail();
        } catch (...) {
            failureHandlerError = std::current_exception();
        }
    }
    emit RunEnded();
    if (failureHandlerError) {
        // RunAndCapture hands it to its caller; after Launch it goes to the application.
        if (m_loop)
            m_failureHandlerError = failureHandlerError;
        else
            ApplicationErrors::Report(failureHandlerError);
    }
}

void TProcessEx::RecordException(const std::exception& error) {
    if (m_runnerFailed)
        return;
    m_runnerFailed = true;
    QString parameterText;
    for (const QString& parameter : parameters())
        parameterText += parameter + QLatin1String("\r\n");
    m_failureLines << tr("Exception calling %1 %2").arg(executable(), parameterText);
    m_failureLines
        << tr("Details: %1/%2").arg(TypeName(error), QString::fromStdString(error.what()));
    m_resultCode = RunnerFailed;
}

void TProcessEx::Fail() {
    // Each run reports at most once, even when the failure handler itself throws.
    if (m_failureCalled)
        return;
    m_failureCalled = true;
    if (m_onFailure)
        m_onFailure(*this);
}

void TProcessEx::EmitChunk(const QString& text) {
    if (!text.isEmpty() && m_onChunk)
        m_onChunk(*this, text);
}
