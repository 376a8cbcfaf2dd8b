// The history's file: what a line keeps and never keeps, damaged lines and files, the bound on a
// read, clearing, all through the log writer's thread.

#include "downloadhistory.h"
#include "logwriter.h"
#include "processprobe.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only the address and the state are set here. The other fields keep their defaults, and a test
// that compares them fills them in itself.
DownloadEntry Entry(const QString& address, DownloadState state) {
    DownloadEntry entry;
    entry.address = address;
    entry.state = state;
    return entry;
}

} // namespace

// The tests share one path inside m_dir. They put bytes there either raw, through WriteFile, or as
// the program does, through a DownloadHistory whose Append hands lines to the writer's thread.
// ReadFile then reads the file back on the test's own thread. Where a history object writes, it
// lives in an inner block, so that it is destroyed, and its lines are on disk, before the read.
class TestDownloadHistory : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path() const { return m_dir.filePath(QStringLiteral("history.jsonl")); }
    // Replaces whatever the file held. A failed open is recorded as a failure of the running test,
    // but the QVERIFY returns from this helper only. The bytes are flushed when `file` goes out of
    // scope, so a read may follow the call at once.
    void WriteFile(const QByteArray& bytes) const {
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // One whole line as a history would write it, for an earlier run. `second` must stay within 0
    // to 59 to give a valid time. The newline is added here, so calls can be joined with + into
    // the contents of a file.
    static QByteArray Line(const QString& address, DownloadState state, int second = 0) {
        return DownloadHistory::Line({Entry(address, state),
                                      QDateTime(QDate(2026, 12, 20), QTime(10, 0, second), Qt::UTC),
                                      QStringLiteral("1-earlier")}) +
               '\n';
    }

private slots:
    // Qt calls this before each test and before each row of a data-driven one, so none finds a
    // history or a set-aside file left by the one before. Removing a file that does not exist does
    // no harm.
    void init() {
        QFile::remove(Path());
        QFile::remove(Path() + ".unreadable");
    }

    // What an address ended with comes back as it was, newest first; its command, which may
    // name the cookies, is never written.
    void roundTrip() {
        DownloadEntry done = Entry("https://youtu.be/a", DownloadState::Downloaded);
        done.title = QStringLiteral("Ein Lied – ünïcødé");
        done.choice = QStringLiteral("Video, MP4-720-p");
        done.folder = m_dir.path();
        done.files = QStringList{m_dir.filePath("a.mp4"), m_dir.filePath("a.en.srt")};
        done.size = 12345;
        done.log = m_dir.filePath("a.log");
        done.command =
            QStringList{"yt-dlp", "--cookies", "/home/x/cookies.txt", "https://youtu.be/a"};
        VideoChoice video;
        video.format = QStringLiteral("137");
        done.video = std::make_shared<const VideoChoice>(video);
        DownloadEntry failed = Entry("https://youtu.be/b", DownloadState::Failed);
        failed.reason = QStringLiteral("HTTP Error 403: Forbidden");
        failed.note = QStringLiteral("cleared the cache");
        // The 250 milliseconds are there on purpose: the comparisons of `ended` below would fail
        // if the file kept whole seconds only.
        const QDateTime at(QDate(2026, 12, 20), QTime(9, 30, 1, 250), Qt::UTC);
        {
            DownloadHistory history(Path());
            history.Append(done, at);
            history.Append(failed, at.addSecs(60));
            history.Append(Entry("https://youtu.be/c", DownloadState::Stopped), at.addSecs(120));
        }
        // The destructor waited for the writer.
        QFile file(Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // One line for each Append: a newline inside an entry or a missing one at the end would
        // change the count.
        QCOMPARE(bytes.count('\n'), 3);
        // Among the values given above, only the command contains the word "cookies", so finding
        // it anywhere in the file would mean the command was written.
        QVERIFY2(!bytes.contains("cookies"), bytes.constData());
        // The expected failure applies to the next comparison only, and Continue lets the rest of
        // the test run. An empty set of permissions means that others have no access at all.
        if (!ProcessProbe::OthersPermissionsKnown())
            QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
        QCOMPARE(ProcessProbe::OthersPermissions(Path()), QFileDevice::Permissions());

        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        QCOMPARE(read.damaged, 0);
        QVERIFY(!read.cut);
        // A failed comparison leaves the test here, so the indexing below stays within the three
        // rows.
        QCOMPARE(read.rows.size(), 3);
        // The rows come in the reverse order of the Appends: c is at 0, b at 1 and a at 2.
        QCOMPARE(read.rows[0].entry.address, QStringLiteral("https://youtu.be/c"));
        QCOMPARE(read.rows[0].entry.state, DownloadState::Stopped);
        const DownloadHistory::Row& b = read.rows[1];
        QCOMPARE(b.entry.state, DownloadState::Failed);
        QCOMPARE(b.entry.reason, failed.reason);
        QCOMPARE(b.entry.note, failed.note);
        QCOMPARE(b.ended, at.addSecs(60));
        const DownloadHistory::Row& a = read.rows[2];
        QCOMPARE(a.ended, at);
        QCOMPARE(a.entry.title, done.title);
        QCOMPARE(a.entry.choice, done.choice);
        QCOMPARE(a.entry.folder, done.folder);
        QCOMPARE(a.entry.files, done.files);
        QCOMPARE(a.entry.size, done.size);
        QCOMPARE(a.entry.log, done.log);
        QVERIFY(a.entry.command.isEmpty());
        // Checked before the next line follows the pointer. The format is compared rather than the
        // pointer, as a choice read from the file is an object of its own.
        QVERIFY(a.entry.video);
        QCOMPARE(a.entry.video->format, video.format);
        QVERIFY(!a.run.isEmpty());
        // With no damaged line, nothing cut and no file set aside, there is nothing to tell the
        // person.
        QVERIFY(DownloadHistory::Notes(read).isEmpty());
    }

    // Read on the writer's thread, after the lines given before; answered on the caller's.
    void loadsAfterTheLinesGiven() {
        DownloadHistory history(Path());
        history.Append(Entry("https://youtu.be/a", DownloadState::Downloaded),
                       QDateTime::currentDateTimeUtc());
        QObject context;
        // No read can give -1, so the wait below can tell an answer that has not come yet from one
        // without rows.
        int rows = -1;
        QString run;
        history.Load(&context, [&](const DownloadHistory::Read& read) {
            rows = static_cast<int>(read.rows.size());
            // value(0) gives a default row when the read is empty, where indexing would go out of
            // bounds.
            run = read.rows.value(0).run;
        });
        // Turns the event loop while it waits, which the answer needs to be delivered on this
        // thread.
        QTRY_COMPARE(rows, 1);
        QCOMPARE(run, history.Run());
        // Two histories of the same file still differ in their run, which is what lets a reader
        // tell its own rows from earlier ones.
        QVERIFY(DownloadHistory(Path()).Run() != history.Run());
    }

    // Each row is one line without its newline, which the test adds. The first three are not valid
    // JSON text at all. The others parse, but lack something a row needs: a state that Kept
    // accepts, an address, a time, or being an object.
    void damagedLineSkippedAndCounted_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("cut short by a crash") << QByteArray("{\"time\":\"2026-12-20T10:00");
        QTest::newRow("not UTF-8") << QByteArray(
            "{\"time\":\"2026-12-20T10:00:00Z\",\"address\":\"https://youtu.be/\xff\","
            "\"state\":\"downloaded\"}");
        QTest::newRow("zeros a power cut left") << QByteArray(64, '\0');
        QTest::newRow("a state of no end")
            << QByteArray("{\"time\":\"2026-12-20T10:00:00Z\",\"address\":\"https://youtu.be/x\","
                          "\"state\":\"downloading\"}");
        QTest::newRow("no address")
            << QByteArray("{\"time\":\"2026-12-20T10:00:00Z\",\"state\":\"downloaded\"}");
        QTest::newRow("no time") << QByteArray(
            "{\"address\":\"https://youtu.be/x\",\"state\":\"downloaded\"}");
        QTest::newRow("an array") << QByteArray("[\"https://youtu.be/x\"]");
    }
    void damagedLineSkippedAndCounted() {
        QFETCH(QByteArray, damaged);
        // The damaged line stands between whole ones, so rows on both sides of it must survive.
        // The empty lines at the end are not counted as damaged, or the count below would be more
        // than 1.
        WriteFile(Line("https://youtu.be/1", DownloadState::Downloaded, 1) +
                  Line("https://youtu.be/2", DownloadState::Failed, 2) + damaged + '\n' +
                  Line("https://youtu.be/3", DownloadState::AlreadyThere, 3) + "\n\n");
        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        QCOMPARE(read.damaged, 1);
        QStringList addresses;
        for (const DownloadHistory::Row& row : read.rows)
            addresses << row.entry.address;
        QCOMPARE(addresses,
                 QStringList({"https://youtu.be/3", "https://youtu.be/2", "https://youtu.be/1"}));
        QCOMPARE(DownloadHistory::Notes(read),
                 QStringList{"1 damaged lines in the history were skipped."});
        // Damage among readable lines leaves the file in place; it is set aside only in the cases
        // of damagedFileSetAside.
        QVERIFY(QFile::exists(Path()));
    }

    // A line cut short by a crash does not swallow the next one written.
    void aLineCutShortLeavesTheNextWhole() {
        // The second piece has no newline, as after a crash in the middle of a write.
        WriteFile(Line("https://youtu.be/1", DownloadState::Downloaded) + "{\"time\":\"2026-1");
        {
            DownloadHistory history(Path());
            history.Append(Entry("https://youtu.be/2", DownloadState::Downloaded),
                           QDateTime::currentDateTimeUtc());
        }
        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        // The fragment counts as one damaged line of its own. Had the new line been joined to it,
        // both would be lost and only one row would remain.
        QCOMPARE(read.damaged, 1);
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows[0].entry.address, QStringLiteral("https://youtu.be/2"));
    }

    // A file that is not a history (binary, another encoding, another program's) is set aside
    // under a name no read takes again, and a new history begins.
    void damagedFileSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray binary;
        // As 37 is odd, each run of 256 steps gives every byte value once, so the 4096 bytes hold
        // each value 16 times, zeros and newlines among them, and are the same on every run.
        for (int i = 0; i < 4096; ++i)
            binary += static_cast<char>((i * 37) % 256);
        QTest::newRow("binary") << binary;
        const QString line =
            QString::fromUtf8(Line("https://youtu.be/1", DownloadState::Downloaded));
        // size() counts 16-bit units, so the length in bytes is twice that. The bytes are in the
        // machine's own order, without a byte order mark.
        QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(line.utf16()),
                                              line.size() * 2);
        // Readable text this time, so the encoding cannot give it away: what is wrong is that none
        // of its lines is a row.
        QTest::newRow("another program's") << QByteArray("[settings]\nkey=value\nother=1\n");
    }
    void damagedFileSetAside() {
        QFETCH(QByteArray, bytes);
        WriteFile(bytes);
        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        QVERIFY(read.rows.isEmpty());
        // The path is reported with the platform's separators, as it is shown to the person, so
        // the expected one is converted too.
        QCOMPARE(read.setAside, QDir::toNativeSeparators(Path() + ".unreadable"));
        QVERIFY(!QFile::exists(Path()));
        QFile aside(Path() + ".unreadable");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // Setting the file aside must not change a byte of it.
        QCOMPARE(aside.readAll(), bytes);
        QCOMPARE(DownloadHistory::Notes(read),
                 QStringList{"The history could not be read and was set aside as " + read.setAside +
                             "; a new one is begun."});
        // What comes next goes into a new history.
        {
            DownloadHistory history(Path());
            history.Append(Entry("https://youtu.be/2", DownloadState::Downloaded),
                           QDateTime::currentDateTimeUtc());
        }
        QCOMPARE(DownloadHistory::ReadFile(Path()).rows.size(), 1);
    }

    // The newest rows up to the bound, and the person is told the rest was left out.
    void readIsBounded() {
        QByteArray bytes;
        const QByteArray line = Line("https://youtu.be/x", DownloadState::Downloaded);
        // With the line added after the loop the file holds MaxRows + 6 lines, so the six oldest
        // are left out.
        for (int i = 0; i < DownloadHistory::MaxRows + 5; ++i)
            bytes += line;
        bytes += Line("https://youtu.be/newest", DownloadState::Failed);
        WriteFile(bytes);
        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        QCOMPARE(read.rows.size(), DownloadHistory::MaxRows);
        QVERIFY(read.cut);
        // Every line here carries the same time, so this one can be the newest only by its place
        // at the end of the file.
        QCOMPARE(read.rows[0].entry.address, QStringLiteral("https://youtu.be/newest"));
        QCOMPARE(DownloadHistory::Notes(read),
                 QStringList{"Only the newest 50,000 rows of the history are shown."});
    }

    // Emptied after the lines given before the clear; the ones given after it stay.
    void clearKeepsWhatCameAfter() {
        {
            DownloadHistory history(Path());
            history.Append(Entry("https://youtu.be/before", DownloadState::Downloaded),
                           QDateTime::currentDateTimeUtc());
            // Goes through the same queue as the lines. If it ran at once instead, the row
            // "before" could be written after it and remain.
            history.Clear();
            history.Append(Entry("https://youtu.be/after", DownloadState::Downloaded),
                           QDateTime::currentDateTimeUtc());
        }
        const DownloadHistory::Read read = DownloadHistory::ReadFile(Path());
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows[0].entry.address, QStringLiteral("https://youtu.be/after"));
    }

    // A state is kept only if the address came to an end of its own in the batch. Incorrect
    // addresses and those not started are left out, so a line with such a state has no place in
    // the file.
    void whatIsKept() {
        QVERIFY(DownloadHistory::Kept(DownloadState::Downloaded));
        QVERIFY(DownloadHistory::Kept(DownloadState::AlreadyThere));
        QVERIFY(DownloadHistory::Kept(DownloadState::Failed));
        QVERIFY(DownloadHistory::Kept(DownloadState::Stopped));
        for (DownloadState state :
             {DownloadState::Waiting, DownloadState::Downloading, DownloadState::NotStarted,
              DownloadState::Incorrect, DownloadState::Listed})
            QVERIFY(!DownloadHistory::Kept(state));
    }
};

// Runs the slots under a QCoreApplication, which gives the event loop that Load's answer needs
// without a display.
QTEST_GUILESS_MAIN(TestDownloadHistory)
#include "tst_downloadhistory.moc"
