#include "programquestion.h"

#include "eprocess.h"
#include "processgroup.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// How often a killed group is looked at.
constexpr auto GroupPollInterval = 20ms;
// How long Wait() waits for output at a time, so that it looks at the time limit in between.
constexpr int WaitSliceMs = 100;

} // namespace

ProgramQuestion::ProgramQuestion(QObject* parent)
    : QObject(parent) {
    m_process.setShowWindow(TProcess::ShowWindow::Hide);
    m_process.setOptions(TProcess::Option::UsePipes);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { End(Outcome::TimedOut); });
    m_groupPoll.setInterval(GroupPollInterval);
    connect(&m_groupPoll, &QTimer::timeout, this, &ProgramQuestion::PollGroup);
    connect(&m_process, &TProcess::outputReady, this, &ProgramQuestion::ReadOutput);
    connect(&m_process, &TProcess::errorsReady, this, &ProgramQuestion::ReadErrors);
    connect(&m_process, &TProcess::finished, this, &ProgramQuestion::HandleFinished);
}

ProgramQuestion::~ProgramQuestion() {
    // Whoever asked is going: nothing of the program's end reaches them.
    blockSignals(true);
    m_process.disconnect(this);
    m_limit.stop();
    m_groupPoll.stop();
    if (m_phase != Phase::Idle)
        m_process.stop(0ms); // a question needs no grace; a stuck group is left behind
}

void ProgramQuestion::SetProgram(const QString& program, const QStringList& arguments) {
    m_process.setExecutable(program);
    m_process.setParameters(arguments);
}

void ProgramQuestion::SetEnvironment(const QProcessEnvironment& additions) {
    m_process.setEnvironment(additions);
}

void ProgramQuestion::SetMergedOutput(bool merged) {
    m_process.setOptions(merged ? TProcess::Option::UsePipes | TProcess::Option::StderrToOutput
                                : TProcess::Options(TProcess::Option::UsePipes));
}

bool ProgramQuestion::Ask() {
    if (m_phase != Phase::Idle)
        return true;
    m_outcome = Outcome::None;
    m_ending = Outcome::None;
    m_exitCode = -1;
    m_output.clear();
    m_errors.clear();
    m_cut = false;
    m_errorText.clear();
    try {
        m_process.execute();
    } catch (const EProcess&) {
        m_errorText = m_process.errorString();
        m_outcome = Outcome::FailedToStart;
        return false;
    }
    m_phase = Phase::Running;
    m_deadline.setRemainingTime(m_timeLimit);
    m_limit.start(m_timeLimit);
    return true;
}

void ProgramQuestion::Wait() {
    while (m_phase == Phase::Running) {
        if (m_deadline.hasExpired()) {
            End(Outcome::TimedOut);
            break;
        }
        // The program's output and end are handled from inside, by the same slots as after Ask().
        m_process.waitForOutput(
            static_cast<int>(std::min<qint64>(m_deadline.remainingTime(), WaitSliceMs)));
    }
    if (m_phase != Phase::Ending)
        return;
    m_groupPoll.stop();
    ReadOutput();
    ReadErrors();
    m_process.stop(0ms); // blocks for a kill at most; a stuck group is left behind
    Complete();
}

void ProgramQuestion::Stop() {
    End(Outcome::Stopped);
}

void ProgramQuestion::ReadOutput() {
    char buffer[4096];
    for (qint64 count; (count = m_process.readOutput(buffer, sizeof buffer)) > 0;)
        Keep(m_output, QByteArrayView(buffer, count));
}

void ProgramQuestion::ReadErrors() {
    Keep(m_errors, m_process.readErrors());
}

void ProgramQuestion::Keep(QByteArray& kept, QByteArrayView bytes) {
    const qint64 room = std::max<qint64>(0, m_cap - kept.size());
    if (bytes.size() > room)
        m_cut = true;
    kept.append(bytes.first(std::min<qint64>(room, bytes.size())));
}

void ProgramQuestion::HandleFinished() {
    ReadOutput();
    ReadErrors();
    if (m_phase != Phase::Running)
        return; // ended by the time limit or a stop, which stands
    m_exitCode = m_process.exitStatus();
    End(m_process.crashed() ? Outcome::Crashed : Outcome::Exited);
}

void ProgramQuestion::End(Outcome outcome) {
    if (m_phase != Phase::Running)
        return;
    m_ending = outcome;
    m_limit.stop();
    EndGroup();
}

void ProgramQuestion::EndGroup() {
    m_phase = Phase::Ending;
    if (!m_process.groupAlive()) {
        Complete();
        return;
    }
    // Also after a program that answered: a helper it left behind (holding its output open) goes
    // with the group. A question needs no grace.
    m_process.killGroup();
    m_groupDeadline.setRemainingTime(ProcessGroup::KillWait);
    m_groupPoll.start();
}

void ProgramQuestion::PollGroup() {
    if (m_process.groupAlive() && !m_groupDeadline.hasExpired())
        return;
    Complete();
}

void ProgramQuestion::Complete() {
    m_groupPoll.stop();
    m_limit.stop();
    // A group stuck in the kernel is watched elsewhere until it goes.
    if (m_process.groupAlive())
        m_process.leaveGroup();
    else
        m_process.forgetGroup();
    m_outcome = m_ending;
    m_phase = Phase::Idle;
    emit Answered();
}
