// Every address of the run's batches as rows, without a window: driven by batches of the fake
// downloader, with every state, live progress, and batches run again.

#include "batchsession.h"
#include "downloadsfilter.h"
#include "downloadsmodel.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What the batches' callbacks return for every address. The model shows it as "Video, MP4-720-p"
// in its choice column.
const BatchChoices Video720{"video", "MP4", "720", "/tmp/q"};

} // namespace

// Batches of the fake downloader run in a local event loop while the model, tied to them by
// BatchSession::Show, follows their signals; the tests then read its cells as text. The first two
// tests share m_model and depend on their order: the second expects the rows the first left
// behind. The later ones use models of their own, and those about the history share the file at
// HistoryPath().
class TestDownloadsModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    DownloadsModel m_model;

    QString Cell(int row, int column) const { return m_model.index(row, column).data().toString(); }
    QStringList States() const {
        QStringList states;
        for (int row = 0; row < m_model.rowCount(); ++row)
            states << Cell(row, DownloadsModel::StateColumn);
        return states;
    }

    QString HistoryPath() const { return m_dir.filePath(QStringLiteral("history.jsonl")); }
    // The spy is set up before the load is asked for, so the signal cannot be missed, and its wait
    // turns the event loop for up to five seconds.
    static void LoadHistory(DownloadsModel& model) {
        QSignalSpy read(&model, &DownloadsModel::HistoryRead);
        model.LoadHistory();
        QVERIFY(read.wait(5000));
    }
    // Takes any item model, so the same helper reads a DownloadsModel and the DownloadsFilter on
    // top of it, each in the order it shows its rows.
    static QStringList Addresses(const QAbstractItemModel& model) {
        QStringList addresses;
        for (int row = 0; row < model.rowCount(); ++row)
            addresses << model.index(row, DownloadsModel::AddressColumn).data().toString();
        return addresses;
    }

    // Runs a batch to its end; an invalid line is answered at once, and `stopAt` stops the batch
    // when that address starts.
    void Run(DownloadBatch& batch, const QString& stopAt = {}) {
        // The batch waits at an invalid line until it is told to go on. Without this connection
        // nobody would answer, and the loop below would not end.
        connect(&batch, &DownloadBatch::InvalidLine, &batch, &DownloadBatch::Continue);
        connect(&batch, &DownloadBatch::DownloadStarting, &batch, [&](int, const QString& address) {
            // The stop comes 300 ms after the start, so that it meets a download that is already
            // under way rather than one about to begin.
            if (address == stopAt)
                QTimer::singleShot(300, &batch, &DownloadBatch::Stop);
        });
        QEventLoop loop;
        connect(&batch, &DownloadBatch::Finished, &loop, &QEventLoop::quit);
        batch.Start();
        // Returns only once the batch has finished, which also keeps `stopAt`, captured by
        // reference above, valid for as long as the batch runs.
        loop.exec();
    }

private slots:
    void initTestCase() {
        // Set in this process's environment, which the fake downloader inherits when a batch
        // starts it.
        qputenv("QV_FAKE_SPARE", m_dir.path().toLocal8Bit());
        // Each address does as it says: "exit=N" fails with N, "slow" reports progress, "stop"
        // runs until stopped.
        qputenv("QV_FAKE_SCRIPT", "argexit\nout:[download]  45.0% of 1.00MiB\\r\nsleep:300\n"
                                  "out:[download] 100% of 1.00MiB\\n\nexit:0");
    }

    void rowsFollowTheirBatch() {
        const QStringList lines{
            "https://youtu.be/ok",         "not an address",        "",
            "https://youtu.be/bad?exit=3", "https://youtu.be/stop", "https://youtu.be/never"};
        DownloadBatch batch(lines, QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        BatchSession::Show(batch, m_model);
        // Every line but the empty one is a row from the start.
        QCOMPARE(m_model.rowCount(), 5);
        // The invalid address is already marked before the batch starts; the others wait for their
        // turn.
        QCOMPARE(States(),
                 (QStringList{"waiting", "incorrect address", "waiting", "waiting", "waiting"}));
        QStringList seen; // the state of the first row as it changed
        connect(&m_model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& from) {
            if (from.row() == 0)
                seen << Cell(0, DownloadsModel::StateColumn);
        });
        // Stays at 45% for a full second instead of 300 ms, which leaves time for that state to be
        // shown and collected in `seen`.
        qputenv("QV_FAKE_SCRIPT", "argexit\nout:[download]  45.0% of 1.00MiB\\r\nsleep:1000\n"
                                  "out:[download] 100% of 1.00MiB\\n\nexit:0");
        Run(batch, "https://youtu.be/stop");
        QVERIFY2(seen.contains("downloading, 45%"), qPrintable(seen.join(" | ")));
        QCOMPARE(seen.last(), QStringLiteral("downloaded"));
        // The exit status asked for in the address ends up in the text of row 2. Row 3 was under
        // way when the batch was stopped, and row 4 had not had its turn, hence the two different
        // states.
        QCOMPARE(States(), (QStringList{"downloaded", "incorrect address", "failed: exit status 3",
                                        "stopped", "not started"}));
        QCOMPARE(Cell(0, DownloadsModel::TitleColumn), QStringLiteral("Fake video ok"));
        QCOMPARE(Cell(0, DownloadsModel::ChoiceColumn), QStringLiteral("Video, MP4-720-p"));
        QCOMPARE(Cell(0, DownloadsModel::FileColumn), QStringLiteral("Fake video-ok.mp4"));
        QVERIFY(!Cell(0, DownloadsModel::SizeColumn).isEmpty());
        QVERIFY(m_model.index(0, 0).data(DownloadsModel::DownloadedRole).toBool());
        // value(0) gives an empty path when there are no files, so the check fails instead of
        // indexing out of bounds.
        QVERIFY(QFile::exists(
            m_model.index(0, 0).data(DownloadsModel::FilesRole).toStringList().value(0)));
        // Each address's whole output is in a log of its own.
        const auto log = [&](int row) {
            // A log that cannot be opened gives no bytes, so the checks on its contents fail.
            QFile file(m_model.index(row, 0).data(DownloadsModel::LogRole).toString());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(log(0).startsWith("Executing: "));
        // The carriage return after the 45% line is kept as it came: the log holds the output
        // itself, not what a terminal would show of it.
        QVERIFY(log(0).contains("[download]  45.0% of 1.00MiB\r[download] 100% of 1.00MiB\n"));
        QVERIFY(log(2).endsWith("Error ! "));
        // An address whose download never started has no log.
        QVERIFY(m_model.index(4, 0).data(DownloadsModel::LogRole).toString().isEmpty());
    }

    // A later batch adds its rows after the first's, which keep what they said.
    void batchesRunAgainAddRows() {
        // Also the index of the row the new batch will add. Counting it here avoids relying on the
        // number of rows the test before left.
        const int before = m_model.rowCount();
        // Without "argexit" the address no longer decides the outcome, so the one that failed with
        // 3 before succeeds now. The two rows for it must then differ.
        qputenv("QV_FAKE_SCRIPT", "exit:0");
        DownloadBatch again({"https://youtu.be/bad?exit=3"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
        BatchSession::Show(again, m_model);
        // The batch's row is there as soon as Show returns, in a single insertion, before the
        // batch has started.
        QCOMPARE(inserted.size(), 1);
        Run(again);
        QCOMPARE(m_model.rowCount(), before + 1);
        QCOMPARE(Cell(before, DownloadsModel::StateColumn), QStringLiteral("downloaded"));
        // Row 2 is the same address from the first batch, and the new success must not reach back
        // to it.
        QCOMPARE(Cell(2, DownloadsModel::StateColumn), QStringLiteral("failed: exit status 3"));
    }

    void recoveredAddressesAreOffered() {
        DownloadsModel model;
        QVERIFY(!model.HasRecovered());
        model.AddRecovered({"https://youtu.be/a", "https://youtu.be/b"});
        QVERIFY(model.HasRecovered());
        QCOMPARE(model.Recovered(), (QStringList{"https://youtu.be/a", "https://youtu.be/b"}));
        QCOMPARE(model.index(1, DownloadsModel::StateColumn).data().toString(),
                 QStringLiteral("not finished last time"));
        // Ends only the offer to take the addresses up again: both rows stay in the list.
        model.ForgetRecovered();
        QVERIFY(!model.HasRecovered());
        QCOMPARE(model.Recovered(), QStringList());
        QCOMPARE(model.rowCount(), 2);
    }

    // The addresses that ended go into the history, which a later run reads as rows of its
    // own after this run's; the run that wrote them does not show them twice.
    void historyComesBackInALaterRun() {
        // Starts from no history, so that the counts below are of this test's rows alone.
        QFile::remove(HistoryPath());
        qputenv("QV_FAKE_SCRIPT", "argexit\nexit:0");
        {
            DownloadsModel model(nullptr, HistoryPath());
            DownloadBatch batch(
                {"https://youtu.be/ok", "not an address", "https://youtu.be/bad?exit=3"},
                QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
            BatchSession::Show(batch, model);
            Run(batch);
            // The file now holds rows that this very model wrote. They are known by their run and
            // not added, so the three rows of the batch stay three.
            LoadHistory(model);
            QCOMPARE(model.EarlierRows(), 0);
            QCOMPARE(model.rowCount(), 3);
        }
        // A new model on the same file stands for a later start of the program, as each history
        // has a run of its own.
        DownloadsModel later(nullptr, HistoryPath());
        QCOMPARE(later.rowCount(), 0);
        LoadHistory(later);
        // Two of the three addresses: the incorrect one is not among the states the history keeps.
        QCOMPARE(later.EarlierRows(), 2);
        // The failed address ended last, so it comes first.
        QCOMPARE(Addresses(later),
                 QStringList({"https://youtu.be/bad?exit=3", "https://youtu.be/ok"}));
        QCOMPARE(later.index(0, DownloadsModel::StateColumn).data().toString(),
                 QStringLiteral("failed: exit status 3"));
        QVERIFY(later.index(1, 0).data(DownloadsModel::DownloadedRole).toBool());
        QVERIFY(later.index(1, 0).data(DownloadsModel::EarlierRole).toBool());
        QCOMPARE(later.index(1, DownloadsModel::ChoiceColumn).data().toString(),
                 QStringLiteral("Video, MP4-720-p"));
        QVERIFY(!later.index(1, DownloadsModel::EndedColumn).data().toString().isEmpty());
        // The rows are gone by the time the call returns; no event loop turns before the check.
        later.ClearHistory();
        QCOMPARE(later.rowCount(), 0);
    }

    // `shown` is the number of a DownloadsFilter::Shown value: in these rows 0 lets everything
    // through, 1 the downloaded and 2 the failed. The expected addresses are in the order of
    // display, newest first.
    void searchAndFilter_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("addresses");
        const QString cats = "https://youtu.be/cats";
        const QString dogs = "https://example.org/v/dogs";
        const QString birds = "https://youtu.be/birds";
        const QString fish = "https://youtu.be/fish";
        QTest::newRow("all, newest first") << "" << 0 << QStringList{fish, birds, dogs, cats};
        QTest::newRow("title in any case") << "IN SPACE" << 0 << QStringList{cats};
        QTest::newRow("address") << "example.org" << 0 << QStringList{dogs};
        QTest::newRow("file name") << "nest.webm" << 0 << QStringList{birds};
        // Every file written below lies in a folder named Videos, so matching whole paths would
        // find cats and birds here.
        QTest::newRow("not the folder") << "Videos" << 0 << QStringList();
        // The words are looked for one by one: "youtu cats" stands nowhere as a whole, but both
        // words are in the address. In the next row one word matches and the other does not, which
        // is not enough.
        QTest::newRow("every word") << "youtu cats" << 0 << QStringList{cats};
        QTest::newRow("a word nowhere") << "youtu horses" << 0 << QStringList();
        QTest::newRow("spaces around") << "  fish " << 0 << QStringList{fish};
        QTest::newRow("downloaded, already there too") << "" << 1 << QStringList{birds, cats};
        QTest::newRow("failed") << "" << 2 << QStringList{dogs};
        // Search and state must both agree: cats matches the text but was downloaded, and dogs
        // failed but does not match.
        QTest::newRow("failed and searched") << "cats" << 2 << QStringList();
    }
    void searchAndFilter() {
        QFETCH(QString, search);
        QFETCH(int, shown);
        QFETCH(QStringList, addresses);
        QFile file(HistoryPath());
        // Written anew for each data row, which also drops what the test before left in the file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const auto write = [&file](const QString& address, DownloadState state,
                                   const QString& title, const QString& name, int minute) {
            DownloadEntry entry;
            entry.address = address;
            entry.state = state;
            entry.title = title;
            entry.folder = QStringLiteral("/home/x/Videos");
            // An entry without a file name keeps an empty list, as for a download that left no
            // file.
            if (!name.isEmpty())
                entry.files << entry.folder + QLatin1Char('/') + name;
            file.write(DownloadHistory::Line(
                           {entry, QDateTime(QDate(2026, 12, 20), QTime(10, minute), Qt::UTC),
                            QStringLiteral("1-earlier")}) +
                       '\n');
        };
        write("https://youtu.be/cats", DownloadState::Downloaded, "Cats in Space", "Cats-1.mp4", 1);
        write("https://example.org/v/dogs", DownloadState::Failed, "", "", 2);
        write("https://youtu.be/birds", DownloadState::AlreadyThere, "Birds", "A nest.webm", 3);
        write("https://youtu.be/fish", DownloadState::Stopped, "", "", 4);
        // Flushes the buffered lines, which the model's own read of the file could otherwise miss.
        file.close();
        DownloadsModel model(nullptr, HistoryPath());
        LoadHistory(model);
        DownloadsFilter filter;
        filter.setSourceModel(&model);
        // With -1 no column is sorted by, and the rows keep the order of the source model.
        filter.sort(-1);
        filter.SetSearch(search);
        filter.SetShown(static_cast<DownloadsFilter::Shown>(shown));
        QCOMPARE(Addresses(filter), addresses);
    }
};

QTEST_GUILESS_MAIN(TestDownloadsModel)
#include "tst_downloadsmodel.moc"
