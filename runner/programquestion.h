#pragma once

#include "tprocess.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <chrono>

// Asks a program something and takes its answer: `yt-dlp --version`, `gpgv ...`. The program gets
// the same set-up as a download's (a process group or job of its own, ended with us), only its own
// output is kept, up to a cap, and it is ended with all of its group when it has not answered in
// time, when it is stopped, or when the question is destroyed, which then reports to no one.
// Whatever it started goes with it also after it answered.
//
// Ask() returns at once and Answered() follows from the event loop; Wait() blocks instead, for a
// caller that cannot go back to the event loop.
class ProgramQuestion : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        None,          // not asked yet, or still asking
        Exited,        // it ended by itself, with ExitCode()
        Crashed,       // it ended by a signal or a crash
        TimedOut,      // it had not ended within the time limit, and was ended
        Stopped,       // Stop() ended it
        FailedToStart, // see ErrorText()
    };

    static constexpr std::chrono::milliseconds DefaultTimeLimit{5000};
    // Enough for any version text; a program that floods its output loses the rest.
    static constexpr qint64 DefaultOutputCap = 64 * 1024;

    explicit ProgramQuestion(QObject* parent = nullptr);
    // Ends a program that still runs, with its group, without a signal.
    ~ProgramQuestion() override;

    void SetProgram(const QString& program, const QStringList& arguments);
    // Variables the program gets besides ours.
    void SetEnvironment(const QProcessEnvironment& additions);
    // Folders put before PATH for the program, as a download's runner puts them.
    void SetSearchPath(const QStringList& folders) { m_process.setSearchPath(folders); }
    // Standard error goes into Output() rather than Errors().
    void SetMergedOutput(bool merged);
    void SetTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    // The bytes kept of each of the output and errors; the rest is read and dropped (Cut()).
    void SetOutputCap(qint64 bytes) { m_cap = bytes; }

    // Starts the program. Returns false, with FailedToStart and no signal, when it cannot start;
    // while it is asking already, does nothing.
    bool Ask();
    // Blocks until the question is answered (or ended by the time limit). Returns at once when
    // nothing is asked.
    void Wait();
    // Ends the program and its group; Answered() follows with Stopped.
    void Stop();

    bool Asking() const { return m_phase != Phase::Idle; }
    QString Program() const { return m_process.executable(); }
    Outcome Result() const { return m_outcome; }
    // The exit status once it Exited; for a crash, as TProcess::exitStatus() gives it.
    int ExitCode() const { return m_exitCode; }
    QByteArray Output() const { return m_output; }
    QByteArray Errors() const { return m_errors; }
    // Whether output or errors went beyond the cap.
    bool Cut() const { return m_cut; }
    // Qt's text for why it could not start.
    QString ErrorText() const { return m_errorText; }

signals:
    // The question is over: the program and its group are gone.
    void Answered();

private:
    enum class Phase { Idle, Running, Ending };

    void ReadOutput();
    void ReadErrors();
    void Keep(QByteArray& kept, QByteArrayView bytes);
    void HandleFinished();
    void End(Outcome outcome);
    void EndGroup();
    void PollGroup();
    void Complete();

    TProcess m_process;
    std::chrono::milliseconds m_timeLimit = DefaultTimeLimit;
    qint64 m_cap = DefaultOutputCap;
    QTimer m_limit;
    QTimer m_groupPoll;
    QDeadlineTimer m_deadline;      // of the time limit, for Wait()
    QDeadlineTimer m_groupDeadline; // of the killed group
    Phase m_phase = Phase::Idle;
    Outcome m_outcome = Outcome::None;
    Outcome m_ending = Outcome::None; // what ends it, once known
    int m_exitCode = -1;
    QByteArray m_output;
    QByteArray m_errors;
    bool m_cut = false;
    QString m_errorText;
};
