#include "logwriter.h"

#include "testhooks.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <utility>

struct LogWriter::Stream {
    std::unique_ptr<QFile> file; // unbuffered: what the writer takes reaches the file at once
    QByteArray pending;          // given, not yet taken by the writer
    qint64 leftOut = 0;          // given while the queue was full, not yet noted in the log
    bool closing = false; // nothing more comes; the writer closes the file once all is written
    bool closed = false;
    qint64 written = 0;
    qint64 diskFullAfter = -1; // the tests' full disk
    int diskSlowMs = 0;        // the tests' slow disk
    // Called on the writer object's thread (the window's) once the file is closed, when the
    // closer did not wait.
    std::function<void()> closedThen;
};

LogWriter& LogWriter::Shared() {
    // Never destroyed: a thread still writing to a stuck disk at the program's end must not make
    // that end wait or fail.
    static LogWriter* const writer = [] {
        auto* created = new LogWriter;
        created->setObjectName(QStringLiteral("Log writer"));
        created->start();
        return created;
    }();
    return *writer;
}

std::shared_ptr<LogWriter::Stream> LogWriter::Open(std::unique_ptr<QFile> file) {
    auto stream = std::make_shared<Stream>();
    // The writer's thread is the file's from now on.
    file->moveToThread(this);
    stream->file = std::move(file);
    stream->diskFullAfter = TestHooks::DiskFullAfter();
    stream->diskSlowMs = TestHooks::DiskSlowMs();
    QMutexLocker lock(&m_mutex);
    m_streams << stream;
    // From sleeping until a log opens to looking every GatherMs. Woken once the lock is let go,
    // so that it does not wake only to wait for the lock.
    m_woken = true;
    lock.unlock();
    m_work.wakeOne();
    return stream;
}

void LogWriter::Append(Stream& stream, QByteArrayView bytes) {
    const QMutexLocker lock(&m_mutex);
    if (m_queued + bytes.size() > MaxQueued) {
        stream.leftOut += bytes.size();
        return;
    }
    NoteLeftOut(stream);
    stream.pending += bytes;
    m_queued += bytes.size();
    // One wake per megabyte at most: the writer looks by itself every GatherMs anyway.
    if (m_queued >= WriteAt && !m_woken) {
        m_woken = true;
        m_work.wakeOne();
    }
}

void LogWriter::NoteLeftOut(Stream& stream) {
    if (stream.leftOut == 0)
        return;
    // A line of its own, whatever the output was in the middle of.
    const QByteArray note =
        "\n[" +
        tr("Quorvane: %1 bytes of output are left out of this log here: the disk took them slower "
           "than the downloader printed them.")
            .arg(stream.leftOut)
            .toUtf8() +
        "]\n";
    stream.pending += note;
    m_queued += note.size();
    stream.leftOut = 0;
}

bool LogWriter::CloseWithin(Stream& stream, QMutexLocker<QMutex>& lock, int ms) {
    NoteLeftOut(stream);
    stream.closing = true;
    m_woken = true;
    lock.unlock(); // as in Open()
    m_work.wakeOne();
    lock.relock();
    const QDeadlineTimer deadline(ms);
    while (!stream.closed) {
        if (!m_closed.wait(&m_mutex, deadline))
            break;
    }
    return stream.closed;
}

bool LogWriter::Close(const std::shared_ptr<Stream>& stream, QObject* context,
                      std::function<void()> closed) {
    QMutexLocker lock(&m_mutex);
    if (CloseWithin(*stream, lock, QuickCloseMs))
        return true;
    // Called once, whichever comes first: the writer's close, or the time the disk is given.
    auto once = std::make_shared<std::function<void()>>(std::move(closed));
    const auto call = [once] {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    stream->closedThen = [context = QPointer<QObject>(context), call] {
        if (context)
            call();
    };
    lock.unlock();
    QTimer::singleShot(CloseWaitMs, context, call);
    return false;
}

bool LogWriter::Close(const std::shared_ptr<Stream>& stream) {
    QMutexLocker lock(&m_mutex);
    return CloseWithin(*stream, lock, CloseWaitMs);
}

void LogWriter::Post(std::function<void()> task, bool now) {
    QMutexLocker lock(&m_mutex);
    m_tasks << std::move(task);
    ++m_tasksPosted;
    // With no log open the writer sleeps until woken.
    if (!now && !m_streams.isEmpty())
        return;
    m_woken = true;
    lock.unlock(); // as in Open()
    m_work.wakeOne();
}

bool LogWriter::FinishTasks(int ms) {
    QMutexLocker lock(&m_mutex);
    const qint64 posted = m_tasksPosted;
    const QDeadlineTimer deadline(ms);
    while (m_tasksRun < posted) {
        if (!m_closed.wait(&m_mutex, deadline))
            break;
    }
    return m_tasksRun >= posted;
}

qsizetype LogWriter::Queued() {
    const QMutexLocker lock(&m_mutex);
    return m_queued;
}

void LogWriter::Write(Stream& stream, const QByteArray& bytes) {
    if (stream.diskSlowMs > 0)
        QThread::msleep(static_cast<unsigned long>(stream.diskSlowMs));
    qsizetype size = bytes.size();
    if (stream.diskFullAfter >= 0)
        size = qBound(qint64(0), stream.diskFullAfter - stream.written, qint64(size));
    // What cannot be written is lost, as with any file a full disk refuses; the download goes on,
    // and a later piece is tried again.
    const qint64 written = stream.file->write(bytes.constData(), size);
    if (written > 0)
        stream.written += written;
}

void LogWriter::run() {
    QMutexLocker lock(&m_mutex);
    for (;;) {
        // A task left for the next look waits no longer than GatherMs, also once the logs are
        // closed.
        if (!m_woken)
            m_work.wait(&m_mutex, m_streams.isEmpty() && m_tasks.isEmpty()
                                      ? QDeadlineTimer(QDeadlineTimer::Forever)
                                      : QDeadlineTimer(GatherMs));
        m_woken = false;
        if (!m_tasks.isEmpty()) {
            const QList<std::function<void()>> tasks = std::exchange(m_tasks, {});
            lock.unlock();
            for (const std::function<void()>& task : tasks)
                task();
            lock.relock();
            m_tasksRun += tasks.size();
            lock.unlock(); // as for a close
            m_closed.wakeAll();
            lock.relock();
        }
        // The list may change while the lock is let go; a copy of it is walked.
        const QList<std::shared_ptr<Stream>> streams = m_streams;
        for (const std::shared_ptr<Stream>& stream : streams) {
            if (stream->pending.isEmpty() && !stream->closing)
                continue;
            // The log's buffer is taken whole and an empty one left in its place: the window's
            // thread waits for no write, and copies into memory already there.
            std::swap(stream->pending, m_spare);
            const bool closing = stream->closing; // then nothing more comes
            lock.unlock();
            Write(*stream, m_spare);
            if (closing)
                stream->file.reset(); // closed here, in the thread the file belongs to
            lock.relock();
            m_queued -= m_spare.size();
            // Kept for the next log to fill, unless a burst made it large.
            if (m_spare.capacity() > 2 * WriteAt)
                m_spare = QByteArray();
            else
                m_spare.truncate(0);
            if (closing) {
                stream->closed = true;
                m_streams.removeOne(stream);
                if (stream->closedThen)
                    QMetaObject::invokeMethod(this, std::exchange(stream->closedThen, {}),
                                              Qt::QueuedConnection);
                lock.unlock(); // the closer wakes to a free lock
                m_closed.wakeAll();
                lock.relock();
            }
        }
    }
}
