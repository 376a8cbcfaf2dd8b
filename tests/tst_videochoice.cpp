// A choice for one video: the times people type, the range in a file name, and what a journal
// may hand back.

#include "videochoice.h"

#include <QJsonDocument>
#include <QTest>

class TestVideoChoice : public QObject {
    Q_OBJECT
private slots:
    void times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds"); // -1: refused
        QTest::newRow("seconds") << "75" << 75;
        QTest::newRow("m:ss") << "1:15" << 75;
        QTest::newRow("h:mm:ss") << "1:02:03" << 3723;
        QTest::newRow("spaces around") << " 0:10 " << 10;
        QTest::newRow("seconds past 59 after a colon") << "1:75" << -1;
        QTest::newRow("minutes past 59 after an hour") << "1:75:00" << -1;
        QTest::newRow("a fraction") << "1.5" << -1;
        QTest::newRow("a sign") << "-5" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("words") << "one minute" << -1;
    }
    void times() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(VideoChoice::ParseTime(text).value_or(-1), seconds);
        if (seconds >= 0)
            QCOMPARE(VideoChoice::ParseTime(VideoChoice::Time(seconds)), seconds);
    }

    void rangeInNames() {
        VideoChoice clip;
        clip.from = 10;
        clip.to = 20;
        QCOMPARE(clip.NamePart(), QStringLiteral(" [0-10–0-20]"));
        QCOMPARE(clip.Sections(), QStringLiteral("*0:00:10-0:00:20"));
        clip.to = 3723;
        QCOMPARE(clip.NamePart(), QStringLiteral(" [0-10–1-02-03]"));
    }

    // What a journal hands back is taken only as ToJson() could have written it: a format name
    // that a selector would read as more (another format, a filter), another container, a range
    // that is none all give an empty choice, and the address downloads as the batch says.
    void fromJournal_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a format")
            << "{\"format\":\"137\",\"container\":\"mp4\",\"formatText\":\"1080p\"}" << true;
        QTest::newRow("a clip") << "{\"from\":0,\"to\":5,\"exactCut\":true}" << true;
        QTest::newRow("both, a language")
            << "{\"format\":\"hls-1080p\",\"audioLanguage\":\"en-US\",\"from\":1,\"to\":2}" << true;
        QTest::newRow("another format joined") << "{\"format\":\"137+251\"}" << false;
        QTest::newRow("a fallback") << "{\"format\":\"137/best\"}" << false;
        QTest::newRow("a filter") << "{\"format\":\"b[filesize<1M]\"}" << false;
        QTest::newRow("a language that closes the filter")
            << "{\"format\":\"137\",\"audioLanguage\":\"en]/b[x\"}" << false;
        QTest::newRow("another container") << "{\"format\":\"137\",\"container\":\"exe\"}" << false;
        QTest::newRow("an end before the start") << "{\"from\":20,\"to\":10}" << false;
        QTest::newRow("times that are text") << "{\"from\":\"0\",\"to\":\"10\"}" << false;
        QTest::newRow("nothing") << "{}" << false;
    }
    void fromJournal() {
        QFETCH(QString, json);
        QFETCH(bool, taken);
        const VideoChoice choice =
            VideoChoice::FromJson(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(!choice.IsEmpty(), taken);
        if (taken)
            QCOMPARE(VideoChoice::FromJson(choice.ToJson()), choice);
    }
};

QTEST_GUILESS_MAIN(TestVideoChoice)
#include "tst_videochoice.moc"
