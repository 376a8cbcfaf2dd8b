// The diagnostic report is put together without holding up the caller: its programs are asked
// all at once, and one that does not answer is given up after a few seconds; the text follows.

#include "reportcollector.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestReportCollector : public QObject {
    Q_OBJECT

private slots:
    void asksWithoutWaiting_data() {
        QTest::addColumn<QString>("answer"); // QV_FAKE_VERSION
        QTest::addColumn<QString>("version");
        QTest::newRow("answers") << "2026.12.06"
                                 << "2026.12.06";
        QTest::newRow("never answers") << "silent"
                                       << "";
    }
    void asksWithoutWaiting() {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        qputenv("QV_FAKE_VERSION", answer.toUtf8());
        DiagnosticReport report;
        report.programs << DiagnosticReport::Program{"ffmpeg", FAKEPROC_PATH, {}, {}}
                        << DiagnosticReport::Program{"gpgv", {}, {}, {}};
        ReportCollector collector;
        QSignalSpy ready(&collector, &ReportCollector::Ready);
        collector.Collect(report, {{0, {"--version"}}, {1, {"--version"}}});
        QVERIFY(collector.Collecting());
        QCOMPARE(ready.size(), 0); // the caller goes on meanwhile
        QVERIFY(ready.wait(10000));
        qunsetenv("QV_FAKE_VERSION");
        const QString text = ready.first().first().toString();
        const QString line = QStringLiteral("ffmpeg: ") + FAKEPROC_PATH +
                             (version.isEmpty() ? QString() : ", version " + version) + "\n";
        QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY(text.contains("gpgv: not found\n"));
        QVERIFY(!collector.Collecting());
    }
};

QTEST_GUILESS_MAIN(TestReportCollector)
#include "tst_reportcollector.moc"
