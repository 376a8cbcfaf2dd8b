#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the downloader lists of a playlist or channel with --flat-playlist: a line of its own per
// video, and a line with the playlist's title once the playlist is done (a channel nests one
// playlist per tab, each with its title line, and its own title comes last). Each line holds JSON
// strings, so that no title can break it. The other lines of its output (warnings, errors) are
// handed back for the console.
class PlaylistListing {
public:
    static const QString EntryTemplate;    // a video: its address, id and title
    static const QString PlaylistTemplate; // the playlist's title

    struct Video {
        QString address;
        QString title;
    };

    void Reset();
    // Takes output as it comes, and returns its complete lines that are not the listing's.
    QString Feed(const QString& chunk);
    // Takes the rest of the output once the downloader has ended.
    QString Finish();

    // Each video once, in the order listed.
    const QList<Video>& Videos() const { return m_videos; }
    // The title of the playlist (the outermost one), or empty when the downloader gave none.
    const QString& Title() const { return m_title; }

private:
    // Whether the line was one of the listing's.
    bool Take(const QString& line);

    QString m_partial;
    QList<Video> m_videos;
    QSet<QString> m_addresses; // of m_videos
    QString m_title;
};
