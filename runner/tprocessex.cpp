#include "tprocessex.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>

#include <exception>
#include <typeinfo>

#ifdef __GNUG__
#include <cstdlib>
#include <cxxabi.h>
#endif

using namespace std::chrono_literals;

namespace {

// 99 idle polls of 10 ms: a run that has gone on this long shows the busy cursor.
constexpr auto HourglassDelay = 99 * 10ms;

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

// Shows the busy cursor once a run has lasted a while, and takes it away again however the
// run ends.
class BusyCursor {
public:
    BusyCursor() {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            m_shown = true;
        });
        m_timer.start(HourglassDelay);
    }
    ~BusyCursor() { Reset(); }
    void Reset() {
        m_timer.stop();
        if (m_shown) {
            QGuiApplication::restoreOverrideCursor();
            m_shown = false;
            QCoreApplication::processEvents();
        }
    }

private:
    QTimer m_timer;
    bool m_shown = false;
};

} // namespace

TProcessEx::TProcessEx(QObject* owner)
    : TProcess(owner) {
    setShowWindow(ShowWindow::Hide);
}

TProcessEx::~TProcessEx() {
    stop(StopGrace);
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
        EmitChunk(m_decoder.Decode(QByteArrayView(buffer, count)));
    }
    return readAny;
}

void TProcessEx::RunAndCapture() {
    try {
        RunSteps();
    } catch (const std::exception& error) {
        if (running())
            stop(StopGrace);
        QString parameterText;
        for (const QString& parameter : parameters())
            parameterText += parameter + QLatin1String("\r\n");
        m_failureLines << QLatin1String("Exception calling ") + executable() + QLatin1Char(' ') +
                              parameterText;
        m_failureLines << QLatin1String("Details: ") + TypeName(error) + QLatin1Char('/') +
                              QString::fromStdString(error.what());
        m_resultCode = -2;
        Fail();
    }
}

void TProcessEx::Stop() {
    m_stopRequested = true;
    if (m_loop)
        m_loop->quit();
}

void TProcessEx::RunSteps() {
    m_resultCode = -1;
    m_failureLines.clear();
    m_failureCalled = false;
    m_stopRequested = false;
    m_interrupted = false;
    m_decoder.Finish(); // a run cut short by an exception may have left half a character
    setOptions(options() | Option::UsePipes | Option::StderrToOutput);

    EmitChunk(QLatin1String("Executing: ") + CommandForLog() + QLatin1String(" (working dir: ") +
              workingDirectory() + QLatin1String(")\r\n"));

    if (!workingDirectory().isEmpty() && !QFileInfo(workingDirectory()).isDir()) {
        m_resultCode = -2;
        m_failureLines << QLatin1String("Invalid directory: ") + workingDirectory();
        Fail();
        return;
    }

    // Waits on the pipe and on the program's end instead of polling with sleeps: output is
    // handed on the moment it can be read and the application stays responsive throughout.
    QEventLoop loop;
    std::exception_ptr handlerError;
    connect(this, &TProcess::outputReady, &loop, [&] {
        if (handlerError)
            return;
        try {
            DrainOutput();
        } catch (...) {
            handlerError = std::current_exception();
            loop.exit();
        }
    });
    connect(this, &TProcess::finished, &loop, &QEventLoop::quit);

    BusyCursor busy;
    execute();
    m_loop = &loop;
    // exec() returns at once when the application is already quitting.
    if (running() && !m_stopRequested)
        loop.exec();
    m_loop = nullptr;
    if (handlerError)
        std::rethrow_exception(handlerError);
    if (running()) {
        // Stopped, or the application is quitting: no program outlives its run.
        m_interrupted = true;
        stop(StopGrace);
    }
    DrainOutput();
    EmitChunk(m_decoder.Finish());
    busy.Reset();

    m_resultCode = exitStatus();
    if (m_resultCode != 0)
        Fail();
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
