// However Quorvane ends (asked by a signal, killed outright, or crashing), nothing of its
// downloader's process group is left. A real Quorvane is started with a batch under way, against
// the fake downloader whose child and grandchild ignore the request to terminate.

#include "processprobe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void nothingOfTheDownloaderOutlivesQuorvane_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("handled"); // ends by itself, with 128 + the signal's number
        QTest::newRow("SIGTERM (log-out, kill)") << SIGTERM << true;
        QTest::newRow("SIGINT (Ctrl+C)") << SIGINT << true;
        QTest::newRow("SIGHUP (terminal gone)") << SIGHUP << true;
        QTest::newRow("SIGKILL") << SIGKILL << false;
        QTest::newRow("SIGABRT (a crash)") << SIGABRT << false;
    }
    void nothingOfTheDownloaderOutlivesQuorvane() {
        QFETCH(int, signal);
        QFETCH(bool, handled);
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        const QString grandchild = dir.filePath(QStringLiteral("grandchild"));

        QProcess quorvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QV_FAKE_SCRIPT"), "ignoreterm\npidfile:" + child +
                                                                 "\ngrandchild:" + grandchild +
                                                                 "\nout:downloading\\n\nforever");
        quorvane.setProcessEnvironment(environment);
        quorvane.setProcessChannelMode(QProcess::ForwardedChannels);
        // A crash leaves no core file behind.
        quorvane.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        quorvane.start(QStringLiteral(TERMINATION_TARGET), {QStringLiteral("https://youtu.be/a"),
                                                            QStringLiteral("https://youtu.be/b")});
        QVERIFY(quorvane.waitForStarted());
        const qint64 childPid = ProcessProbe::ReadPid(child);
        const qint64 grandchildPid = ProcessProbe::ReadPid(grandchild);
        QVERIFY(childPid > 0 && grandchildPid > 0);

        ::kill(static_cast<pid_t>(quorvane.processId()), signal);
        QVERIFY(quorvane.waitForFinished(20000));
        if (handled) {
            QCOMPARE(quorvane.exitStatus(), QProcess::NormalExit);
            QCOMPARE(quorvane.exitCode(), 128 + signal);
            // It exits only once the group is gone.
            QVERIFY(!ProcessProbe::Alive(childPid));
            QVERIFY(!ProcessProbe::Alive(grandchildPid));
        } else {
            QCOMPARE(quorvane.exitStatus(), QProcess::CrashExit);
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(childPid), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(grandchildPid), 10000);
        }
    }
};

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
