// Which downloader runs, and whether it is missing, broken, silent or old: asked of the fake
// downloader, which answers `--version` as QV_FAKE_VERSION says.

#include "downloadercheck.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate Today(2026, 12, 13);

} // namespace

class TestDownloaderCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    using O = DownloaderCheck::Outcome;

    static void Columns() {
        QTest::addColumn<QString>("downloader"); // FAKE, MISSING, PLAIN (not executable), LINK
        QTest::addColumn<QString>("answer");     // QV_FAKE_VERSION
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("notice"); // what its first line starts with, if any
    }
    static void row(const char* name, const char* downloader, const char* answer, O outcome,
                    const QString& description, const QString& notice) {
        QTest::newRow(name) << downloader << answer << int(outcome) << description << notice;
    }

private slots:
    void outcomes_data() {
        Columns();
        row("current", "FAKE", "2026.12.06", O::Answered, "Downloader: yt-dlp 2026.12.06", "");
        row("nightly", "FAKE", "2026.12.06.131500", O::Answered,
            "Downloader: yt-dlp 2026.12.06.131500", "");
        row("90 days old", "FAKE", "2026.09.14", O::Answered, "Downloader: yt-dlp 2026.09.14", "");
        row("91 days old", "FAKE", "2026.09.13", O::Answered, "Downloader: yt-dlp 2026.09.13",
            "The downloader (yt-dlp 2026.09.13) is 91 days old;");
        row("Debian 12's", "FAKE", "2023.03.04", O::Answered, "Downloader: yt-dlp 2023.03.04",
            "The downloader (yt-dlp 2023.03.04) is 1380 days old;");
        row("not a date", "FAKE", "1.2.3-custom", O::Answered, "Downloader: yt-dlp 1.2.3-custom",
            "");
        row("missing", "MISSING", "", O::Missing, "Downloader: not found at MISSING",
            "There is no downloader at MISSING: downloads cannot start.");
        row("not executable", "PLAIN", "", O::CannotRun, "Downloader: cannot be run (PLAIN)",
            "The downloader at PLAIN cannot be run.");
        row("fails", "FAKE", "broken", O::CannotRun, "Downloader: cannot be run (FAKE)",
            "The downloader at FAKE cannot be run: broken: cannot run");
        row("never answers", "FAKE", "silent", O::NoAnswer, "Downloader: did not answer (FAKE)",
            "The downloader at FAKE did not answer when asked for its version, and was stopped.");
    }
    void outcomes() {
        QFETCH(QString, downloader);
        QFETCH(QString, answer);
        QFETCH(int, outcome);
        QFETCH(QString, description);
        QFETCH(QString, notice);
        const QString fake = QStringLiteral(FAKEPROC_PATH);
        const QString link = m_dir.filePath(QStringLiteral("vtq"));
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        const QString missing = m_dir.filePath(QStringLiteral("missing/vtq"));
        QFile::link(fake, link);
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto place = [&](QString text) {
            return text.replace(QLatin1String("FAKE"), fake)
                .replace(QLatin1String("LINK"), link)
                .replace(QLatin1String("PLAIN"), plain)
                .replace(QLatin1String("MISSING"), missing);
        };
        qputenv("QV_FAKE_VERSION", answer.toUtf8());

        DownloaderCheck check(place(downloader));
        QSignalSpy finished(&check, &DownloaderCheck::Finished);
        check.Start();
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QCOMPARE(int(check.Result()), outcome);
        QVERIFY(!check.Running());
        QCOMPARE(check.Description(), place(description));
        const QStringList lines = check.Notice(Today);
        if (notice.isEmpty()) {
            QCOMPARE(lines, QStringList());
        } else {
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines[0].startsWith(place(notice)), qPrintable(lines[0]));
            QVERIFY2(lines[1].contains(QLatin1String("README")), qPrintable(lines[1]));
        }
        qunsetenv("QV_FAKE_VERSION");
    }

    // The version is the first line that is a release date: a Python warning may come first.
    void versionLine_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("version");
        QTest::newRow("plain") << "2023.03.04\n"
                               << "2023.03.04";
        QTest::newRow("a warning first")
            << "/usr/lib/python3/dist-packages/yt_dlp/x.py:1: DeprecationWarning: y\n"
               "  import z\n2023.07.06\n"
            << "2023.07.06";
        QTest::newRow("a nightly, Windows line ends") << "2026.12.06.123456\r\n"
                                                      << "2026.12.06.123456";
        QTest::newRow("a date inside a line") << "yt-dlp 2023.03.04\n"
                                              << "";
        QTest::newRow("no date") << "1.2.3\n"
                                 << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void versionLine() {
        QFETCH(QString, output);
        QFETCH(QString, version);
        QCOMPARE(DownloaderCheck::VersionLine(output), version);
    }

    // The optional libraries yt-dlp's --verbose lists, by name.
    void librariesLine_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<bool>("known");
        QTest::newRow("2023.03.04")
            << "[debug] Command-line config: ['--ignore-config', '--verbose']\n"
               "[debug] Optional libraries: Cryptodome-3.11.0, brotli-1.0.9, mutagen-1.46.0, "
               "sqlite3-2.6.0\r\n[debug] Proxy map: {}\nUsage: yt-dlp [OPTIONS] URL [URL...]\n"
            << QStringList{"Cryptodome", "brotli", "mutagen", "sqlite3"} << true;
        QTest::newRow("without mutagen") << "[debug] Optional libraries: certifi-2024.02.02\n"
                                         << QStringList{"certifi"} << true;
        QTest::newRow("none") << "[debug] Optional libraries: none\n"
                              << QStringList{"none"} << true;
        QTest::newRow("not listed") << "Usage: yt-dlp [OPTIONS] URL [URL...]\n"
                                    << QStringList() << false;
    }
    void librariesLine() {
        QFETCH(QString, output);
        QFETCH(QStringList, libraries);
        QFETCH(bool, known);
        const std::optional<QStringList> line = DownloaderCheck::LibrariesLine(output);
        QCOMPARE(line.has_value(), known);
        QCOMPARE(line.value_or(QStringList()), libraries);
    }

    // What the fake prints on standard error before its version does not count.
    void warningBeforeTheVersion() {
        qputenv("QV_FAKE_VERSION", "2023.07.06");
        qputenv("QV_FAKE_VERSION_WARNING", "WARNING: something Python says first");
        DownloaderCheck check(QStringLiteral(FAKEPROC_PATH));
        QSignalSpy finished(&check, &DownloaderCheck::Finished);
        check.Start();
        QVERIFY(finished.wait(10000));
        qunsetenv("QV_FAKE_VERSION");
        qunsetenv("QV_FAKE_VERSION_WARNING");
        QCOMPARE(check.Version(), QStringLiteral("2023.07.06"));
        QCOMPARE(check.Release(), QDate(2023, 7, 6));
        QVERIFY(check.Identity() == ProgramIdentity::Of(QStringLiteral(FAKEPROC_PATH)));
    }

#ifndef Q_OS_WIN
    // A link, as scripts/run makes utils/vtq on Linux; QFile::link() makes a shortcut on Windows,
    // which is no program.
    void namedByItsLink_data() {
        Columns();
        row("named by its link", "LINK", "2026.12.06", O::Answered,
            "Downloader: fakeproc 2026.12.06", "");
    }
    void namedByItsLink() {
        outcomes();
    }
#endif
};

QTEST_GUILESS_MAIN(TestDownloaderCheck)
#include "tst_downloadercheck.moc"
