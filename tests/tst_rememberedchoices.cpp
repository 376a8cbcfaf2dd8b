// What comes back of the kept folder and choices, whatever the settings file holds.

#include "rememberedchoices.h"
#include "testsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

class TestRememberedChoices : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QTemporaryDir m_folder;
    QTemporaryDir m_home; // with a Firefox profile folder, and no other browser

    QString m_file; // the settings file, in m_config
    QString File() const { return m_file; }

    void Write(const QByteArray& text) {
        QDir().mkpath(QFileInfo(File()).path());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void initTestCase() {
        m_file = TestSettings::UseFolder(m_config.path());
        QCOMPARE(QFileInfo(m_file).dir().dirName(), QStringLiteral("Quorvane"));
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(m_home.filePath(".mozilla/firefox/abc.default")));
        // Where Firefox keeps its profiles on Windows.
        qputenv("APPDATA", m_home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(m_home.filePath("Mozilla/Firefox/Profiles/abc.default")));
        QFile cookies(m_folder.filePath("cookies.txt"));
        QVERIFY(cookies.open(QIODevice::WriteOnly));
    }
    void init() { QFile::remove(File()); }

    void offByDefault() {
        QVERIFY(!RememberedChoices::Enabled());
        QVERIFY(!RememberedChoices::Load());
    }

    void keptWhileOnAndForgottenWhenOff() {
        RememberedChoices::SetEnabled(true);
        RememberedChoices::Values values;
        values.folder = m_folder.path();
        values.kind = QStringLiteral("audio");
        values.quality = QStringLiteral("OPUS-7");
        values.cookiesFromBrowser = QStringLiteral("firefox");
        values.pauseSeconds = 5;
        values.limitMegabytes = 2;
        values.subtitles = QStringLiteral("en");
        values.automaticSubtitles = true;
        values.tags = true;
        values.otherSites = true;
        values.copiedAddresses = true;
        values.userConfig = true;
        values.sponsorBlock = DownloadArguments::SponsorBlock::Mark;
        values.fileNames = FileNamePattern::Kind::Custom;
        values.customPattern = QStringLiteral("%(uploader)s - %(title)s.%(ext)s");
        RememberedChoices::Save(values);
        const auto kept = RememberedChoices::Load();
        QVERIFY(kept);
        QCOMPARE(kept->folder, m_folder.path());
        QCOMPARE(kept->kind, QStringLiteral("audio"));
        QCOMPARE(kept->quality, QStringLiteral("OPUS-7"));
        QCOMPARE(kept->cookiesFromBrowser, QStringLiteral("firefox"));
        QCOMPARE(kept->pauseSeconds, 5);
        QCOMPARE(kept->limitMegabytes, 2);
        QCOMPARE(kept->subtitles, QStringLiteral("en"));
        QVERIFY(kept->automaticSubtitles && kept->tags && kept->otherSites &&
                kept->copiedAddresses && kept->userConfig);
        QCOMPARE(kept->sponsorBlock, DownloadArguments::SponsorBlock::Mark);
        QCOMPARE(kept->fileNames, FileNamePattern::Kind::Custom);
        QCOMPARE(kept->customPattern, QStringLiteral("%(uploader)s - %(title)s.%(ext)s"));

        RememberedChoices::SetEnabled(false);
        QVERIFY(!RememberedChoices::Load());
        RememberedChoices::SetEnabled(true);
        QCOMPARE(RememberedChoices::Load()->folder, QString()); // nothing of before
    }

    // Whatever the file holds, only what the program offers comes back, and nothing breaks.
    void onlyGoodValuesComeBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("enabled");
        const QByteArray start = "[remember]\nenabled=true\n";
        QTest::newRow("good") << start + "folder=FOLDER\nkind=video\nquality=MP4-720\n"
                              << "FOLDER"
                              << "video"
                              << "MP4-720" << true;
        QTest::newRow("folder gone") << start + "folder=FOLDER/gone\nkind=video\nquality=MP4-720\n"
                                     << ""
                                     << "video"
                                     << "MP4-720" << true;
        QTest::newRow("unknown kind") << start + "kind=images\nquality=MP4-720\n"
                                      << ""
                                      << ""
                                      << "" << true;
        QTest::newRow("quality of the other kind") << start + "kind=audio\nquality=MP4-720\n"
                                                   << ""
                                                   << "audio"
                                                   << "" << true;
        QTest::newRow("not texts") << start + "folder=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                                              "kind=@Rect(1 2 3 4)\nquality=12\n"
                                   << ""
                                   << ""
                                   << "" << true;
        QTest::newRow("enabled, but not as we write it")
            << QByteArray("[remember]\nenabled=1\n") << ""
            << ""
            << "" << false;
        QTest::newRow("not ours") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", 24) << ""
                                  << ""
                                  << "" << false;
        QTest::newRow("empty") << QByteArray() << ""
                               << ""
                               << "" << false;
    }
    void onlyGoodValuesComeBack() {
        QFETCH(QByteArray, file);
        QFETCH(QString, folder);
        QFETCH(QString, kind);
        QFETCH(QString, quality);
        QFETCH(bool, enabled);
        Write(file.replace("FOLDER", m_folder.path().toUtf8()));
        folder.replace(QLatin1String("FOLDER"), m_folder.path());
        QCOMPARE(RememberedChoices::Enabled(), enabled);
        const auto kept = RememberedChoices::Load();
        QCOMPARE(kept.has_value(), enabled);
        if (!kept)
            return;
        QCOMPARE(kept->folder, folder);
        QCOMPARE(kept->kind, kind);
        QCOMPARE(kept->quality, quality);
    }

    // The cookie source comes back only while it is there: a browser installed for this user, a
    // file that exists; one source at most; a pause the menu offers.
    void cookiesAndPause_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("cookies");
        QTest::addColumn<int>("pause");
        const QByteArray start = "[remember]\nenabled=true\n";
        QTest::newRow("an installed browser") << start + "cookies-from-browser=firefox\npause=15\n"
                                              << "firefox"
                                              << "" << 15;
        QTest::newRow("a browser not installed") << start + "cookies-from-browser=chrome\n"
                                                 << ""
                                                 << "" << 0;
        QTest::newRow("no browser at all") << start + "cookies-from-browser=--exec=x\npause=-1\n"
                                           << ""
                                           << "" << 0;
        QTest::newRow("a file") << start + "cookies-file=FOLDER/cookies.txt\npause=60\n"
                                << ""
                                << "FOLDER/cookies.txt" << 60;
        QTest::newRow("a file gone") << start + "cookies-file=FOLDER/gone.txt\npause=7\n"
                                     << ""
                                     << "" << 0;
        QTest::newRow("both: the browser") << start + "cookies-from-browser=firefox\n"
                                                      "cookies-file=FOLDER/cookies.txt\n"
                                           << "firefox"
                                           << "" << 0;
    }
    void cookiesAndPause() {
        QFETCH(QByteArray, file);
        QFETCH(QString, browser);
        QFETCH(QString, cookies);
        QFETCH(int, pause);
        Write(file.replace("FOLDER", m_folder.path().toUtf8()));
        const auto kept = RememberedChoices::Load();
        QVERIFY(kept);
        QCOMPARE(kept->cookiesFromBrowser, browser);
        QCOMPARE(kept->cookiesFile, cookies.replace(QLatin1String("FOLDER"), m_folder.path()));
        QCOMPARE(kept->pauseSeconds, pause);
    }

    // The download options come back only as the menu offers them; anything else is off.
    void downloadOptions_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("subtitles");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("sponsorBlock");
        const QByteArray start = "[remember]\nenabled=true\n";
        const int off = int(DownloadArguments::SponsorBlock::Off);
        QTest::newRow("offered") << start + "limit-rate=10\nsubtitles=window\n"
                                            "automatic-subtitles=true\ntags=true\n"
                                            "sponsorblock=remove\n"
                                 << 10 << "window" << true << true
                                 << int(DownloadArguments::SponsorBlock::Remove);
        QTest::newRow("automatic only for one language")
            << start + "subtitles=all\nautomatic-subtitles=true\nsponsorblock=mark\n"
            << 0 << "all" << false << false << int(DownloadArguments::SponsorBlock::Mark);
        QTest::newRow("not offered") << start + "limit-rate=3\nsubtitles=de,--exec\n"
                                                "automatic-subtitles=true\ntags=1\n"
                                                "sponsorblock=sponsor\n"
                                                "file-names=custom\n"
                                                "custom-pattern=../%(title)s.%(ext)s\n"
                                     << 0 << "" << false << false << off;
    }
    void downloadOptions() {
        QFETCH(QByteArray, file);
        QFETCH(int, limit);
        QFETCH(QString, subtitles);
        QFETCH(bool, automatic);
        QFETCH(bool, tags);
        QFETCH(int, sponsorBlock);
        Write(file);
        const auto kept = RememberedChoices::Load();
        QVERIFY(kept);
        QCOMPARE(int(kept->sponsorBlock), sponsorBlock);
        // A pattern naming a file elsewhere does not come back, nor the choice of it.
        QVERIFY(kept->customPattern.isEmpty());
        QCOMPARE(kept->fileNames, FileNamePattern::Kind::TitleId);
        QCOMPARE(kept->limitMegabytes, limit);
        QCOMPARE(kept->subtitles, subtitles);
        QCOMPARE(kept->automaticSubtitles, automatic);
        QCOMPARE(kept->tags, tags);
    }

#ifndef Q_OS_WIN
    // Not on Windows, where Qt's permissions can make a file read-only but not unreadable.
    void unreadableFileGivesTheDefaults() {
        if (::geteuid() == 0)
            QSKIP("Permissions do not bind the superuser");
        Write("[remember]\nenabled=true\nkind=audio\n");
        QFile::setPermissions(File(), QFileDevice::WriteOwner);
        QVERIFY(!RememberedChoices::Load());
        QFile::setPermissions(File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
#endif
};

QTEST_APPLESS_MAIN(TestRememberedChoices)
#include "tst_rememberedchoices.moc"
