// Quorvane's tools over a run, without a window: the look at start asks the downloader, and the
// one answer of which downloader runs at which release is what a batch is given and what the
// options menu hears; a batch's own question to the downloader adds to it.

#include "toolskeeper.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

class TestToolsKeeper : public QObject {
    Q_OBJECT

private slots:
    void oneAnswerOfWhichDownloaderRuns() {
        qputenv("QV_FAKE_VERSION", "2026.12.06");
        const auto unset = qScopeGuard([] { qunsetenv("QV_FAKE_VERSION"); });
        ToolsKeeper keeper(QStringLiteral(FAKEPROC_PATH)); // no copy of Quorvane's own here
        QSignalSpy checked(&keeper, &ToolsKeeper::DownloaderChecked);
        QSignalSpy known(&keeper, &ToolsKeeper::DownloaderKnown);
        keeper.LookAtStart();
        QVERIFY(keeper.Check()->Running());
        QCOMPARE(known.first().at(1).toBool(), true); // being asked
        QVERIFY(checked.wait(10000));
        const QDate current(2026, 12, 6);
        QCOMPARE(keeper.DownloaderRelease(), current);
        QCOMPARE(known.last().at(0).toDate(), current);
        const BatchTools tools = keeper.ForBatch();
        QCOMPARE(tools.downloader, QStringLiteral(FAKEPROC_PATH));
        QCOMPARE(tools.release, current);
        QVERIFY(!tools.own);

        // A batch's own question: the yt-dlp behind a launcher changed meanwhile.
        qputenv("QV_FAKE_VERSION", "2023.03.04");
        DownloaderCheck check(QStringLiteral(FAKEPROC_PATH));
        QSignalSpy answered(&check, &DownloaderCheck::Finished);
        check.Start();
        QVERIFY(answered.wait(10000));
        keeper.Learn(check);
        QCOMPARE(keeper.DownloaderRelease(), QDate(2023, 3, 4));
        QCOMPARE(known.last().at(0).toDate(), QDate(2023, 3, 4));
        QCOMPARE(keeper.ForBatch().release, QDate(2023, 3, 4));
    }
};

QTEST_GUILESS_MAIN(TestToolsKeeper)
#include "tst_toolskeeper.moc"
