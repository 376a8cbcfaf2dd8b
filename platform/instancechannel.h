#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// The way a start of Quorvane finds the one that already runs for the same user and hands it a
// message, so that one window takes every address. POSIX: a Unix-domain socket in the user's
// runtime folder (XDG_RUNTIME_DIR), used only when that folder is the user's own and private, with
// a lock beside it that the listener holds while it lives: a killed Quorvane's socket is found
// stale and replaced, and two starting at once end with one listener. Windows: a named pipe of the
// user's own, that only the user may open and no one else can have made first. The window never
// waits for a peer: what a peer sends is read as it comes, up to a bound, and a peer that takes
// too long is dropped. A peer counts its message as handed only once the listener has said that
// it took it, so that a start whose message went nowhere opens its own window.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Handed,    // a running Quorvane took the message: this start ends
        Listening, // this one listens for other starts
        Alone,     // neither (no private place for the channel, or it could not be made)
    };

    // `folder`: where the channel lives, the user's runtime folder when empty (on Windows the
    // folder only tells the pipe's name apart, for tests). `limit`: the most bytes a peer's
    // message is read to; one more says that it was longer.
    explicit InstanceChannel(qsizetype limit, QString folder = {}, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Hands `message` to the Quorvane that listens; when none does, listens itself.
    Outcome Open(const QByteArray& message);
    Outcome State() const { return m_outcome; }
    // Why this one does not listen, in English for the diagnostic report; empty when it does.
    QString Reason() const { return m_reason; }

    // How long a peer has to send its message before it is dropped.
    static constexpr int DeadlineMs = 2000;

signals:
    // A peer's message, once the peer has ended it: at most `limit` + 1 bytes of it, the peer
    // being dropped when it sends more. A peer dropped at the deadline delivers nothing, and its
    // start opens a window of its own.
    void Received(const QByteArray& message);

private:
    struct System;

    const qsizetype m_limit;
    const QString m_folder;
    Outcome m_outcome = Outcome::Alone;
    QString m_reason;
    std::unique_ptr<System> m_system;
    int m_peers = 0; // being read now
};
