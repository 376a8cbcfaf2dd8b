// A batch with what goes with it, without a window: its journal keeps what is left as the rules of
// its end say (a stop of the person's, Quorvane quitting), and its rows follow it.

#include "batchsession.h"
#include "downloadsmodel.h"
#include "testhooks.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const BatchChoices Video720{"video", "MP4", "720", "/tmp/q"};
const QString Playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLfake");

} // namespace

class TestBatchSession : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    DownloadsModel m_downloads;

    BatchSession::Tools Tools() const {
        BatchSession::Tools tools;
        tools.downloader = QStringLiteral(FAKEPROC_PATH);
        tools.toolsRoot = m_dir.filePath("tools");
        return tools;
    }

    // The addresses in the one journal there is.
    static QStringList Journal() {
        const QDir folder(BatchJournal::Folder());
        const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
        if (names.size() != 1)
            return {names.isEmpty() ? QStringLiteral("no journal") : names.join(' ')};
        QFile file(folder.filePath(names.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList addresses;
        for (const QJsonValue& address :
             QJsonDocument::fromJson(file.readAll()).object().value("addresses").toArray())
            addresses << address.toString();
        return addresses;
    }

private slots:
    void init() {
        QDir(BatchJournal::Folder()).removeRecursively();
        qunsetenv("QV_FAKE_SCRIPT");
    }

    // The journal holds what is left: both addresses at the start, the second alone a moment after
    // the first is downloaded; once the batch is stopped, nothing when the person stopped it, and
    // the address not started when Quorvane quits.
    void journalKeepsWhatIsLeft_data() {
        QTest::addColumn<bool>("quitting");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("stopped by the person") << false << QStringList{"no journal"};
        QTest::newRow("stopped as Quorvane quits") << true << QStringList{"https://youtu.be/b"};
    }
    void journalKeepsWhatIsLeft() {
        QFETCH(bool, quitting);
        QFETCH(QStringList, left);
        BatchChoices choices = Video720;
        choices.pauseSeconds = 60;
        BatchSession session(m_downloads);
        QSignalSpy ended(&session, &BatchSession::Ended);
        DownloadBatch* batch = session.Start({"https://youtu.be/a", "https://youtu.be/b"}, Tools(),
                                             [&] { return choices; });
        QVERIFY(batch && session.Running());
        QCOMPARE(Journal(), (QStringList{"https://youtu.be/a", "https://youtu.be/b"}));
        QSignalSpy pausing(batch, &DownloadBatch::Pausing);
        QVERIFY(pausing.wait(10000));
        QTRY_COMPARE(Journal(), QStringList{"https://youtu.be/b"});
        if (quitting)
            session.Quit();
        else
            session.Stop();
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!session.Running());
        QCOMPARE(Journal(), left);
        QCOMPARE(session.NotDownloaded(), QStringList{"https://youtu.be/b"});
    }

    // A batch that stops by itself (here: the network stays gone) keeps its journal, as one that
    // did not end; the summary says why.
    void journalKeptWhenTheBatchStopsByItself() {
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_WAITS", "1");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_WAITS"); });
        qputenv("QV_FAKE_SCRIPT", "err:ERROR: [Errno 101] Network is unreachable\\n\nexit:1");
        BatchSession session(m_downloads);
        QSignalSpy ended(&session, &BatchSession::Ended);
        DownloadBatch* batch = session.Start({"https://youtu.be/a", "https://youtu.be/b"}, Tools(),
                                             [] { return Video720; });
        QVERIFY(batch);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        QCOMPARE(Journal(), (QStringList{"https://youtu.be/a", "https://youtu.be/b"}));
        QVERIFY2(session.LastActions().join('\n').contains(
                     "the network did not come back within 10 minutes"),
                 qPrintable(session.LastActions().join('\n')));
        BatchJournal().Remove();
    }

    // Stopped in the middle of a playlist as Quorvane quits: the journal keeps the videos not
    // done and the lines after the playlist, not the playlist itself; the Downloads list has a
    // row for each.
    void journalAfterAStopInAPlaylist() {
        qputenv("QV_FAKE_SCRIPT", "entries:3\nexit:0");
        BatchSession session(m_downloads);
        const int rows = m_downloads.rowCount();
        QSignalSpy ended(&session, &BatchSession::Ended);
        DownloadBatch* batch =
            session.Start({Playlist, "https://youtu.be/after"}, Tools(), [] { return Video720; });
        QCOMPARE(Journal(), (QStringList{Playlist, "https://youtu.be/after"}));
        connect(batch, &DownloadBatch::DownloadStarting, this, [&](int number, const QString&) {
            if (number == 2)
                session.Quit();
        });
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        const QStringList left{"https://youtu.be/fake2", "https://youtu.be/fake3",
                               "https://youtu.be/after"};
        QCOMPARE(session.NotDownloaded(), left);
        QCOMPARE(Journal(), left);
        QCOMPARE(m_downloads.rowCount(), rows + 5);
        BatchJournal().Remove();
    }
};

QTEST_GUILESS_MAIN(TestBatchSession)
#include "tst_batchsession.moc"
