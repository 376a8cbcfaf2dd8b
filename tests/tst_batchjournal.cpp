// The journal of a batch: what a Quorvane that is gone left unfinished comes back, once; a live
// Quorvane's journal is left alone; a damaged or foreign one is set aside, never a crash.

#include "batchjournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

class TestBatchJournal : public QObject {
    Q_OBJECT

    static bool Write(const QString& name, const QByteArray& contents) {
        QDir().mkpath(BatchJournal::Folder());
        QFile file(BatchJournal::Folder() + "/" + name);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

private slots:
    void init() { QDir(BatchJournal::Folder()).removeRecursively(); }

    // As a crash leaves it: the journal, and a lock whose Quorvane is gone (none at all here). An
    // address of another site comes back too: the batch that left it had Other sites too.
    void unfinishedAddressesComeBackOnce() {
        const QByteArray journal = "{\"quorvane-journal\":1,\"addresses\":[\"https://youtu.be/a\","
                                   "\"not an address\",\"https://example.org/v/1\","
                                   "\"https://youtu.be/b\"]}";
        QVERIFY(Write("4242-0000beef.json", journal));
        const BatchJournal::Recovered recovered = BatchJournal::Recover();
        QCOMPARE(recovered.addresses, (QStringList{"https://youtu.be/a", "https://example.org/v/1",
                                                   "https://youtu.be/b"}));
        QCOMPARE(recovered.unreadable, QStringList());
        QCOMPARE(BatchJournal::Recover().addresses, QStringList());
    }

    // A video's own choices (a format, a clip) come back with its address, as the batch had them;
    // one that is not sound is dropped, and its address comes back with the batch's choices.
    void videoChoicesComeBackWithTheirAddresses() {
        QList<DownloadEntry> entries(3);
        entries[0].address = "https://youtu.be/format";
        VideoChoice format;
        format.format = "137";
        format.container = "mp4";
        entries[0].video = std::make_shared<const VideoChoice>(format);
        entries[1].address = "https://youtu.be/plain";
        entries[2].address = "https://youtu.be/done";
        entries[2].state = DownloadState::Downloaded;
        VideoChoice clip;
        clip.from = 5;
        clip.to = 9;
        entries[2].video = std::make_shared<const VideoChoice>(clip);
        {
            BatchJournal cutShort;
            cutShort.Follow([&entries]() -> const QList<DownloadEntry>& { return entries; });
            cutShort.Keep(true); // as when Quorvane quits during the batch
        }
        QVERIFY(Write("4243-0000beef.json",
                      "{\"quorvane-journal\":1,\"addresses\":[\"https://youtu.be/bad\"],"
                      "\"videos\":{\"https://youtu.be/bad\":{\"format\":\"137/b\"}}}"));
        const BatchJournal::Recovered recovered = BatchJournal::Recover();
        QCOMPARE(recovered.addresses.size(), 3);
        QCOMPARE(recovered.videos.keys(), QStringList{"https://youtu.be/format"});
        QCOMPARE(recovered.videos.value("https://youtu.be/format"), format);
    }

    // A journal of a Quorvane that runs is its own business.
    void liveJournalIsLeftAlone() {
        BatchJournal live;
        QVERIFY(live.Write({"https://youtu.be/live"}));
        QCOMPARE(BatchJournal::Recover().addresses, QStringList());
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.json"}).size(), 1);
        // ... also when that Quorvane is another program: its lock is held.
        const QByteArray other = "{\"quorvane-journal\":1,\"addresses\":[\"https://youtu.be/x\"]}";
        QVERIFY(Write("77-1.json", other));
        QLockFile held(BatchJournal::Folder() + "/77-1.lock");
        QVERIFY(held.tryLock());
        QCOMPARE(BatchJournal::Recover().addresses, QStringList());
        held.unlock();
        QCOMPARE(BatchJournal::Recover().addresses, QStringList{"https://youtu.be/x"});
        live.Remove();
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.json"}), QStringList());
    }

    // A Quorvane killed after its batch ended leaves its lock without a journal: it goes at the
    // next start, as that Quorvane is gone; the lock of one that runs stays.
    void lockOfAQuorvaneGoneIsRemoved() {
        if (QSysInfo::kernelType() == QLatin1String("winnt"))
            QSKIP("Under Wine the lock of a process that has ended still reads as held");
        QProcess gone; // a real process, ended by now
        gone.start(QCoreApplication::applicationFilePath(), {"-functions"});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QString name = QStringLiteral("%1-0000dead.lock").arg(pid);
        QVERIFY(Write(name, QByteArray::number(pid) + "\ntst_batchjournal\n" +
                                QSysInfo::machineHostName().toUtf8() + "\n"));
        BatchJournal live;
        QVERIFY(live.Write({"https://youtu.be/live"}));
        live.Remove();
        const QStringList before = QDir(BatchJournal::Folder()).entryList({"*.lock"});
        QCOMPARE(before.size(), 2);
        QCOMPARE(BatchJournal::Recover().addresses, QStringList());
        QStringList after = before;
        after.removeOne(name);
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.lock"}), after);
    }

    void unreadableJournalsAreSetAside_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("damaged") << QByteArray(
                                        "{\"quorvane-journal\":1,\"addresses\":[\"https://you")
                                 << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not ours") << QByteArray("{\"addresses\":[\"https://youtu.be/a\"]}") << true;
        QTest::newRow("a later layout")
            << QByteArray("{\"quorvane-journal\":2,\"addresses\":[]}") << true;
        QTest::newRow("addresses not texts")
            << QByteArray("{\"quorvane-journal\":1,\"addresses\":[1,{}]}") << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << true;
        QTest::newRow("no addresses")
            << QByteArray("{\"quorvane-journal\":1,\"addresses\":[]}") << false;
    }
    void unreadableJournalsAreSetAside() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, unreadable);
        QVERIFY(Write("9-2.json", contents));
        const BatchJournal::Recovered recovered = BatchJournal::Recover();
        QCOMPARE(recovered.addresses, QStringList());
        QCOMPARE(recovered.unreadable.size(), unreadable ? 1 : 0);
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.json"}), QStringList());
        // Set aside, once: the next start has nothing to say.
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.unreadable"}).size(),
                 unreadable ? 1 : 0);
        QVERIFY(BatchJournal::Recover().unreadable.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBatchJournal)
#include "tst_batchjournal.moc"
