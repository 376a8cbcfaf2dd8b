#pragma once

#include "outputdecoder.h"
#include "tprocess.h"

#include <QStringList>

#include <chrono>
#include <functional>

class QEventLoop;

// Runs one console program to its end on the calling (user-interface) thread while the
// application keeps processing its events, hands every piece of output to the output handler
// as soon as it is read, and reports failures to the failure handler.
class TProcessEx : public TProcess {
    Q_OBJECT
public:
    using FailureHandler = std::function<void(TProcessEx& runner)>;
    using ChunkHandler = std::function<void(TProcessEx& runner, const QString& chunk)>;

    static constexpr qint64 ChunkSize = 4096;
    static constexpr std::chrono::milliseconds StopGrace{3000};

    explicit TProcessEx(QObject* owner = nullptr);
    // Stops a program that still runs, with its process group.
    ~TProcessEx() override;

    const QStringList& FailureLines() const { return m_failureLines; }
    // -1 while a run is under way, -2 when the runner itself failed, else the exit status.
    int ResultCode() const { return m_resultCode; }
    // Whether the last run was cut short by Stop() or by the application quitting.
    bool Interrupted() const { return m_interrupted; }

    void SetOnFailure(FailureHandler handler) { m_onFailure = std::move(handler); }
    void SetOnChunk(ChunkHandler handler) { m_onChunk = std::move(handler); }

    QString FailureText() const;
    QString CommandForLog() const;
    static QString QuoteForLog(const QString& text);

    bool DrainOutput();
    void RunAndCapture();
    // Ends the run under way: its program and process group are stopped, then the run
    // returns as for a failed program. Safe to call from a handler or any event handler.
    void Stop();

private:
    void RunSteps();
    void Fail();
    void EmitChunk(const QString& text);

    QStringList m_failureLines;
    int m_resultCode = -1;
    FailureHandler m_onFailure;
    ChunkHandler m_onChunk;
    OutputDecoder m_decoder;
    QEventLoop* m_loop = nullptr;
    bool m_draining = false;
    bool m_failureCalled = false;
    bool m_stopRequested = false;
    bool m_interrupted = false;
};
