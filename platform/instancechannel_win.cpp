#include "instancechannel.h"

#include <QCryptographicHash>
#include <QThread>
#include <QTimer>
#include <QWinEventNotifier>

#include <windows.h>

#include <sddl.h>

#include <utility>

namespace {

// How long a start tries to reach a listener that another start is just setting up.
constexpr int SetUpTries = 50;
constexpr int SetUpPauseMs = 20;
constexpr DWORD AnswerTimeoutMs = 2000;
constexpr char Taken = '\n'; // the listener's answer once it has the message
constexpr DWORD ReadSize = 4096;

// The security identifier of the user a process runs as, as text; empty when it cannot be read.
QString SidOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    QString sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(static_cast<qsizetype>(size), '\0');
    wchar_t* text = nullptr;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

// The current user's.
QString UserSid() {
    return SidOf(GetCurrentProcess());
}

// Whether the process at the pipe's other end runs as the current user: a pipe someone else made
// under the user's name takes no addresses.
bool ServedByUser(HANDLE pipe, const QString& sid) {
    ULONG id = 0;
    if (!GetNamedPipeServerProcessId(pipe, &id))
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return false;
    const QString server = SidOf(process);
    CloseHandle(process);
    return !server.isEmpty() && server == sid;
}

// Waits for an overlapped transfer, giving it up at the timeout.
bool Finish(HANDLE pipe, OVERLAPPED& overlapped, BOOL started, DWORD& transferred) {
    if (!started && GetLastError() != ERROR_IO_PENDING)
        return false;
    if (WaitForSingleObject(overlapped.hEvent, AnswerTimeoutMs) != WAIT_OBJECT_0) {
        CancelIoEx(pipe, &overlapped);
        GetOverlappedResult(pipe, &overlapped, &transferred, TRUE);
        return false;
    }
    return GetOverlappedResult(pipe, &overlapped, &transferred, FALSE) != 0;
}

// Sends the message, as one pipe message, and waits for the listener's answer; false when no
// listener of the user's took it.
bool Hand(const std::wstring& name, const QString& sid, const QByteArray& message) {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int tries = 0; tries < 3 && pipe == INVALID_HANDLE_VALUE; ++tries) {
        pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                           nullptr);
        // The listener reads one start at a time.
        if (pipe == INVALID_HANDLE_VALUE &&
            (GetLastError() != ERROR_PIPE_BUSY || !WaitNamedPipeW(name.c_str(), AnswerTimeoutMs)))
            return false;
    }
    if (pipe == INVALID_HANDLE_VALUE)
        return false;
    bool taken = ServedByUser(pipe, sid);
    DWORD mode = PIPE_READMODE_MESSAGE;
    taken = taken && SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD transferred = 0;
    // An empty message would not be one: a start without addresses sends an empty line.
    const QByteArray sent = message.isEmpty() ? QByteArray("\n") : message;
    taken = taken && overlapped.hEvent &&
            Finish(pipe, overlapped,
                   WriteFile(pipe, sent.constData(), static_cast<DWORD>(sent.size()), nullptr,
                             &overlapped),
                   transferred) &&
            transferred == static_cast<DWORD>(sent.size());
    char answer = 0;
    taken =
        taken &&
        Finish(pipe, overlapped, ReadFile(pipe, &answer, 1, nullptr, &overlapped), transferred) &&
        transferred == 1 && answer == Taken;
    if (overlapped.hEvent)
        CloseHandle(overlapped.hEvent);
    CloseHandle(pipe);
    return taken;
}

} // namespace

// The pipe is served one start at a time: waiting for a start, then reading its message.
struct InstanceChannel::System {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    QWinEventNotifier* notifier = nullptr;
    QTimer* deadline = nullptr;
    enum class Step { Waiting, Reading, Answered } step = Step::Waiting;
    bool connectedAlready = false; // a start came before the wait began
    QByteArray message;
    char buffer[ReadSize];

    ~System() {
        delete notifier;
        if (pipe != INVALID_HANDLE_VALUE) {
            CancelIoEx(pipe, &overlapped);
            DWORD transferred = 0;
            GetOverlappedResult(pipe, &overlapped, &transferred, TRUE);
            CloseHandle(pipe);
        }
        if (overlapped.hEvent)
            CloseHandle(overlapped.hEvent);
    }
};

InstanceChannel::InstanceChannel(qsizetype limit, QString folder, QObject* parent)
    : QObject(parent)
    , m_limit(limit)
    , m_folder(std::move(folder)) {}

InstanceChannel::~InstanceChannel() = default;

InstanceChannel::Outcome InstanceChannel::Open(const QByteArray& message) {
    const QString sid = UserSid();
    if (sid.isEmpty()) {
        m_reason = QStringLiteral("the user's identity could not be read");
        return m_outcome = Outcome::Alone;
    }
    QString name = QStringLiteral("\\\\.\\pipe\\quorvane-addresses-") + sid;
    if (!m_folder.isEmpty())
        name += QLatin1Char('-') +
                QString::fromLatin1(
                    QCryptographicHash::hash(m_folder.toUtf8(), QCryptographicHash::Sha256)
                        .toHex()
                        .left(16));
    const std::wstring pipeName = name.toStdWString();
    // More than the listener reads would only be cut there.
    const QByteArray sent = message.left(m_limit + 1);
    if (Hand(pipeName, sid, sent))
        return m_outcome = Outcome::Handed;

    // Only the user may open the pipe, and only from this computer.
    const std::wstring descriptor =
        (QStringLiteral("D:P(A;;GA;;;") + sid + QLatin1Char(')')).toStdWString();
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1,
                                                              &security, nullptr)) {
        m_reason = QStringLiteral("the pipe's security could not be set up");
        return m_outcome = Outcome::Alone;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
    auto system = std::make_unique<System>();
    for (int tries = 0;; ++tries) {
        // The first instance only: a pipe of that name made by anyone before is never joined.
        system->pipe = CreateNamedPipeW(
            pipeName.c_str(),
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
            ReadSize, ReadSize, 0, &attributes);
        if (system->pipe != INVALID_HANDLE_VALUE || tries == SetUpTries)
            break;
        // Another start is setting up its listener, or the name is taken.
        QThread::msleep(SetUpPauseMs);
        if (Hand(pipeName, sid, sent)) {
            LocalFree(security);
            return m_outcome = Outcome::Handed;
        }
    }
    LocalFree(security);
    system->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (system->pipe == INVALID_HANDLE_VALUE || !system->overlapped.hEvent) {
        m_reason = QStringLiteral("the pipe could not be made");
        return m_outcome = Outcome::Alone;
    }
    m_system = std::move(system);
    System& s = *m_system;
    s.deadline = new QTimer(this);
    s.deadline->setSingleShot(true);
    s.deadline->setInterval(DeadlineMs);

    // Starts to wait for the next start; its arrival sets the event.
    const auto await = [&s] {
        s.step = System::Step::Waiting;
        s.message.clear();
        for (int tries = 0; tries < 2; ++tries) {
            if (ConnectNamedPipe(s.pipe, &s.overlapped) || GetLastError() == ERROR_IO_PENDING)
                return;
            if (GetLastError() == ERROR_PIPE_CONNECTED) {
                s.connectedAlready = true;
                SetEvent(s.overlapped.hEvent);
                return;
            }
            // A start that came and went before the wait began.
            DisconnectNamedPipe(s.pipe);
        }
    };
    const auto drop = [&s, await] {
        s.deadline->stop();
        // Waits only for a transfer under way: one that failed at once never sets the event.
        if (!HasOverlappedIoCompleted(&s.overlapped)) {
            CancelIoEx(s.pipe, &s.overlapped);
            DWORD transferred = 0;
            GetOverlappedResult(s.pipe, &s.overlapped, &transferred, TRUE);
        }
        DisconnectNamedPipe(s.pipe);
        ResetEvent(s.overlapped.hEvent);
        await();
    };
    connect(s.deadline, &QTimer::timeout, this, drop);
    s.notifier = new QWinEventNotifier(s.overlapped.hEvent);
    connect(s.notifier, &QWinEventNotifier::activated, this, [this, &s, await, drop] {
        DWORD transferred = 0;
        const bool done = std::exchange(s.connectedAlready, false) ||
                          GetOverlappedResult(s.pipe, &s.overlapped, &transferred, FALSE);
        const DWORD error = done ? ERROR_SUCCESS : GetLastError();
        ResetEvent(s.overlapped.hEvent);
        if (error == ERROR_IO_INCOMPLETE)
            return;
        if (s.step == System::Step::Answered) {
            // The peer has read the answer and gone; the pipe is free for the next start.
            s.deadline->stop();
            DisconnectNamedPipe(s.pipe);
            await();
            return;
        }
        if (s.step == System::Step::Waiting) {
            if (!done && error != ERROR_PIPE_CONNECTED) {
                DisconnectNamedPipe(s.pipe);
                await();
                return;
            }
            s.step = System::Step::Reading;
            s.deadline->start();
        } else {
            s.message.append(s.buffer,
                             qMin<qsizetype>(transferred, m_limit + 1 - s.message.size()));
            if (!done && error != ERROR_MORE_DATA)
                return drop(); // the peer went before its message ended
            if (done || s.message.size() > m_limit) {
                DWORD written = 0;
                OVERLAPPED answer{};
                answer.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
                if (answer.hEvent) {
                    if (WriteFile(s.pipe, &Taken, 1, nullptr, &answer) ||
                        GetLastError() == ERROR_IO_PENDING)
                        Finish(s.pipe, answer, TRUE, written);
                    CloseHandle(answer.hEvent);
                }
                // Disconnecting now would throw the answer away: the pipe waits, within the
                // deadline, for the peer to go.
                s.step = System::Step::Answered;
                emit Received(s.message);
            }
        }
        if (ReadFile(s.pipe, s.buffer, ReadSize, nullptr, &s.overlapped) ||
            GetLastError() == ERROR_MORE_DATA) {
            SetEvent(s.overlapped.hEvent);
        } else if (GetLastError() != ERROR_IO_PENDING) {
            // The peer is gone: after the answer, as it should; before, with its message cut.
            s.deadline->stop();
            DisconnectNamedPipe(s.pipe);
            ResetEvent(s.overlapped.hEvent);
            await();
        }
    });
    await();
    m_reason.clear();
    return m_outcome = Outcome::Listening;
}
