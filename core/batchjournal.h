#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

class DownloadBatch;

// A batch that survives a crash: while a batch runs, the addresses it has not finished are kept in
// a small journal under the state folder, written whole at its start and a moment after changes
// (a temporary file, flushed, then renamed) and removed when the batch ends. Each running Quorvane
// has a journal of its own, held with a lock file, so that another Quorvane never takes a live
// journal for one left by a crash. At start, Recover() reads what Quorvanes that are gone left
// behind.
class BatchJournal {
    Q_DECLARE_TR_FUNCTIONS(BatchJournal)

public:
    BatchJournal();
    ~BatchJournal();

    // Keeps the batch's unfinished addresses until it ends.
    void Follow(DownloadBatch& batch);
    bool Write(const QStringList& unfinished);
    void Remove();

    struct Recovered {
        QStringList addresses;  // not finished, in order
        QStringList unreadable; // journals that were damaged or not Quorvane's, set aside as
                                // NAME.json.unreadable
    };
    // Reads, and removes, the journals of Quorvanes that are no longer running, and their locks.
    static Recovered Recover();
    static QString Folder();

    // How long after a download ends the journal is written.
    static constexpr std::chrono::milliseconds FlushDelay{500};

private:
    QString m_path;
    QLockFile m_lock;
    QTimer m_flush;
};
