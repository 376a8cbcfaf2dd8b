// The logs of the downloads: each address's whole output in a file of its own, written off the
// window's thread, whole once closed, and what is older than 30 days or beyond 200 MB in all
// removed at start, the oldest first.

#include "downloadlogs.h"
#include "logwriter.h"
#include "processprobe.h"
#include "testhooks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestDownloadLogs : public QObject {
    Q_OBJECT

    static QString Make(const QString& name, qint64 size, const QDateTime& modified) {
        QDir().mkpath(DownloadLogs::Folder());
        QFile file(DownloadLogs::Folder() + "/" + name);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        return file.fileName();
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Waits for the file to hold `expected`, without turning the event loop: the writer needs
    // none of the window's thread.
    static bool Reaches(const QString& path, const QByteArray& expected) {
        for (int i = 0; i < 500 && Contents(path) != expected; ++i)
            QThread::msleep(10);
        return Contents(path) == expected;
    }

private slots:
    void writtenAsItArrives() {
        DownloadLog log;
        QVERIFY(log.Open("https://youtu.be/a"));
        QVERIFY(log.Path().startsWith(DownloadLogs::Folder()));
        log.Write(QStringLiteral("first \u00e9\n"));
        // On disk while the download runs, for the output window and the diagnostic report.
        QVERIFY(Reaches(log.Path(), "first \xc3\xa9\n"));
        QVERIFY(ProcessProbe::HeldOpen(log.Path()));
        log.Write(QByteArrayView("second\n"));
        QVERIFY(Reaches(log.Path(), "first \xc3\xa9\nsecond\n"));
        DownloadLog second;
        QVERIFY(second.Open("https://youtu.be/a"));
        QVERIFY(second.Path() != log.Path());
    }

    // Once Close() returns, every byte given is in the file, in order, and the file is closed;
    // only its owner may read it.
    void wholeAndClosedOnClose() {
        QByteArray given;
        for (int line = 0; given.size() < 5'000'000; ++line)
            given += "line " + QByteArray::number(line) + '\n';
        DownloadLog log;
        QVERIFY(log.Open("https://youtu.be/b"));
        const QString path = log.Path();
        // In the runner's pieces, as the download's output comes.
        for (qsizetype at = 0; at < given.size(); at += 4096)
            log.Write(QByteArrayView(given).sliced(at, qMin<qsizetype>(4096, given.size() - at)));
        log.Write(QStringLiteral("Error ! the end\r\n"));
        log.Close();
        QVERIFY(!ProcessProbe::HeldOpen(path));
        const QByteArray written = Contents(path);
        QCOMPARE(written.size(), given.size() + 17);
        QVERIFY(written == given + "Error ! the end\r\n");
        QCOMPARE(log.Path(), path);
        if (!ProcessProbe::OthersPermissionsKnown())
            QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
        QCOMPARE(ProcessProbe::OthersPermissions(path), QFileDevice::Permissions());
    }

    // A disk that takes nothing: what waits stays under the cap, what comes beyond it is left
    // out and counted in the log, a close gives up waiting, and once the disk moves again all
    // that was kept is written and the file closed.
    void stuckDiskCapsWhatWaits() {
        const QString mkfifo = QStandardPaths::findExecutable("mkfifo");
        if (mkfifo.isEmpty())
            QSKIP("a named pipe stands for the stuck disk: mkfifo is needed");
        QTemporaryDir dir;
        const QString path = dir.filePath("stuck.log");
        QCOMPARE(QProcess::execute(mkfifo, {path}), 0);
        auto file = std::make_unique<QFile>(path);
        // Read and write: opening a pipe so waits for no reader.
        QVERIFY(file->open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        LogWriter& writer = LogWriter::Shared();
        const std::shared_ptr<LogWriter::Stream> stream = writer.Open(std::move(file));
        const qsizetype given = LogWriter::MaxQueued + 1000 * 4096;
        const QByteArray piece(4096, 'x');
        for (qsizetype at = 0; at < given; at += piece.size())
            writer.Append(*stream, piece);
        QVERIFY(writer.Queued() <= LogWriter::MaxQueued);
        QVERIFY(writer.Queued() > LogWriter::MaxQueued - 2 * piece.size());
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!writer.Close(stream));
        QVERIFY(waited.elapsed() >= LogWriter::CloseWaitMs - 100);

        QByteArray read;
        std::unique_ptr<QThread> reader(QThread::create([&] {
            QFile pipe(path);
            if (pipe.open(QIODevice::ReadOnly))
                read = pipe.readAll(); // up to the writer's close
        }));
        reader->start();
        QVERIFY(reader->wait(QDeadlineTimer(30'000)));
        QCOMPARE(writer.Queued(), 0);
        const qsizetype kept = read.indexOf('\n');
        QVERIFY(kept > LogWriter::MaxQueued - 2 * piece.size());
        QCOMPARE(read.left(kept), QByteArray(kept, 'x'));
        const QByteArray note = read.mid(kept);
        QVERIFY2(note.startsWith("\n[Quorvane: " + QByteArray::number(given - kept) + " bytes"),
                 note.constData());
        QVERIFY(note.endsWith("]\n"));
    }

    // A disk that fills up takes what it can; the rest is lost, and the log closes all the same.
    void fullDisk() {
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_FAULT", "disk-full:1000");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_FAULT"); });
        DownloadLog log;
        QVERIFY(log.Open("https://youtu.be/c"));
        QByteArray given;
        for (int i = 0; i < 300; ++i)
            given += QByteArray::number(i).rightJustified(9, '0') + '\n';
        for (qsizetype at = 0; at < given.size(); at += 700)
            log.Write(QByteArrayView(given).sliced(at, qMin<qsizetype>(700, given.size() - at)));
        log.Close();
        QVERIFY(!ProcessProbe::HeldOpen(log.Path()));
        QCOMPARE(Contents(log.Path()), given.left(1000));
    }

    // A disk that takes its time holds up no close on the window's thread past a moment: the
    // rest is handed over, and the log is whole when the caller hears that it is closed.
    void slowDiskHoldsUpNoClose() {
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_FAULT", "disk-slow:300");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_FAULT"); });
        DownloadLog log;
        QVERIFY(log.Open("https://youtu.be/slow"));
        log.Write(QByteArrayView("all of it\n"));
        QObject context;
        bool closed = false;
        QByteArray whenClosed;
        log.Close(&context, [&] {
            closed = true;
            whenClosed = Contents(log.Path());
        });
        QVERIFY(!closed);
        QTRY_VERIFY_WITH_TIMEOUT(closed, 10000);
        QCOMPARE(whenClosed, QByteArray("all of it\n"));
        QVERIFY(!ProcessProbe::HeldOpen(log.Path()));
    }

    void tooOldOrTooMuchGoes() {
        QDir(DownloadLogs::Folder()).removeRecursively();
        const QDateTime now = QDateTime::currentDateTime();
        const QString old = Make("old.log", 10, now.addDays(-31));
        const QString recent = Make("recent.log", 100'000'000, now.addDays(-1));
        const QString older = Make("older.log", 150'000'000, now.addDays(-2));
        const QString newest = Make("newest.log", 1000, now);
        const QString other = Make("notes.txt", 10, now.addDays(-40));
        DownloadLogs::Prune(now);
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(recent) && QFile::exists(newest));
        QVERIFY(!QFile::exists(older)); // beyond 200 MB with the newer ones
        QVERIFY(QFile::exists(other));  // not a log of ours
    }
};

QTEST_GUILESS_MAIN(TestDownloadLogs)
#include "tst_downloadlogs.moc"
