#pragma once

#include "logwriter.h"

#include <QDateTime>
#include <QString>

#include <memory>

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
// was read, and Quorvane's own lines about the run, in a file only its owner can read. The shared
// LogWriter writes it on a thread of its own: what is given reaches the file within a tenth of a
// second, and all of it once Close() has returned.
class DownloadLog {
public:
    DownloadLog() = default;
    DownloadLog(const DownloadLog&) = delete;
    DownloadLog& operator=(const DownloadLog&) = delete;
    ~DownloadLog() { Close(); }

    // Opens a new log for the address; nothing is written where it cannot be.
    bool Open(const QString& address);
    void Write(QByteArrayView bytes);
    void Write(const QString& text) { Write(QByteArrayView(text.toUtf8())); }
    // Returns once all that was given is in the file and the file is closed, or once the disk has
    // kept the writer LogWriter::CloseWaitMs; the writer then finishes on its own.
    void Close();
    // Closes the log without holding up this thread past LogWriter::QuickCloseMs, and then
    // calls `closed`: at once when the file is closed by then, else from `context`'s thread's
    // event loop once it is (or the disk has been given LogWriter::CloseWaitMs).
    void Close(QObject* context, std::function<void()> closed);
    QString Path() const { return m_path; }

private:
    std::shared_ptr<LogWriter::Stream> m_stream;
    QString m_path;
};
