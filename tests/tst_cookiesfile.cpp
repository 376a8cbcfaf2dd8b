// A cookies.txt file checked line by line: what the downloader is handed, and what it never sees.

#include "cookiesfile.h"
#include "processprobe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Header = "# Netscape HTTP Cookie File\n";
const QByteArray Good = ".youtube.com\tTRUE\t/\tTRUE\t1999999999\tSID\tgood\n";
const QByteArray HttpOnly = "#HttpOnly_.youtube.com\tTRUE\t/\tTRUE\t0\tHSID\tshh\n";
const QByteArray Session = "www.youtube.com\tFALSE\t/\tFALSE\t\tPREF\tf1=5\n";
// Python reads the expiry as int(float(expiry)): 308 digits still make a float, 309 nines do not.
const QByteArray LatestExpiry =
    ".youtube.com\tTRUE\t/\tTRUE\t" + QByteArray(308, '9') + "\tLSID\tfar\n";
const QByteArray TooLateExpiry =
    ".youtube.com\tTRUE\t/\tTRUE\t" + QByteArray(309, '9') + "\tLSID\tSECRET6\n";

} // namespace

class TestCookiesFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Write(const QByteArray& contents) {
        const QString path = m_dir.filePath(QStringLiteral("cookies.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(contents) != contents.size())
            return {};
        return path;
    }

private slots:
    // What is kept (after the format's header) and which lines are left out, by their numbers.
    void linesTheDownloaderReads_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QList<int>>("leftOut");
        QTest::newRow("an export") << Header + "# a comment\n\n" + Good + HttpOnly + Session
                                   << Good + HttpOnly + Session << QList<int>{};
        QTest::newRow("without the header, with a BOM and CRLF")
            << "\xef\xbb\xbf" + Good.chopped(1) + "\r\n" + Session.chopped(1) + "\r\n"
            << Good + Session << QList<int>{};
        QTest::newRow("no line break at the end") << Good.chopped(1) << Good << QList<int>{};
        QTest::newRow("bad lines, values and all")
            << Header + Good + "six\tfields\t/\tTRUE\t0\tNAME\n" +
                   ".a.com\tTRUE\t/\tTRUE\tsoon\tN\tSECRET1\n" +
                   "a.com\tTRUE\t/\tFALSE\t0\tN\tSECRET2\n" +
                   ".a.com\tYES\t/\tFALSE\t0\tN\tSECRET3\n" +
                   ".a.com\tTRUE\t/\tFALSE\t0\tN\tSEC\rRET4\n" +
                   ".a.com\tTRUE\t/\tFALSE\t0\tN\t\xff\xfeSECRET5\n" +
                   "\tFALSE\t/\tFALSE\t0\tN\tv\n" + "$Version=1\n" + Session
            << Good + Session << QList<int>{3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("expiries a float can and cannot hold")
            << Header + LatestExpiry + TooLateExpiry << LatestExpiry << QList<int>{3};
    }

    // The downloader's own reader takes the copy without a word: a line it cannot read would be
    // quoted whole in its warning or error, value and all.
    void theDownloadersReaderTakesTheCopy() {
        const QString python = QStringLiteral("/usr/bin/python3");
        QProcess probe;
        probe.start(python, {"-c", "import yt_dlp"});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QSKIP("yt-dlp's Python package is not installed here");
        const CookiesFile cookies =
            CookiesFile::Check(Write(Header + Good + HttpOnly + Session + LatestExpiry +
                                     TooLateExpiry + "a.com\tTRUE\t/\tFALSE\t0\tN\tSECRET2\n"));
        const QString copy = m_dir.filePath(QStringLiteral("reader.txt"));
        QFile::remove(copy);
        QVERIFY(cookies.WritePrivateCopy(copy));
        // Where the jar lives differs between yt-dlp's releases.
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(python, {"-c",
                              "import sys\n"
                              "try:\n"
                              "    from yt_dlp.cookies import YoutubeDLCookieJar\n"
                              "except ImportError:\n"
                              "    from yt_dlp.utils import YoutubeDLCookieJar\n"
                              "jar = YoutubeDLCookieJar(sys.argv[1])\n"
                              "jar.load(ignore_discard=True, ignore_expires=True)\n"
                              "print(len(jar))\n",
                              copy});
        QVERIFY(reader.waitForFinished(30000));
        const QByteArray said = reader.readAll();
        QVERIFY2(reader.exitCode() == 0, said.constData());
        QCOMPARE(said.trimmed(), QByteArray::number(cookies.Count()));
    }
    void linesTheDownloaderReads() {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, kept);
        QFETCH(QList<int>, leftOut);
        const CookiesFile cookies = CookiesFile::Check(Write(contents));
        QVERIFY2(cookies.Usable(), qPrintable(cookies.Message()));
        QCOMPARE(cookies.LeftOut(), leftOut);
        QCOMPARE(cookies.LeftOutMessage().isEmpty(), leftOut.isEmpty());
        QVERIFY(!cookies.LeftOutMessage().contains(QLatin1String("SECRET")));
        const QString copy = m_dir.filePath(QStringLiteral("copy.txt"));
        QVERIFY(cookies.WritePrivateCopy(copy));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Header + kept);
        if (!ProcessProbe::OthersPermissionsKnown())
            QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
        QCOMPARE(ProcessProbe::OthersPermissions(copy), QFileDevice::Permissions());
    }

    // A file that is not one says why, and never what it holds.
    void filesThatAreNotCookies_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("says");
        QTest::newRow("JSON") << QByteArray("  [{\"name\": \"SID\", \"value\": \"SECRET\"}]") << 3
                              << "exported as JSON";
        QTest::newRow("empty") << QByteArray() << 4 << "no cookie";
        QTest::newRow("comments only") << Header + "# nothing\n" << 4 << "no cookie";
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0SECRET", 14) << 4 << "no cookie";
        QTest::newRow("too large") << QByteArray() << 2 << "too large";
        QTest::newRow("missing") << QByteArray() << 1 << "cannot be read";
    }
    void filesThatAreNotCookies() {
        QFETCH(QByteArray, contents);
        QFETCH(int, problem);
        QFETCH(QString, says);
        QString path = Write(contents);
        if (problem == 2)
            QVERIFY(QFile(path).resize(CookiesFile::MaxSize + 1));
        if (problem == 1)
            path = m_dir.filePath(QStringLiteral("gone.txt"));
        const CookiesFile cookies = CookiesFile::Check(path);
        QCOMPARE(static_cast<int>(cookies.problem()), problem);
        QVERIFY2(cookies.Message().contains(says), qPrintable(cookies.Message()));
        QVERIFY(!cookies.Message().contains(QLatin1String("SECRET")));
        QVERIFY(!cookies.WritePrivateCopy(m_dir.filePath(QStringLiteral("copy.txt"))));
        QVERIFY(CookiesFile::Check(m_dir.path()).problem() == CookiesFile::Problem::Unreadable);
    }
};

QTEST_APPLESS_MAIN(TestCookiesFile)
#include "tst_cookiesfile.moc"
