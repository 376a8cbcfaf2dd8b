// The diagnostic report a person pastes into a problem report: every part there, the home folder
// as "~", no cookie value.

#include "diagnosticreport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDiagnosticReport : public QObject {
    Q_OBJECT

private slots:
    // The home goes wherever a path begins with it, and nowhere else: not inside a longer name,
    // nor inside another path. On Windows in any case, in Python's repr() form and 8.3 short
    // form too.
    void homeAtAPathBoundary_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("windows");
        const auto row = [](const char* name, const QString& text, const QString& shown,
                            bool windows = false) {
            QTest::newRow(name) << text << shown << windows;
        };
        row("a path within", u"/home/al/Videos/a.mp4"_s, u"~/Videos/a.mp4"_s);
        row("the home alone, quoted", u"cd '/home/al' && ls /home/al"_s, u"cd '~' && ls ~"_s);
        row("a longer name", u"/home/alice/Videos and /home/al.old"_s,
            u"/home/alice/Videos and /home/al.old"_s);
        row("inside another path", u"/mnt/home/al/x"_s, u"/mnt/home/al/x"_s);
        row("resolved through a link", u"/srv/users/al/x"_s, u"~/x"_s);
        row("Windows, another case", u"c:\\users\\AL\\Videos"_s, u"~\\Videos"_s, true);
        row("Windows, a longer name", u"C:\\Users\\alice\\Videos"_s, u"C:\\Users\\alice\\Videos"_s,
            true);
        row("Windows, in Python's repr", u"'C:\\\\Users\\\\al\\\\Videos'"_s, u"'~\\\\Videos'"_s,
            true);
        row("Windows, the short form", u"C:\\Users\\ALFRED~1\\AppData"_s, u"~\\AppData"_s, true);
        row("Windows, with slashes", u"C:/Users/al/x"_s, u"~/x"_s, true);
    }
    void homeAtAPathBoundary() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, windows);
        const QStringList homes =
            windows ? QStringList{u"C:/Users/al"_s, u"C:\\Users\\al"_s, u"C:\\\\Users\\\\al"_s,
                                  u"C:\\Users\\ALFRED~1"_s}
                    : QStringList{u"/home/al"_s, u"/srv/users/al"_s};
        QCOMPARE(DiagnosticReport::Private(text, homes,
                                           windows ? Qt::CaseInsensitive : Qt::CaseSensitive),
                 shown);
    }

    void partsWithoutHomeOrCookies() {
        QTemporaryDir dir(QDir::homePath() + u"/report-XXXXXX"_s);
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(u"a.log"_s);
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 50; ++i)
            file.write("line " + QByteArray::number(i) + "\n");
        file.write("[download]  1.0%\r[download]  2.0%\r[download] 100.0%\n");
        file.write("ERROR: invalid Netscape format cookies file 'c': "
                   "'.a.com\\tTRUE\\t/\\tTRUE\\t9\\tSID\\tSECRET-VALUE\\n'\n");
        file.close();

        DiagnosticReport report;
        report.quorvane = u"1.1.1.83"_s;
        report.testHooks = true;
        report.system = u"Debian GNU/Linux 12 (bookworm), Linux 6.1"_s;
        report.qt = u"6.4.2"_s;
        report.programs = {{u"yt-dlp"_s,
                            QDir::homePath() + u"/.local/share/Quorvane/tools/yt-dlp"_s,
                            u"2026.12.06"_s, u"Quorvane's own, 7 days old"_s},
                           {u"JavaScript runtime"_s, {}, {}, {}}};
        report.options = {{u"Kind"_s, u"video"_s}, {u"Cookies from"_s, u"Firefox"_s}};
        report.failures = {{u"https://youtu.be/a"_s,
                            u"HTTP Error 403"_s,
                            u"/usr/bin/yt-dlp"_s,
                            {u"-o"_s, dir.filePath(u"%(title)s-%(id)s.%(ext)s"_s), u"--cookies"_s,
                             dir.filePath(u"my cookies.txt"_s), u"x y"_s},
                            log}};
        report.actions = {u"What Quorvane did: waited 15 min once for the site's limit."_s,
                          u"The batch stopped: the disk of "_s + QDir::homePath() +
                              u"/Videos is full: 2 MB free."_s};
        const QString text = report.Text();
        QVERIFY2(!text.contains(QDir::homePath()), qPrintable(text));
        QVERIFY2(!text.contains(u"SECRET"_s), qPrintable(text));
        for (const QString& part :
             {u"Quorvane: 1.1.1.83 (test build)\n"_s, u"Qt: 6.4.2\n"_s,
              u"yt-dlp: ~/.local/share/Quorvane/tools/yt-dlp, version 2026.12.06 (Quorvane's own, "
              u"7 days old)\n"_s,
              u"JavaScript runtime: not found\n"_s, u"  Cookies from: Firefox\n"_s,
              u"Last batch: 1 failed\nWhat Quorvane did: waited 15 min once for the site's "
              u"limit.\nThe batch stopped: the disk of ~/Videos is full: 2 MB free.\n"_s,
              u"Reason: HTTP Error 403\n"_s, u"Command: /usr/bin/yt-dlp -o '~/"_s,
              u"--cookies '~/"_s, u"my cookies.txt' 'x y'\n"_s,
              u"line 50\n[download] 100.0%\nERROR: invalid Netscape"_s}) {
            QVERIFY2(text.contains(part), qPrintable(part + u"\n---\n"_s + text));
        }
        // The last 40 lines only.
        QVERIFY(!text.contains(u"line 12\n"_s));
        QVERIFY(text.contains(u"line 13\n"_s));
    }

    // Whether a history is kept and its size; neither its path nor its addresses.
    void historyBySizeAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"history.jsonl"_s);
        DiagnosticReport report;
        report.history = path;
        QVERIFY(report.Text().contains(u"\nHistory: empty\n"_s));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x') + "https://youtu.be/secret\n");
        file.close();
        const QString text = report.Text();
        QVERIFY2(text.contains(u"\nHistory: kept, 3 KiB\n"_s), qPrintable(text));
        QVERIFY(!text.contains(u"history.jsonl"_s));
        QVERIFY(!text.contains(u"secret"_s));
    }

    // The window tells whether the desktop has a tray; a report it did not tell has no line.
    void systemTrayLine_data() {
        QTest::addColumn<std::optional<bool>>("tray");
        QTest::addColumn<QString>("line");
        QTest::newRow("available")
            << std::optional<bool>(true) << QStringLiteral("System tray: available\n");
        QTest::newRow("not available")
            << std::optional<bool>(false) << QStringLiteral("System tray: not available\n");
        QTest::newRow("not told") << std::optional<bool>() << QString();
    }
    void systemTrayLine() {
        QFETCH(std::optional<bool>, tray);
        QFETCH(QString, line);
        DiagnosticReport report;
        report.qt = QStringLiteral("6.4.2");
        report.systemTray = tray;
        const QString text = report.Text();
        if (line.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("System tray")), qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("Qt: 6.4.2\n") + line), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticReport)
#include "tst_diagnosticreport.moc"
