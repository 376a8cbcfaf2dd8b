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
        const QString text = report.Text();
        QVERIFY2(!text.contains(QDir::homePath()), qPrintable(text));
        QVERIFY2(!text.contains(u"SECRET"_s), qPrintable(text));
        for (const QString& part :
             {u"Quorvane: 1.1.1.83 (test build)\n"_s, u"Qt: 6.4.2\n"_s,
              u"yt-dlp: ~/.local/share/Quorvane/tools/yt-dlp, version 2026.12.06 (Quorvane's own, "
              u"7 days old)\n"_s,
              u"JavaScript runtime: not found\n"_s, u"  Cookies from: Firefox\n"_s,
              u"Reason: HTTP Error 403\n"_s, u"Command: /usr/bin/yt-dlp -o '~/"_s,
              u"--cookies '~/"_s, u"my cookies.txt' 'x y'\n"_s,
              u"line 50\n[download] 100.0%\nERROR: invalid Netscape"_s}) {
            QVERIFY2(text.contains(part), qPrintable(part + u"\n---\n"_s + text));
        }
        // The last 40 lines only.
        QVERIFY(!text.contains(u"line 12\n"_s));
        QVERIFY(text.contains(u"line 13\n"_s));
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticReport)
#include "tst_diagnosticreport.moc"
