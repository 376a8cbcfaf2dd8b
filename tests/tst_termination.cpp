// However Quorvane ends (asked by a signal, killed outright, or crashing; on Windows ended with
// TerminateProcess, as Task Manager does), and whatever it is doing then, nothing of its
// downloader's process group is left, and it ends cleanly; a batch cut short so leaves its journal
// for the next start. A real Quorvane is started, against the fake downloader whose child and
// grandchild ignore the request to terminate.

#include "batchjournal.h"
#include "processprobe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

class TestTermination : public QObject {
    Q_OBJECT

    // Each row: what Quorvane is doing, how it is ended (ProcessProbe::End()), whether it ends by
    // itself then, with the status given, or is ended outright.
    static void Columns() {
        QTest::addColumn<QString>("doing"); // "batch", "update" or "version query"
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QProcess::ExitStatus>("exitStatus");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("environment");
    }

private slots:
#ifdef Q_OS_WIN
    // A program without a console gets no request to end; whatever ends it, its jobs end with it.
    void nothingOfTheDownloaderOutlivesQuorvane_data() {
        Columns();
        const QStringList none;
        const int taskManager = 1; // the status Task Manager's "End task" gives
        const int crash = static_cast<int>(STATUS_ACCESS_VIOLATION);
        const auto row = [&](const char* name, const char* doing, int how,
                             QProcess::ExitStatus status, const QStringList& environment) {
            QTest::newRow(name) << QString(doing) << how << false << status << how << environment;
        };
        row("TerminateProcess during the batch", "batch", taskManager, QProcess::NormalExit, none);
        row("crash during the batch", "batch", crash, QProcess::CrashExit, none);
        row("TerminateProcess during the update", "update", taskManager, QProcess::NormalExit,
            none);
        row("TerminateProcess during the version query", "version query", taskManager,
            QProcess::NormalExit, {"QV_FAKE_VERSION=silent"});
        row("TerminateProcess after 70 failed starts", "batch", taskManager, QProcess::NormalExit,
            {"QV_FAILED_STARTS=70"});
        // A job that a stop does not end: Quorvane's end ends it all the same.
        row("TerminateProcess with the group stuck", "batch", taskManager, QProcess::NormalExit,
            {"QV_STUCK_GROUPS=1"});
    }
#else
    void nothingOfTheDownloaderOutlivesQuorvane_data() {
        Columns();
        const QStringList none;
        const auto row = [](const char* name, const char* doing, int signal,
                            const QStringList& environment) {
            const bool handled = signal != SIGKILL && signal != SIGABRT;
            QTest::newRow(name) << QString(doing) << signal << handled
                                << (handled ? QProcess::NormalExit : QProcess::CrashExit)
                                << (handled ? 128 + signal : signal) << environment;
        };
        row("SIGTERM (log-out, kill)", "batch", SIGTERM, none);
        row("SIGINT (Ctrl+C)", "batch", SIGINT, none);
        row("SIGHUP (terminal gone)", "batch", SIGHUP, none);
        row("SIGKILL", "batch", SIGKILL, none);
        row("SIGABRT (a crash)", "batch", SIGABRT, none);
        row("SIGTERM during the update", "update", SIGTERM, none);
        row("SIGINT during the update", "update", SIGINT, none);
        row("SIGKILL during the update", "update", SIGKILL, none);
        // The start-up's question to a downloader that never answers.
        const QStringList silent{"QV_FAKE_VERSION=silent"};
        row("SIGTERM during the version query", "version query", SIGTERM, silent);
        row("SIGINT during the version query", "version query", SIGINT, silent);
        // More failed starts than the watchdog once had room for: each one is forgotten.
        row("SIGKILL after 70 failed starts", "batch", SIGKILL, {"QV_FAILED_STARTS=70"});
        // A group that nothing ends: Quorvane exits all the same and leaves it to the watchdog.
        row("SIGTERM with the group stuck", "batch", SIGTERM, {"QV_STUCK_GROUPS=1"});
    }
#endif
    void nothingOfTheDownloaderOutlivesQuorvane() {
        QFETCH(QString, doing);
        QFETCH(int, how);
        QFETCH(bool, handled);
        QFETCH(QProcess::ExitStatus, exitStatus);
        QFETCH(int, exitCode);
        QFETCH(QStringList, environment);
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        const QString grandchild = dir.filePath(QStringLiteral("grandchild"));

        QProcess quorvane;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Memory is spoiled as it is freed, so that a use after it shows.
        variables.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
        variables.insert(QStringLiteral("QV_FAKE_SCRIPT"), "ignoreterm\npidfile:" + child +
                                                               "\ngrandchild:" + grandchild +
                                                               "\nout:downloading\\n\nforever");
        variables.insert(QStringLiteral("QV_FAKE_PIDFILE"), child);
        for (const QString& variable : environment)
            variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        quorvane.setProcessEnvironment(variables);
        quorvane.setProcessChannelMode(QProcess::ForwardedChannels);
        ProcessProbe::LeaveNoCoreFile(quorvane);
        QStringList arguments;
        if (doing == QLatin1String("batch"))
            arguments = QStringList{"https://youtu.be/a", "https://youtu.be/b"};
        else if (doing == QLatin1String("update"))
            arguments = QStringList{"--update"};
        quorvane.start(QStringLiteral(TERMINATION_TARGET), arguments);
        QVERIFY(quorvane.waitForStarted());
        const qint64 childPid = ProcessProbe::ReadPid(child);
        QVERIFY(childPid > 0);
        const bool withGrandchild = doing != QLatin1String("version query");
        const qint64 grandchildPid = withGrandchild ? ProcessProbe::ReadPid(grandchild) : -1;
        QVERIFY(!withGrandchild || grandchildPid > 0);

        ProcessProbe::End(quorvane.processId(), how);
        QVERIFY(quorvane.waitForFinished(30000));
        QCOMPARE(quorvane.exitStatus(), exitStatus);
        QCOMPARE(quorvane.exitCode(), exitCode);
        // Asked to end, it exits only once the group is gone, unless the group is stuck.
        if (handled && !environment.contains(QStringLiteral("QV_STUCK_GROUPS=1"))) {
            QVERIFY(!ProcessProbe::Alive(childPid));
            QVERIFY(!withGrandchild || !ProcessProbe::Alive(grandchildPid));
        }
        // Gone with Quorvane, or a moment later by the watchdog's hand (on Windows with its jobs).
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(childPid), 10000);
        if (withGrandchild)
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(grandchildPid), 10000);
    }

    // However Quorvane ends during a batch but by the person's Stop (asked by a signal, killed
    // outright), it leaves the journal of the addresses it has not downloaded, the one under way
    // among them, which the next Quorvane takes up.
    void journalOfABatchSurvivesTheEnd_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("exitCode");
#ifndef Q_OS_WIN
        QTest::newRow("SIGTERM (log-out, kill)") << int(SIGTERM) << 128 + SIGTERM;
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << 128 + SIGINT;
        QTest::newRow("SIGHUP (terminal gone)") << int(SIGHUP) << 128 + SIGHUP;
#endif
        QTest::newRow("killed outright") << -1 << -1;
    }
    void journalOfABatchSurvivesTheEnd() {
        QFETCH(int, how);
        QFETCH(int, exitCode);
        QDir(BatchJournal::Folder()).removeRecursively();
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        QProcess quorvane;
        const QStringList addresses{"https://youtu.be/a", "https://youtu.be/b",
                                    "https://youtu.be/c"};
        QVERIFY(Start(quorvane, "pidfile:" + child + "\nforever", addresses));
        QVERIFY(ProcessProbe::ReadPid(child) > 0);
        // It is still running: its journal is its own.
        QCOMPARE(BatchJournal::Recover().addresses, QStringList());
        if (how < 0)
            quorvane.kill(); // SIGKILL; TerminateProcess on Windows
        else
            ProcessProbe::End(quorvane.processId(), how);
        QVERIFY(quorvane.waitForFinished(30000));
        if (exitCode >= 0) {
            QCOMPARE(quorvane.exitStatus(), QProcess::NormalExit);
            QCOMPARE(quorvane.exitCode(), exitCode);
        }
        QCOMPARE(BatchJournal::Recover().addresses, addresses);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)), 10000);
    }

    // Killed in the middle of a playlist: the next Quorvane takes up the videos not done and the
    // lines after the playlist, not the whole playlist again.
    void journalOfAPlaylistCutShort() {
        QDir(BatchJournal::Folder()).removeRecursively();
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        QProcess quorvane;
        // The first video fails at once; the second runs until Quorvane is killed.
        QVERIFY(Start(quorvane, "entries:3:1\nargexit\npidfile:" + child + "\nforever",
                      {"https://www.youtube.com/playlist?list=PLfake", "https://youtu.be/after"}));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessProbe::ReadPid(child) > 0, 20000);
        const QStringList left{"https://youtu.be/fake2", "https://youtu.be/fake3",
                               "https://youtu.be/after"};
        // Written a moment after the first video ended.
        QTRY_COMPARE_WITH_TIMEOUT(Journal(), left, 20000);
        quorvane.kill();
        QVERIFY(quorvane.waitForFinished(30000));
        QCOMPARE(BatchJournal::Recover().addresses, left);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)), 10000);
    }

private:
    // Starts a real Quorvane, headless, on a batch of the addresses, with the fake downloader
    // playing the script.
    static bool Start(QProcess& quorvane, const QString& script, const QStringList& addresses) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        variables.insert(QStringLiteral("QV_FAKE_SCRIPT"), script);
        quorvane.setProcessEnvironment(variables);
        quorvane.start(QStringLiteral(TERMINATION_TARGET), addresses);
        return quorvane.waitForStarted();
    }

    // The addresses in the one journal there is, as its Quorvane wrote it.
    static QStringList Journal() {
        const QDir folder(BatchJournal::Folder());
        const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
        QFile file(folder.filePath(names.value(0)));
        if (names.size() != 1 || !file.open(QIODevice::ReadOnly))
            return {};
        QStringList addresses;
        for (const QJsonValue& address :
             QJsonDocument::fromJson(file.readAll()).object().value("addresses").toArray())
            addresses << address.toString();
        return addresses;
    }
};

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
