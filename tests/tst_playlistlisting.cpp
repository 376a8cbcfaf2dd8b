// What a listing's output gives: each video once, the lists among the entries to be listed in
// turn, the outermost playlist's title, the entry lines that could not be read, and every other
// line back for the console; the same however the output is split into reads.

#include "playlistlisting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// The line yt-dlp prints for an entry: address, id, title, extractor, type.
QString Entry(const QJsonArray& fields) {
    return QStringLiteral("quorvane-entry ") +
           QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)) +
           QStringLiteral("\n");
}

} // namespace

class TestPlaylistListing : public QObject {
    Q_OBJECT

    struct Read {
        QStringList videos; // "address | title"
        QStringList lists;  // "address | id"
        QString title;
        int unreadable = 0;
        QString others;
    };

    static Read Listed(PlaylistListing& listing, const QString& output, qsizetype piece) {
        Read read;
        for (qsizetype at = 0; at < output.size(); at += piece)
            read.others += listing.Feed(output.mid(at, piece));
        read.others += listing.Finish();
        for (const PlaylistListing::Video& video : listing.Videos())
            read.videos << video.address + " | " + video.title;
        for (const PlaylistListing::List& list : listing.TakeLists())
            read.lists << list.address + " | " + list.id;
        read.title = listing.Title();
        read.unreadable = listing.Unreadable();
        return read;
    }

private slots:
    void entries_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<QString>("others");
        const QString video = Entry({"https://youtu.be/a", "a", "A", "Youtube", "url"});
        const QString list =
            Entry({"https://www.youtube.com/playlist?list=PL1", "PL1", "L", "YoutubeTab", "url"});
        QTest::newRow("a video") << video << QStringList{"https://youtu.be/a | A"} << QStringList()
                                 << 0 << QString();
        const QString cookieLike = "x\t\\t.youtube.com\tTRUE\t/";
        QTest::newRow("tabs and backslashes in a title")
            << Entry({"https://youtu.be/a", "a", cookieLike, "Youtube", "url"})
            << QStringList{"https://youtu.be/a | " + cookieLike} << QStringList() << 0 << QString();
        QTest::newRow("only an id") << Entry({"NA", "abc", "NA", "NA", "url"})
                                    << QStringList{"https://www.youtube.com/watch?v=abc | "}
                                    << QStringList() << 0 << QString();
        QTest::newRow("null fields")
            << Entry({QJsonValue(), "abc", QJsonValue(), QJsonValue(), QJsonValue()})
            << QStringList{"https://www.youtube.com/watch?v=abc | "} << QStringList() << 0
            << QString();
        QTest::newRow("no address, no id") << Entry({"NA", "NA", "Gone", "Youtube", "url"})
                                           << QStringList() << QStringList() << 0 << QString();
        QTest::newRow("the same video twice")
            << video + Entry({"https://youtu.be/a", "a", "Again", "Youtube", "url"})
            << QStringList{"https://youtu.be/a | A"} << QStringList() << 0 << QString();
        QTest::newRow("a playlist among the entries, twice")
            << list + list << QStringList()
            << QStringList{"https://www.youtube.com/playlist?list=PL1 | PL1"} << 0 << QString();
        QTest::newRow("a playlist by its type")
            << Entry({"https://example.org/list", "l", "L", "Generic", "playlist"}) << QStringList()
            << QStringList{"https://example.org/list | l"} << 0 << QString();
        QTest::newRow("lines that cannot be read")
            << Entry({"https://youtu.be/a", "a"}) + "quorvane-entry [\"https://youtu.be/b\",\n" +
                   video
            << QStringList{"https://youtu.be/a | A"} << QStringList() << 2 << QString();
        QTest::newRow("other lines go back")
            << "WARNING: slow\n" + video + "[youtube:tab] Downloading page 2\nno end"
            << QStringList{"https://youtu.be/a | A"} << QStringList() << 0
            << "WARNING: slow\n[youtube:tab] Downloading page 2\nno end";
    }
    void entries() {
        QFETCH(QString, output);
        QFETCH(QStringList, videos);
        QFETCH(QStringList, lists);
        QFETCH(int, unreadable);
        QFETCH(QString, others);
        for (const qsizetype piece : {output.size() + 1, qsizetype(1), qsizetype(7)}) {
            PlaylistListing listing;
            const Read read = Listed(listing, output, piece);
            QCOMPARE(read.videos, videos);
            QCOMPARE(read.lists, lists);
            QCOMPARE(read.unreadable, unreadable);
            QCOMPARE(read.others, others);
        }
    }

    // The title is the outermost playlist's, printed last; a list found inside and listed in turn
    // keeps it, adds its videos to those listed (each once) and names no list found before.
    void listsFoundInsideAreListedInTurn() {
        PlaylistListing listing;
        const QString a = Entry({"https://youtu.be/a", "a", "A", "Youtube", "url"});
        const QString one =
            Entry({"https://www.youtube.com/playlist?list=PL1", "PL1", "One", "YoutubeTab", "url"});
        Read read = Listed(
            listing, a + one + "quorvane-playlist [\"Tab\"]\nquorvane-playlist [\"Channel\"]\n", 5);
        QCOMPARE(read.title, QStringLiteral("Channel"));
        QCOMPARE(read.lists, QStringList{"https://www.youtube.com/playlist?list=PL1 | PL1"});
        listing.Continue();
        read = Listed(listing,
                      a + Entry({"https://youtu.be/b", "b", "B", "Youtube", "url"}) + one +
                          "quorvane-playlist [\"One\"]\n",
                      3);
        QCOMPARE(read.title, QStringLiteral("Channel"));
        QCOMPARE(read.videos, (QStringList{"https://youtu.be/a | A", "https://youtu.be/b | B"}));
        QCOMPARE(read.lists, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPlaylistListing)
#include "tst_playlistlisting.moc"
