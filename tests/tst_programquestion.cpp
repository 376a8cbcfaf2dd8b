#include "lingeringprocesses.h"
#include "processgroup.h"
#include "processprobe.h"
#include "programquestion.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

using Outcome = ProgramQuestion::Outcome;

namespace {

// Asks the fake program, following `steps`, and waits for the answer as `blocking` says.
void AskFake(ProgramQuestion& question, const QStringList& steps, bool blocking) {
    question.SetProgram(QStringLiteral(FAKEPROC_PATH), steps);
    QSignalSpy answered(&question, &ProgramQuestion::Answered);
    QVERIFY(question.Ask());
    QVERIFY(question.Asking());
    if (blocking)
        question.Wait();
    else
        QVERIFY(answered.wait(20000));
    QCOMPARE(answered.count(), 1);
    QVERIFY(!question.Asking());
}

} // namespace

class TestProgramQuestion : public QObject {
    Q_OBJECT
private slots:
    void answer_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("version"); // QV_FAKE_VERSION, given through the environment
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        const auto exited = static_cast<int>(Outcome::Exited);
        QTest::newRow("output, status 0")
            << QStringList{"out:hello\\n", "exit:0"} << false << QString() << exited << 0
            << QByteArray("hello\n") << QByteArray();
        QTest::newRow("errors apart, status 3")
            << QStringList{"out:answer", "err:complaint", "exit:3"} << false << QString() << exited
            << 3 << QByteArray("answer") << QByteArray("complaint");
        QTest::newRow("errors merged, in order")
            << QStringList{"err:warning\\n", "out:answer\\n", "exit:0"} << true << QString()
            << exited << 0 << QByteArray("warning\nanswer\n") << QByteArray();
        QTest::newRow("environment") << QStringList{"--version"} << false << "1.2.3" << exited << 0
                                     << QByteArray("1.2.3\n") << QByteArray();
        const ProcessProbe::AbnormalEnd crash = ProcessProbe::AbnormalEnds().constFirst();
        QTest::newRow(crash.name) << QStringList{"out:partial", crash.step} << false << QString()
                                  << static_cast<int>(Outcome::Crashed) << crash.status
                                  << QByteArray("partial") << QByteArray();
    }
    void answer() {
        QFETCH(QStringList, steps);
        QFETCH(bool, merged);
        QFETCH(QString, version);
        QFETCH(int, outcome);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        for (const bool blocking : {false, true}) {
            ProgramQuestion question;
            question.SetMergedOutput(merged);
            if (!version.isEmpty()) {
                QProcessEnvironment environment;
                environment.insert(QStringLiteral("QV_FAKE_VERSION"), version);
                question.SetEnvironment(environment);
            }
            AskFake(question, steps, blocking);
            QCOMPARE(static_cast<int>(question.Result()), outcome);
            QCOMPARE(question.ExitCode(), exitCode);
            QCOMPARE(question.Output(), output);
            QCOMPARE(question.Errors(), errors);
            QVERIFY(!question.Cut());
        }
    }

    // The program is ended with its whole group: by the time limit, and after an answer too, when
    // it left a helper behind that ignores the request to terminate and holds its output open.
    void groupEnds_data() {
        QTest::addColumn<bool>("blocking");
        QTest::addColumn<bool>("answers");
        QTest::newRow("time limit") << false << false;
        QTest::newRow("time limit, waited for") << true << false;
        QTest::newRow("answer") << false << true;
        QTest::newRow("answer, waited for") << true << true;
    }
    void groupEnds() {
        QFETCH(bool, blocking);
        QFETCH(bool, answers);
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        const QString grandchild = dir.filePath(QStringLiteral("grandchild"));
        ProgramQuestion question;
        // Answering, it must not wait for the time limit (which the spy's wait would not outlast)
        // because of the helper. Not answering, it has said "ready" by the limit, also where
        // starting a program and its helper takes long (under Wine).
        question.SetTimeLimit(answers ? 60s : 2s);
        AskFake(question,
                {QStringLiteral("ignoreterm"), "pidfile:" + child, "grandchild:" + grandchild,
                 QStringLiteral("out:ready"),
                 answers ? QStringLiteral("exit:0") : QStringLiteral("forever")},
                blocking);
        QCOMPARE(question.Result(), answers ? Outcome::Exited : Outcome::TimedOut);
        QCOMPARE(question.Output(), QByteArray("ready"));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
        QCOMPARE(LingeringProcesses::Count(), 0);
    }

    void stopEndsItWithASignal() {
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        ProgramQuestion question;
        question.SetProgram(
            QStringLiteral(FAKEPROC_PATH),
            {QStringLiteral("ignoreterm"), "pidfile:" + child, QStringLiteral("forever")});
        QSignalSpy answered(&question, &ProgramQuestion::Answered);
        QVERIFY(question.Ask());
        QVERIFY(ProcessProbe::ReadPid(child) > 0);
        question.Stop();
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(question.Result(), Outcome::Stopped);
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
    }

    // Its owner going mid-run: the program and its helper go too, and nothing is reported.
    void ownerDestroyedEndsItQuietly() {
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        const QString grandchild = dir.filePath(QStringLiteral("grandchild"));
        auto* owner = new QObject;
        auto* question = new ProgramQuestion(owner);
        int answered = 0;
        connect(question, &ProgramQuestion::Answered, owner, [&] { ++answered; });
        question->SetProgram(QStringLiteral(FAKEPROC_PATH),
                             {QStringLiteral("ignoreterm"), "pidfile:" + child,
                              "grandchild:" + grandchild, QStringLiteral("forever")});
        QVERIFY(question->Ask());
        QVERIFY(ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
        delete owner;
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
        QTest::qWait(100);
        QCOMPARE(answered, 0);
        QCOMPARE(LingeringProcesses::Count(), 0);
    }

#ifdef QUORVANE_TEST_HOOKS // the seam below
    // A group stuck in the kernel (played by the seam) holds up neither the answer nor the
    // question's destruction: it is kept and watched until it goes.
    void stuckGroupIsLeftBehind() {
        QTemporaryDir dir;
        const QString pid = dir.filePath(QStringLiteral("stuck"));
        ProcessGroup::SetStuckForTesting(true);
        auto unstick = qScopeGuard([] { ProcessGroup::SetStuckForTesting(false); });
        auto question = std::make_unique<ProgramQuestion>();
        question->SetTimeLimit(100ms);
        AskFake(*question, {"pidfile:" + pid, QStringLiteral("forever")}, false);
        QCOMPARE(question->Result(), Outcome::TimedOut);
        const qint64 program = ProcessProbe::ReadPid(pid);
        {
            ProcessProbe::MustReturnWithin bound(std::chrono::seconds(20), "~ProgramQuestion");
            question.reset();
        }
        QVERIFY(ProcessProbe::Alive(program));
        QCOMPARE(LingeringProcesses::Count(), 1);
        unstick.dismiss();
        ProcessGroup::SetStuckForTesting(false);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(program), 10000);
        QTRY_COMPARE(LingeringProcesses::Count(), 0);
    }
#endif

    void outputCap_data() {
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("cut");
        QTest::newRow("beyond the cap") << qint64(1000) << true;
        QTest::newRow("within the cap") << qint64(1 << 20) << false;
    }
    void outputCap() {
        QFETCH(qint64, cap);
        QFETCH(bool, cut);
        ProgramQuestion question;
        question.SetOutputCap(cap);
        AskFake(question, {QStringLiteral("bulk:200000"), QStringLiteral("exit:0")}, false);
        QCOMPARE(question.Result(), Outcome::Exited);
        QCOMPARE(question.Cut(), cut);
        if (cut)
            QCOMPARE(question.Output().size(), cap);
        else
            QVERIFY(question.Output().size() >= 200000); // whole numbered lines
    }

    void missingProgramDoesNotStart() {
        QTemporaryDir dir;
        ProgramQuestion question;
        question.SetProgram(dir.filePath(QStringLiteral("missing")), {QStringLiteral("--version")});
        QSignalSpy answered(&question, &ProgramQuestion::Answered);
        QVERIFY(!question.Ask());
        QVERIFY(!question.Asking());
        QCOMPARE(question.Result(), Outcome::FailedToStart);
        QVERIFY2(!question.ErrorText().isEmpty(), "Qt's reason is kept");
        question.Wait(); // returns at once
        QTest::qWait(50);
        QCOMPARE(answered.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgramQuestion)
#include "tst_programquestion.moc"
