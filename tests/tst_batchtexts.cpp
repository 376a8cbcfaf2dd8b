// What a batch says of its addresses: how each is downloaded, and what it left out.

#include "batchtexts.h"

#include <QDate>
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
        const QDate current(2026, 12, 6);
        QTest::newRow("video alone") << "video"
                                     << "" << false << false << current << "Video, MP4-720-p";
        QTest::newRow("subtitles")
            << "video"
            << "de(-.*)?" << false << false << current << "Video, MP4-720-p, subtitles de";
        QTest::newRow("automatic ones too")
            << "video"
            << "de(-.*)?" << true << true << current
            << "Video, MP4-720-p, subtitles de, automatic ones too, title and cover";
        QTest::newRow("every language") << "video"
                                        << "all,-live_chat" << false << false << current
                                        << "Video, MP4-720-p, subtitles in every language";
        QTest::newRow("audio: no subtitles") << "audio"
                                             << "de(-.*)?" << false << true << current
                                             << "Audio, MP3-5-(best quality), title and cover";
        QTest::newRow("left out by an old downloader")
            << "video"
            << "en(-.*)?" << true << true << QDate(2021, 5, 1) << "Video, MP4-720-p, subtitles en";
    }
    void choiceText() {
        QFETCH(QString, kind);
        QFETCH(QString, subtitles);
        QFETCH(bool, automatic);
        QFETCH(bool, tags);
        QFETCH(QDate, release);
        QFETCH(QString, text);
        const bool video = kind == QLatin1String("video");
        DownloadArguments::Request request{kind, video ? "MP4" : "MP3", video ? "720" : "5"};
        request.subtitles = subtitles;
        request.automaticSubtitles = automatic;
        request.tags = tags;
        QCOMPARE(BatchTexts::Choice(request, DownloadArguments::LeftOut(request, release)), text);
    }

    // Nothing left out: no line.
    void nothingLeftOutSaysNothing() { QCOMPARE(BatchTexts::LeftOut({}), QStringList()); }
};

QTEST_GUILESS_MAIN(TestBatchTexts)
#include "tst_batchtexts.moc"
