#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

// The SHA-256 of files, read a piece at a time from the event loop, so that a large program (Deno
// is about 150 MB) never holds the window up.
class FileDigests : public QObject {
    Q_OBJECT
public:
    explicit FileDigests(QObject* parent = nullptr);

    void Start(const QStringList& paths);
    // Ends the work under way; Finished follows, with what was done by then.
    void Stop();
    bool Running() const { return m_running; }
    // Each file's SHA-256 in lower-case hex, by its path; none for a file that could not be read
    // whole.
    QHash<QString, QByteArray> Digests() const { return m_digests; }

    // How much is read at a time.
    static constexpr qint64 Piece = 1024 * 1024;

signals:
    void Finished();

private:
    void Step();
    void End();

    QStringList m_paths;
    qsizetype m_next = 0;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QHash<QString, QByteArray> m_digests;
    QTimer m_step;
    bool m_running = false;
};
