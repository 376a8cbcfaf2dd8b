#pragma once

#include "downloadentry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// The addresses of every run that came to an end, kept across restarts in one file of JSON lines
// under the state folder, one line per address as it ended (downloaded, already there or already
// downloaded, failed, stopped): when, the address, its title, where it stands and why, its choice,
// folder, files, size, log and the person's own choices for the video; never its command, which
// may name cookies. The file is only ever appended to, by the log writer's thread, so that the
// window's thread waits for no disk; it is read only when asked (the Downloads window's first
// showing), on that thread too.
// A damaged line is skipped and counted; a file that is mostly not such lines is set aside.
class DownloadHistory {
    Q_DECLARE_TR_FUNCTIONS(DownloadHistory)

public:
    // The newest rows read, at most; and of the file's end, at most this much is read.
    static constexpr int MaxRows = 50000;
    static constexpr qint64 MaxReadBytes = 64 * 1024 * 1024;

    struct Row {
        DownloadEntry entry;
        QDateTime ended; // UTC
        QString run;     // which run of Quorvane's (Run()) wrote it
    };
    struct Read {
        QList<Row> rows;  // newest first
        int damaged = 0;  // lines skipped
        bool cut = false; // older rows were left unread
        QString setAside; // where a damaged file went, in native separators; empty if none
        QString error;    // why the file could not be read or set aside
    };

    // `path`: the file; empty for Path(). Nothing is done here: every start makes one.
    explicit DownloadHistory(QString path = {});
    // Waits a moment for the lines given to reach the file.
    ~DownloadHistory();
    DownloadHistory(const DownloadHistory&) = delete;
    DownloadHistory& operator=(const DownloadHistory&) = delete;

    static QString Path();
    // What this one writes its lines with, unlike any other: the rows of this run are known
    // already, and a read leaves them out.
    const QString& Run() const;
    const QString& File() const;

    // An address has ended: its line is written a moment later.
    void Append(const DownloadEntry& entry, const QDateTime& ended);
    // Reads the file on the writer's thread; `done` is called on `context`'s thread with what was
    // read, unless `context` is gone by then.
    void Load(QObject* context, std::function<void(const Read&)> done);
    // Empties the file, after the lines given before.
    void Clear();

    // What states are kept: the ones an address ends in.
    static bool Kept(DownloadState state);
    // The line of a row, without its end of line; and back, none when it is not one.
    static QByteArray Line(const Row& row);
    static std::optional<Row> Parse(QByteArrayView line);
    // Reads the file, setting it aside when damaged: what Load() does, on the caller's thread.
    static Read ReadFile(const QString& path);
    // The lines a person is told about a read: damaged lines, a file set aside, the bound.
    static QStringList Notes(const Read& read);

    // The lines given and not yet written, shared with the writer's thread.
    struct Pending;

private:
    mutable QString m_path;
    mutable QString m_run;
    std::shared_ptr<Pending> m_pending;
    bool m_posted = false; // anything was given to the writer
};
