// What a batch says of its addresses: how each is downloaded, and what it left out.

#include "batchtexts.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestBatchTexts : public QObject {
    Q_OBJECT

private slots:
    // The row tells how an address is downloaded: the options that change what lands, and only
    // those the downloader was given.
    void choiceText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtitles");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sponsorBlock");
        const QDate current(2026, 12, 6);
        QTest::newRow("video alone") << "video"
                                     << "" << false << false << current << "Video, MP4-720-p" << 0;
        QTest::newRow("subtitles")
            << "video"
            << "de(-.*)?" << false << false << current << "Video, MP4-720-p, subtitles de" << 0;
        QTest::newRow("automatic ones too")
            << "video"
            << "de(-.*)?" << true << true << current
            << "Video, MP4-720-p, subtitles de, automatic ones too, title and cover" << 0;
        QTest::newRow("every language") << "video"
                                        << "all,-live_chat" << false << false << current
                                        << "Video, MP4-720-p, subtitles in every language" << 0;
        QTest::newRow("audio: no subtitles") << "audio"
                                             << "de(-.*)?" << false << true << current
                                             << "Audio, MP3-5-(best quality), title and cover" << 0;
        QTest::newRow("left out by an old downloader")
            << "video"
            << "en(-.*)?" << true << true << QDate(2021, 5, 1) << "Video, MP4-720-p, subtitles en"
            << int(DownloadArguments::SponsorBlock::Remove);
        QTest::newRow("sponsors as chapters")
            << "video"
            << "" << false << false << current << "Video, MP4-720-p, sponsors as chapters"
            << int(DownloadArguments::SponsorBlock::Mark);
        QTest::newRow("sponsors cut out of audio")
            << "audio"
            << "" << false << false << current << "Audio, MP3-5-(best quality), sponsors cut out"
            << int(DownloadArguments::SponsorBlock::Remove);
    }
    void choiceText() {
        QFETCH(QString, kind);
        QFETCH(QString, subtitles);
        QFETCH(bool, automatic);
        QFETCH(bool, tags);
        QFETCH(QDate, release);
        QFETCH(QString, text);
        QFETCH(int, sponsorBlock);
        const bool video = kind == QLatin1String("video");
        DownloadArguments::Request request{kind,
                                           video ? "MP4" : "MP3",
                                           video ? "720" : "5",
                                           {},
                                           QStringLiteral("https://youtu.be/abc")};
        request.sponsorBlock = static_cast<DownloadArguments::SponsorBlock>(sponsorBlock);
        request.subtitles = subtitles;
        request.automaticSubtitles = automatic;
        request.tags = tags;
        QCOMPARE(BatchTexts::Choice(request, DownloadArguments::LeftOut(request, release)), text);
    }

    // A video's own choices in its row: the format instead of the batch's quality (an audio
    // batch still converts), what is joined and where it goes; a clip, unless it was left out.
    void videoChoiceText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice"); // VideoChoice as JSON
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QString>("text");
        const QDate current(2026, 12, 6);
        QTest::newRow("a video format joined")
            << "video"
            << "{\"format\":\"137\",\"formatText\":\"1920x1080 30fps, avc1\","
               "\"audioLanguage\":\"de\",\"container\":\"mp4\"}"
            << current << "Video, format 137 (1920x1080 30fps, avc1), sound in de, merged into mp4";
        QTest::newRow("a video format in an audio batch")
            << "audio"
            << "{\"format\":\"18\",\"withAudio\":true}" << current << "Video, format 18";
        QTest::newRow("an audio format, converted")
            << "audio"
            << "{\"format\":\"251\",\"audioOnly\":true}" << current
            << "Audio, MP3-5-(best quality), format 251";
        QTest::newRow("a clip") << "video"
                                << "{\"from\":10,\"to\":3723,\"exactCut\":true}" << current
                                << "Video, MP4-720-p, clip 0:10–1:02:03, exact cut";
        QTest::newRow("a clip left out")
            << "video"
            << "{\"from\":10,\"to\":20}" << QDate(2022, 6, 1) << "Video, MP4-720-p";
    }
    void videoChoiceText() {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(QDate, release);
        QFETCH(QString, text);
        const bool video = kind == QLatin1String("video");
        DownloadArguments::Request request{kind,
                                           video ? "MP4" : "MP3",
                                           video ? "720" : "5",
                                           {},
                                           QStringLiteral("https://youtu.be/abc")};
        request.video = VideoChoice::FromJson(QJsonDocument::fromJson(choice.toUtf8()).object());
        QVERIFY(!request.video.IsEmpty());
        QCOMPARE(BatchTexts::Choice(request, DownloadArguments::LeftOut(request, release)), text);
    }

    // Nothing left out: no line.
    void nothingLeftOutSaysNothing() { QCOMPARE(BatchTexts::LeftOut({}), QStringList()); }
};

QTEST_GUILESS_MAIN(TestBatchTexts)
#include "tst_batchtexts.moc"
