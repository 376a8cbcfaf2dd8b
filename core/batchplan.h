#pragma once

#include "downloadentry.h"
#include "playlistlisting.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a batch walks, as plain data: the address lines as the list held them at its start, an
// entry for each line that is not empty, and the videos of a playlist listed, which become entries
// of their own right after it and come before the next line. The batch decides; the plan keeps
// where it stands and what each address came to.
class BatchPlan {
public:
    // `videos`: the person's choices for some of the lines' videos, by address.
    BatchPlan(QStringList lines, bool otherSites, const VideoChoices& videos = {});

    const QList<DownloadEntry>& Entries() const { return m_entries; }
    DownloadEntry& Entry(int entry) { return m_entries[entry]; }
    // The number of valid addresses; a playlist listed counts as its videos.
    int Total() const { return m_total; }
    int Downloaded() const { return m_downloaded; }
    void CountDownloaded() { ++m_downloaded; }
    // Addresses whose file was there before, under a name that may be another video's.
    int AlreadyThere() const { return m_alreadyThere; }
    void CountAlreadyThere() { ++m_alreadyThere; }
    // Addresses skipped as recorded in the archive of their kind.
    int AlreadyDownloaded() const { return m_alreadyDownloaded; }
    void CountAlreadyDownloaded() { ++m_alreadyDownloaded; }

    // Whether every line and every video listed has been reached.
    bool AtEnd() const { return m_queue.isEmpty() && m_index >= m_lines.size(); }
    // Takes the next entry: a video of a playlist listed, else the next line's.
    void Reach() { m_fromQueue = !m_queue.isEmpty(); }
    // The line reached, unless a video was; and whether it passes the address check.
    QString Line() const { return m_fromQueue ? QString() : m_lines.at(m_index); }
    bool LineAccepted() const;
    // Whether the entry reached is a video of a playlist listed.
    bool FromQueue() const { return m_fromQueue; }
    // The entry reached.
    int Reached() const;
    // Goes on to the next entry, or past a line that is no address.
    void Advance();
    // Puts the videos listed after the playlist `entry` as entries of their own, which come next;
    // returns the first of them.
    int Expand(int entry, const QList<PlaylistListing::Video>& videos);
    // Forgets the videos listed that were not reached.
    void ClearQueue() { m_queue.clear(); }

    // "Done: N of M downloaded", then, for each valid address in order, the files it gave, or why
    // it failed, was stopped or was not started.
    QStringList Summary() const;
    // The valid addresses that were not downloaded (failed, stopped or not started), in order.
    QStringList NotDownloaded() const;
    // The choices of those of them that have one.
    VideoChoices NotDownloadedChoices() const;

private:
    const QStringList m_lines;
    const bool m_otherSites; // the choice at the start: what counts as an address stays put
    QList<DownloadEntry> m_entries;
    QList<int> m_entryOfLine; // -1 for an empty line
    QList<int> m_queue;       // videos listed, not yet reached; they come before the next line
    bool m_fromQueue = false; // the entry reached is m_queue's first
    int m_index = 0;          // of the line reached
    int m_total = 0;
    int m_downloaded = 0;
    int m_alreadyThere = 0;
    int m_alreadyDownloaded = 0;
};
