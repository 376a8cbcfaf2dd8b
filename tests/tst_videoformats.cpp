// yt-dlp's description of a video read as the format dialog shows it.

#include "videoformats.h"

#include <QTest>

namespace {

// As yt-dlp -J lists them: worst first, with a storyboard, sound in two languages, a combined
// format, and a name no selector takes as it is.
const QByteArray Description = R"({"id": "abc", "title": "A talk", "duration": 61.6,
"chapters": [{"start_time": 0, "end_time": 30.2, "title": "Intro"},
             {"start_time": 30.2, "end_time": 61.6, "title": "Talk"}],
"formats": [
 {"format_id": "sb0", "ext": "mhtml", "vcodec": "none", "acodec": "none"},
 {"format_id": "249-1", "ext": "webm", "vcodec": "none", "acodec": "opus", "language": "de",
  "tbr": 50.2},
 {"format_id": "140-0", "ext": "m4a", "vcodec": "none", "acodec": "mp4a.40.2", "language": "en",
  "filesize": 1000000},
 {"format_id": "18", "ext": "mp4", "vcodec": "avc1.42001E", "acodec": "mp4a.40.2",
  "width": 640, "height": 360, "fps": 30},
 {"format_id": "odd/one", "ext": "mp4", "vcodec": "avc1", "acodec": "none", "height": 480},
 {"format_id": "248", "ext": "webm", "vcodec": "vp9", "acodec": "none", "width": 1920,
  "height": 1080, "fps": 29.97, "format_note": "1080p"},
 {"format_id": "399", "ext": "mp4", "vcodec": "av01.0.08M.08", "acodec": "none", "width": 1920,
  "height": 1080, "fps": 30}]})";

// Reduces a list to its ids, so one QCOMPARE checks which formats are present and in what order.
QStringList Ids(const QList<VideoFormats::Format>& formats) {
    QStringList ids;
    for (const VideoFormats::Format& format : formats)
        ids << format.id;
    return ids;
}

} // namespace

// The tests share only the constant Description. Each builds its own VideoFormats, so they can run
// alone or in any order.
class TestVideoFormats : public QObject {
    Q_OBJECT
private slots:
    void bestFirstAudioApart() {
        VideoFormats formats;
        // A failed check returns from the test at once, so the lists below are not indexed after a
        // failed read.
        QVERIFY2(formats.Read(Description), qPrintable(formats.Error()));
        QCOMPARE(formats.Title(), QStringLiteral("A talk"));
        // 61.6 seconds must become 62, where truncation would give 61. The chapter start of 30.2
        // further down becomes 30, so rounding up would not do there.
        QCOMPARE(formats.Duration(), 62);
        // Reverses the order of Description. The storyboard sb0, with neither picture nor sound,
        // is in neither list, and the combined format 18 counts as video only.
        QCOMPARE(Ids(formats.Video()), (QStringList{"399", "248", "odd/one", "18"}));
        QCOMPARE(Ids(formats.Audio()), (QStringList{"140-0", "249-1"}));
        // The slash in "odd/one" separates fallbacks in a yt-dlp selector, so the format stays
        // listed but is marked as not selectable.
        QVERIFY(!formats.Video().at(2).selectable);
        // 29.97 shows as 30fps, and the format_note "1080p" is left out.
        QCOMPARE(formats.Video().at(1).Text(), QStringLiteral("1920x1080 30fps, vp9"));
        // Codec names are cut at the first dot: avc1.42001E gives avc1 and mp4a.40.2 gives mp4a.
        QCOMPARE(formats.Video().at(3).Text(), QStringLiteral("640x360 30fps, avc1 + mp4a"));
        QCOMPARE(formats.Languages(), (QStringList{"en", "de"}));
        QCOMPARE(formats.BestAudio()->id, QStringLiteral("140-0"));
        QCOMPARE(formats.BestAudio("de")->id, QStringLiteral("249-1"));
        // A language the video lacks gives a null pointer, not the best audio in another language,
        // so callers must check the result.
        QCOMPARE(formats.BestAudio("fr"), nullptr);
        QCOMPARE(formats.Chapters().size(), 2);
        QCOMPARE(formats.Chapters().at(1).start, 30);
        QCOMPARE(formats.Chapters().at(1).title, QStringLiteral("Talk"));
    }

    // mp4 only where both codecs are ones it holds, as yt-dlp judges "mp4/mkv".
    void container() {
        VideoFormats formats;
        QVERIFY(formats.Read(Description));
        const VideoFormats::Format& av1 = formats.Video().at(0);
        const VideoFormats::Format& vp9 = formats.Video().at(1);
        QCOMPARE(VideoFormats::Container(av1, formats.BestAudio("en")), QStringLiteral("mp4"));
        // One unsuitable codec is enough for mkv: here the opus sound, in the next check the vp9
        // picture beside mp4a sound.
        QCOMPARE(VideoFormats::Container(av1, formats.BestAudio("de")), QStringLiteral("mkv"));
        QCOMPARE(VideoFormats::Container(vp9, formats.BestAudio("en")), QStringLiteral("mkv"));
    }

    void notOneVideo_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("a playlist") << QByteArray(R"({"_type": "playlist", "entries": []})");
        QTest::newRow("no formats") << QByteArray(R"({"id": "x", "formats": []})");
        // The formats array is not empty here, but its one entry has no picture or sound, so
        // counting entries would not be enough to refuse it.
        QTest::newRow("a storyboard alone") << QByteArray(
            R"({"formats": [{"format_id": "sb0", "vcodec": "none", "acodec": "none"}]})");
        QTest::newRow("not JSON") << QByteArray("WARNING: something\n");
    }
    void notOneVideo() {
        QFETCH(QByteArray, json);
        VideoFormats formats;
        QVERIFY(!formats.Read(json));
        // A refusal must also leave a message, since Read() itself returns only success or
        // failure.
        QVERIFY(!formats.Error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVideoFormats)
#include "tst_videoformats.moc"
