#pragma once

#include "downloadentry.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

// A batch that survives the end of Quorvane: while a batch runs, the addresses it has not finished
// are kept in a small journal under the state folder, written whole at its start and a moment after
// changes (a temporary file, flushed, then renamed). It is removed only when the batch runs to its
// end or the person stops it; a batch cut short because Quorvane quits (a signal, the session's
// end, Exit) or dies leaves it behind. Each running Quorvane has a journal of its own, held with a
// lock file from its first write on, so that another Quorvane never takes a live journal for one
// left behind. At start, Recover() reads what Quorvanes that are gone left behind.
class BatchJournal {
    Q_DECLARE_TR_FUNCTIONS(BatchJournal)

public:
    BatchJournal();
    // A batch still under way keeps its journal, brought up to date.
    ~BatchJournal();

    // A batch's entries as they stand.
    using Entries = std::function<const QList<DownloadEntry>&()>;
    // Keeps the batch's addresses that are not downloaded (waiting, under way, and once stopped,
    // the stopped and not started ones) until it ends; BatchSession tells its changes.
    void Follow(Entries entries);
    // An address of the batch has ended, or a playlist gave way to its videos: written a moment
    // later.
    void Changed();
    // The batch has ended, stopped or not.
    void Ended(bool stopped);
    // Whether the journal stays when the batch ends stopped: yes while Quorvane quits, no for a
    // stop the person asked for. Keeping writes the journal at once, as the process may be ended
    // any moment after (the session's end).
    void Keep(bool keep);
    // The batch stopped by itself at this address (a full disk, the network gone): it stays with
    // the ones not started, its partial file to be resumed.
    void KeepHalted(const QString& address);
    // `videos`: the person's choices for some of those addresses' videos.
    bool Write(const QStringList& pending, const VideoChoices& videos = {});
    void Remove();

    struct Recovered {
        QStringList addresses;  // not finished, in order
        VideoChoices videos;    // the person's choices for some of their videos
        QStringList unreadable; // journals that were damaged or not Quorvane's, set aside as
                                // NAME.json.unreadable
    };
    // Reads, and removes, the journals of Quorvanes that are no longer running, and their locks.
    static Recovered Recover();
    static QString Folder();

    // How long after a download ends the journal is written, at the least.
    static constexpr std::chrono::milliseconds FlushDelay{500};
    // After a write that took long, the next waits this many times as long.
    static constexpr int FlushSpacingPerCost = 50;

private:
    // The addresses of the batch followed that have not come to an end yet (waiting, running,
    // stopped or not started): what a crash now would cut short. Failed ones have their end, but
    // for the one the batch stopped by itself at.
    QStringList Pending(VideoChoices* videos = nullptr) const;
    bool WritePending();

    QString m_path;
    Entries m_entries;
    bool m_running = false; // a batch is followed
    bool m_keep = false;
    QString m_halted; // the address the batch stopped by itself at
    QLockFile m_lock;
    QTimer m_flush;
};
