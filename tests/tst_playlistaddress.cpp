// Which addresses are listed first and then downloaded video by video.

#include "playlistaddress.h"

#include <QTest>

class TestPlaylistAddress : public QObject {
    Q_OBJECT

private slots:
    void namesAPlaylistOrChannel_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("lists");
        const auto row = [](const char* address, bool lists) {
            QTest::newRow(address) << QString::fromLatin1(address) << lists;
        };
        row("https://www.youtube.com/playlist?list=PLabc", true);
        row("https://youtube.com/playlist?list=PLabc&si=x", true);
        row("http://m.youtube.com/playlist?list=PLabc", true);
        row("https://music.youtube.com/playlist?list=OLAK5uy", true);
        row("www.youtube.com/playlist?list=PLabc", true);
        row("youtube.com/playlist?list=PLabc", true);
        row("https://WWW.YouTube.com/playlist?list=PLabc", true);
        row("https://www.youtube.com/@SomeOne", true);
        row("https://www.youtube.com/@SomeOne/videos", true);
        row("https://m.youtube.com/@SomeOne/shorts", true);
        row("https://www.youtube.com/channel/UCabcdef", true);
        row("https://www.youtube.com/channel/UCabcdef/streams", true);
        row("https://www.youtube.com/c/SomeName", true);
        row("https://www.youtube.com/user/someone", true);
        // One video, also when it carries a playlist: downloaded with --no-playlist.
        row("https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PLabc", false);
        row("https://www.youtube.com/watch?list=PLabc&v=dQw4w9WgXcQ", false);
        row("https://youtu.be/dQw4w9WgXcQ?list=PLabc", false);
        row("https://www.youtube.com/watch?v=dQw4w9WgXcQ", false);
        row("https://www.youtube.com/shorts/dQw4w9WgXcQ", false);
        row("https://www.youtube.com/embed/dQw4w9WgXcQ?list=PLabc", false);
        // Not quite a playlist or channel.
        row("https://www.youtube.com/playlist", false);
        row("https://www.youtube.com/playlist?list=", false);
        row("https://www.youtube.com/playlist/more?list=PLabc", false);
        row("https://www.youtube.com/@", false);
        row("https://www.youtube.com/channel/", false);
        row("https://www.youtube.com/c", false);
        row("https://www.youtube.com/", false);
        // Another site's addresses of the same form.
        row("https://youtu.be/playlist?list=PLabc", false);
        row("https://www.youtube.com.example/@SomeOne", false);
        row("https://example.com/playlist?list=PLabc", false);
        row("https://video.youtube.com/@SomeOne", false);
        row("ftp://www.youtube.com/@SomeOne", false);
        row("", false);
        row("not an address", false);
    }
    void namesAPlaylistOrChannel() {
        QFETCH(QString, address);
        QFETCH(bool, lists);
        QCOMPARE(PlaylistAddress::ListsVideos(address), lists);
    }
};

QTEST_GUILESS_MAIN(TestPlaylistAddress)
#include "tst_playlistaddress.moc"
