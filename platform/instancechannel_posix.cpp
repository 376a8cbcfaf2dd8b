#include "instancechannel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

namespace {

// How long a start tries to reach a listener that another start is just setting up.
constexpr int SetUpTries = 50;
constexpr int SetUpPauseMs = 20;
constexpr int SendTimeoutS = 2;
constexpr int MostPeers = 16; // at once; more are turned away
constexpr char Taken = '\n';  // the listener's answer once it has the message

bool Address(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Sends the message to the listener and waits for its answer; false when no listener took it.
bool Hand(const QByteArray& path, const QByteArray& message) {
    sockaddr_un address;
    if (!Address(path, address))
        return false;
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0)
        return false;
    // A listener that no longer reads must not hold this start for long.
    const timeval timeout{SendTimeoutS, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    bool taken = ::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (qsizetype sent = 0; taken && sent < message.size();) {
        const ssize_t n = ::send(peer, message.constData() + sent,
                                 static_cast<size_t>(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        taken = n > 0;
        sent += n;
    }
    char answer = 0;
    if (taken) {
        ::shutdown(peer, SHUT_WR);
        ssize_t n;
        do {
            n = ::recv(peer, &answer, 1, 0);
        } while (n < 0 && errno == EINTR);
        taken = n == 1 && answer == Taken;
    }
    ::close(peer);
    return taken;
}

// One start's message as it comes, read only when there is something to read.
class Peer : public QObject {
public:
    Peer(int socket, qsizetype limit, std::function<void(Peer&, bool taken)> ended, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_limit(limit)
        , m_ended(std::move(ended)) {
        auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            const Reading reading = Read();
            if (reading == Reading::More)
                return;
            notifier->setEnabled(false);
            End(reading == Reading::Ended);
        });
        QTimer::singleShot(InstanceChannel::DeadlineMs, this, [this] { End(false); });
    }
    ~Peer() override { ::close(m_socket); }

    const QByteArray& Message() const { return m_message; }

private:
    enum class Reading { More, Ended, Failed };
    // Reads what is there. The message ends when the peer says so or goes past the bound.
    Reading Read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK ? Reading::More : Reading::Failed;
            if (n == 0)
                return Reading::Ended;
            m_message.append(buffer, qMin<qsizetype>(n, m_limit + 1 - m_message.size()));
            if (m_message.size() > m_limit)
                return Reading::Ended;
        }
    }
    void End(bool taken) {
        if (m_done)
            return;
        m_done = true;
        if (taken)
            (void)!::send(m_socket, &Taken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        m_ended(*this, taken);
    }

    const int m_socket;
    const qsizetype m_limit;
    const std::function<void(Peer&, bool)> m_ended;
    QByteArray m_message;
    bool m_done = false;
};

} // namespace

struct InstanceChannel::System {
    int lock = -1;
    int listener = -1;
    QByteArray socketPath;

    ~System() {
        if (listener >= 0) {
            ::close(listener);
            ::unlink(socketPath.constData());
        }
        if (lock >= 0)
            ::close(lock);
    }
};

InstanceChannel::InstanceChannel(qsizetype limit, QString folder, QObject* parent)
    : QObject(parent)
    , m_limit(limit)
    , m_folder(std::move(folder)) {}

InstanceChannel::~InstanceChannel() = default;

InstanceChannel::Outcome InstanceChannel::Open(const QByteArray& message) {
    const QString folder = m_folder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : m_folder;
    const QByteArray name = QFile::encodeName(folder);
    // The channel is the user's only where no one else may put a socket or a lock in its place.
    struct stat status {};
    if (folder.isEmpty() || ::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        m_reason = QStringLiteral("no private runtime folder");
        return m_outcome = Outcome::Alone;
    }
    auto system = std::make_unique<System>();
    system->socketPath = name + "/quorvane-addresses";
    sockaddr_un address;
    if (!Address(system->socketPath, address)) {
        m_reason = QStringLiteral("the runtime folder's path is too long");
        return m_outcome = Outcome::Alone;
    }
    // More than the listener reads would only fail the send.
    const QByteArray sent = message.left(m_limit + 1);
    if (Hand(system->socketPath, sent))
        return m_outcome = Outcome::Handed;
    // The listener holds the lock while it lives, and the system lets it go however it ends.
    system->lock = ::open((name + "/quorvane-addresses.lock").constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (system->lock < 0) {
        m_reason = QStringLiteral("the channel's lock could not be made");
        return m_outcome = Outcome::Alone;
    }
    for (int tries = 0; ::flock(system->lock, LOCK_EX | LOCK_NB) != 0; ++tries) {
        // Another start is setting up its listener, or listens and did not answer.
        if (tries == SetUpTries) {
            m_reason = QStringLiteral("another start holds the channel and does not answer");
            return m_outcome = Outcome::Alone;
        }
        QThread::msleep(SetUpPauseMs);
        if (Hand(system->socketPath, sent))
            return m_outcome = Outcome::Handed;
    }
    // A socket left here is a killed Quorvane's: the lock was free.
    ::unlink(system->socketPath.constData());
    system->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (system->listener < 0 ||
        ::bind(system->listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
            0 ||
        ::listen(system->listener, SOMAXCONN) != 0) {
        m_reason = QStringLiteral("the channel could not be made: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (system->listener >= 0)
            ::close(system->listener);
        system->listener = -1;
        return m_outcome = Outcome::Alone;
    }
    const int listener = system->listener;
    m_system = std::move(system);
    auto* notifier = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, listener] {
        for (;;) {
            const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (socket < 0 && errno == EINTR)
                continue;
            if (socket < 0)
                return;
            if (m_peers == MostPeers) {
                ::close(socket);
                continue;
            }
            ++m_peers;
            new Peer(
                socket, m_limit,
                [this](Peer& peer, bool taken) {
                    --m_peers;
                    if (taken)
                        emit Received(peer.Message());
                    peer.deleteLater();
                },
                this);
        }
    });
    m_reason.clear();
    return m_outcome = Outcome::Listening;
}
