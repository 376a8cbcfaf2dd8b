#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// What the downloader lists of a playlist or channel with --flat-playlist: a line of its own per
// entry, and a line with the playlist's title once the playlist is done (a channel nests one
// playlist per tab, each with its title line, and its own title comes last). Each line holds JSON
// strings, so that no title can break it. An entry is a video, or itself a playlist or channel
// (a channel's /playlists and /channels tabs list those), which is listed in turn rather than
// downloaded whole. The other lines of its output (warnings, errors) are handed back for the
// console. The lines are read as the downloader wrote them, before anything is hidden from them.
class PlaylistListing {
public:
    static const QString EntryTemplate;    // an entry: address, id, title, extractor, type
    static const QString PlaylistTemplate; // the playlist's title

    struct Video {
        QString address;
        QString title;
    };
    // A playlist or channel listed as an entry of another.
    struct List {
        QString address;
        QString id;
    };

    void Reset();
    // The listing of a list found in this one begins: its videos join those listed so far, each
    // once, and the title stays the outermost list's.
    void Continue();
    // Takes output as it comes, and returns its complete lines that are not the listing's.
    QString Feed(const QString& chunk);
    // Takes the rest of the output once the downloader has ended.
    QString Finish();

    // Each video once, in the order listed.
    const QList<Video>& Videos() const { return m_videos; }
    // The lists found since the last call, each once, in the order listed.
    QList<List> TakeLists() { return std::exchange(m_lists, {}); }
    // The title of the playlist (the outermost one), or empty when the downloader gave none.
    const QString& Title() const { return m_title; }
    // How many of the listing's entry lines could not be read.
    int Unreadable() const { return m_unreadable; }

private:
    // Whether the line was one of the listing's.
    bool Take(const QString& line);

    QString m_partial;
    QList<Video> m_videos;
    QSet<QString> m_addresses; // of m_videos
    QList<List> m_lists;
    QSet<QString> m_listSeen; // ids (or addresses) of the lists found
    QString m_title;
    bool m_continued = false; // a list found inside is being listed
    int m_unreadable = 0;
};
