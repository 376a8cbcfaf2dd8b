#pragma once

#include "outputdecoder.h"
#include "tprocess.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

class QEventLoop;

// Runs one console program to its end while the application keeps processing its events, hands
// every piece of output to the output handler as soon as it is read, and reports failures to the
// failure handler. A run ends only once the program and everything of its process group are gone.
//
// RunAndCapture() waits for the end; Launch() returns at once and RunEnded() follows, so that a
// caller such as the download batch never sits on the stack under a dialog's event loop.
class TProcessEx : public TProcess {
    Q_OBJECT
public:
    using FailureHandler = std::function<void(TProcessEx& runner)>;
    using ChunkHandler = std::function<void(TProcessEx& runner, const QString& chunk)>;
    // The program's output as it was read, before it is decoded.
    using BytesHandler = std::function<void(QByteArrayView bytes)>;

    static constexpr qint64 ChunkSize = 4096;
    static constexpr std::chrono::milliseconds StopGrace{3000};
    // The status of a program that could not be made to end (the system's "still active").
    static constexpr int StillActive = 259;
    // ResultCode() while a run is under way, and when the runner itself failed (the program was
    // not started, or an exception cut the run short).
    static constexpr int UnderWay = -1;
    static constexpr int RunnerFailed = -2;

    explicit TProcessEx(QObject* owner = nullptr);
    // Stops a program that still runs, with its process group.
    ~TProcessEx() override;

    const QStringList& FailureLines() const { return m_failureLines; }
    // UnderWay, RunnerFailed, else the exit status.
    int ResultCode() const { return m_resultCode; }
    // Whether the last run was cut short by Stop() or by the application quitting.
    bool Interrupted() const { return m_interrupted; }
    bool RunUnderWay() const { return m_phase != Phase::Idle; }

    // How long a stopped program and its group get to terminate before they are killed.
    void SetStopGrace(std::chrono::milliseconds grace) { m_stopGrace = grace; }
    void SetOnFailure(FailureHandler handler) { m_onFailure = std::move(handler); }
    void SetOnChunk(ChunkHandler handler) { m_onChunk = std::move(handler); }
    void SetOnBytes(BytesHandler handler) { m_onBytes = std::move(handler); }

    QString FailureText() const;
    QString CommandForLog() const;
    static QString QuoteForLog(const QString& text);

    bool DrainOutput();
    // Runs the program to its end; returns once it has ended and its last output was handed on.
    void RunAndCapture();
    // Starts a run and returns; RunEnded() follows (at once when the program cannot start).
    void Launch();
    // Ends the run under way: the program and its process group are asked to terminate and
    // killed after StopGrace, without blocking; the run then ends as for a failed program. Safe
    // to call from a handler or any event handler.
    void Stop();

signals:
    // The run is over: its program and process group are gone, its output handed on, and a
    // failure reported to the failure handler.
    void RunEnded();

private:
    enum class Phase { Idle, Running, Ending };

    void HandleOutput();
    void HandleFinished();
    // The program has ended or is to end: its group goes, then the run completes.
    void EndGroup();
    void PollGroup();
    void Complete();
    void RecordException(const std::exception& error);
    void Fail();
    void EmitChunk(const QString& text);

    QStringList m_failureLines;
    int m_resultCode = UnderWay;
    FailureHandler m_onFailure;
    ChunkHandler m_onChunk;
    BytesHandler m_onBytes;
    OutputDecoder m_decoder;
    Phase m_phase = Phase::Idle;
    std::chrono::milliseconds m_stopGrace = StopGrace;
    QTimer m_groupPoll;
    QDeadlineTimer m_groupDeadline;
    bool m_killSent = false;
    QEventLoop* m_loop = nullptr;
    std::exception_ptr m_failureHandlerError;
    bool m_draining = false;
    bool m_failureCalled = false;
    bool m_stopRequested = false;
    bool m_interrupted = false;
    bool m_runnerFailed = false;
};
