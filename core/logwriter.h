#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

class QFile;

// The one thread that writes the download logs, so that the window's thread only copies what it
// read into memory; it also runs the small file tasks of the download history, in order. What a log
// is given is gathered and written in large pieces: when a tenth of a second has passed, or sooner
// once a megabyte waits. What waits in all is capped; beyond the cap, output is left out of the
// log, and the log says how much, rather than the window waiting on a disk that may never answer.
class LogWriter : public QThread {
    Q_OBJECT
public:
    // Of all logs together.
    static constexpr qsizetype MaxQueued = 16 * 1024 * 1024;
    // Written at once from this much on.
    static constexpr qsizetype WriteAt = 1024 * 1024;
    // What waits is written at the latest this long after it came.
    static constexpr int GatherMs = 100;
    // How long Close() waits for the disk.
    static constexpr int CloseWaitMs = 5000;
    // How long a close waits on the window's thread before it hands the rest over.
    static constexpr int QuickCloseMs = 5;

    // One open log, handed out by Open().
    struct Stream;

    // The writer every log shares; it lives as long as the program, so that a disk that hangs at
    // the program's end never holds up that end.
    static LogWriter& Shared();

    // Takes the file, open for writing, over.
    std::shared_ptr<Stream> Open(std::unique_ptr<QFile> file);
    void Append(Stream& stream, QByteArrayView bytes);
    // Writes what is left and closes the file; returns once that is done, or once CloseWaitMs
    // have passed, after which the writer finishes on its own. Whether it was done.
    bool Close(const std::shared_ptr<Stream>& stream);
    // The same without holding up the caller's thread past QuickCloseMs: returns true when the
    // file is closed by then; otherwise `closed` is called, on `context`'s thread, once the writer
    // has closed it, or once CloseWaitMs have passed (the writer then finishes on its own).
    bool Close(const std::shared_ptr<Stream>& stream, QObject* context,
               std::function<void()> closed);

    // What waits to be written, in all.
    qsizetype Queued();

    // Runs the task on the writer's thread after the tasks posted before it. `now`: at once;
    // otherwise at the writer's next look, within GatherMs while a log is open, so that many small
    // tasks of a batch cost no wake each.
    void Post(std::function<void()> task, bool now = true);
    // Waits that long at most for every task posted so far to have run; whether they have.
    bool FinishTasks(int ms);

protected:
    void run() override;

private:
    LogWriter() = default;
    // Puts in the log how much of the output was left out since it was last noted; the note may
    // pass the cap, which is far from the memory it guards.
    void NoteLeftOut(Stream& stream);
    void Write(Stream& stream, const QByteArray& bytes);
    // Marks the stream closing and waits that long at most for the writer to close it, with the
    // lock held; whether it is closed.
    bool CloseWithin(Stream& stream, QMutexLocker<QMutex>& lock, int ms);

    QMutex m_mutex;
    QWaitCondition m_work;   // for the writer: a log opened or closing, or much to write
    QWaitCondition m_closed; // for Close() and FinishTasks()
    QList<std::shared_ptr<Stream>> m_streams;
    QList<std::function<void()>> m_tasks;
    qint64 m_tasksPosted = 0;
    qint64 m_tasksRun = 0;
    qsizetype m_queued = 0;
    bool m_woken = false; // m_work was signalled since the writer last looked
    QByteArray m_spare;   // the buffer last written, lent to the next log so that none reallocates
};
