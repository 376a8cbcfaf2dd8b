#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTimer>

// The whole output of each address, in a file of its own under the state folder's `logs`, written
// as it arrives, so that the console need keep only the most recent lines. Logs older than 30 days
// or beyond 200 MB in all are removed at start, the oldest first.
class DownloadLogs {
public:
    static constexpr int MaxAgeDays = 30;
    static constexpr qint64 MaxTotal = 200 * 1000 * 1000;

    static QString Folder();
    // Removes what is too old or too much.
    static void Prune(const QDateTime& now = QDateTime::currentDateTime());
};

// One address's log, open while its download runs: the downloader's output byte for byte, as it
// was read, and Quorvane's own lines about the run, in a file only its owner can read. What is
// written reaches the file by the next turn of the event loop, so that a burst of output costs one
// write.
class DownloadLog {
public:
    DownloadLog();

    // Opens a new log for the address; nothing is written where it cannot be.
    bool Open(const QString& address);
    void Write(QByteArrayView bytes);
    void Write(const QString& text) { Write(QByteArrayView(text.toUtf8())); }
    void Close();
    QString Path() const { return m_file.fileName(); }

private:
    QFile m_file;
    QTimer m_flush;
};
