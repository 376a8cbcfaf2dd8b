/*
 * Runs TProcessEx against a scripted fake program and checks what its handlers, result code and
 * failure lines report, and which processes remain afterwards. The script is usually the argument
 * list itself, with steps such as out:, sleep: or exit: carried out in order. Simple cases go
 * through RunFake, which blocks until the run is over; cases that act in mid-run build their own
 * runner and call Stop from a handler, or use Launch and wait for RunEnded. Processes are followed
 * through pid files that ProcessProbe reads back. Several tests change process-wide state, such as
 * environment variables or test seams, and restore it for the tests after them.
 */
#include "applicationerrors.h"
#include "childsetup.h"
#include "lingeringprocesses.h"
#include "processgroup.h"
#include "processprobe.h"
#include "terminationsignals.h"
#include "tprocessex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#endif

// Runs the fake program with the given steps and records what the handlers received.
struct Run {
    // In order of arrival; the first entry is the "Executing: ..." log line, not program output.
    QStringList chunks;
    int failures = 0;
    // Copied inside the failure handler, so it shows what a handler can already read at that
    // moment.
    QString failureText;
    int resultCode = 0;

    // Drops the log line and joins the rest, so a test need not care how the output was cut into
    // chunks. With no chunks at all the result is an empty string.
    QString output() const { return chunks.mid(1).join(QString()); }
};

// The handlers capture the local run by reference. That holds because RunAndCapture returns only
// once the run is over and the runner is destroyed in this same function.
static Run RunFake(const QStringList& steps, const QString& workingDirectory = {}) {
    Run run;
    TProcessEx runner;
    runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
    runner.setParameters(steps);
    runner.setWorkingDirectory(workingDirectory);
    runner.SetOnChunk([&](TProcessEx&, const QString& chunk) { run.chunks << chunk; });
    runner.SetOnFailure([&](TProcessEx& r) {
        ++run.failures;
        run.failureText = r.FailureText();
    });
    runner.RunAndCapture();
    run.resultCode = runner.ResultCode();
    return run;
}

// Qt Test calls each private slot as a test; a slot with the suffix _data fills a table first, and
// its test then runs once per row. The type in QFETCH must match the one given to addColumn. A
// failing QVERIFY or QCOMPARE returns from the function at once, so clean-up that must happen
// belongs before the check or in a scope guard.
class TestTProcessEx : public QObject {
    Q_OBJECT
private slots:
    void quietProgramGivesOnlyTheLogLine() {
        const Run run = RunFake({QStringLiteral("exit:0")});
        // An empty working directory still leaves its label in the line, with nothing between the
        // colon and the bracket. Parameters follow the executable, separated by a space.
        QCOMPARE(run.chunks, QStringList{QStringLiteral("Executing: " FAKEPROC_PATH
                                                        " exit:0 (working dir: )\r\n")});
        QCOMPARE(run.failures, 0);
        QCOMPARE(run.resultCode, 0);
    }

    void exitStatus_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("status 1") << "exit:1" << 1;
        QTest::newRow("status 255") << "exit:255" << 255;
        // ProcessProbe supplies both the step and the expected status for abnormal ends, so those
        // values are not fixed in this table.
        for (const ProcessProbe::AbnormalEnd& end : ProcessProbe::AbnormalEnds())
            QTest::newRow(end.name) << end.step << end.status;
    }
    void exitStatus() {
        QFETCH(QString, step);
        QFETCH(int, code);
        const Run run = RunFake({QStringLiteral("out:partial"), step});
        QCOMPARE(run.resultCode, code);
        QCOMPARE(run.failures, 1);
        // A non-zero exit calls the failure handler but adds no failure text; the text is for
        // errors of the runner itself, as in startFailure. Output written before the end is still
        // delivered.
        QCOMPARE(run.failureText, QString());
        QCOMPARE(run.output(), QStringLiteral("partial"));
    }

    void startFailure_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("details");
        QTemporaryDir dir;
        QTest::newRow("missing") << "/nonexistent/vtq"
                                 << "Details: EProcess/Failed to execute  : 2";
        // A source file exists but cannot be executed, which separates this case from the missing
        // file. The expected error number comes from ProcessProbe instead of being written out
        // here.
        QTest::newRow("not executable")
            << QStringLiteral(SRC_DIR "/tests/fakes/fakeproc.cpp")
            << QStringLiteral("Details: EProcess/Failed to execute  : %1")
                   .arg(ProcessProbe::NotExecutableError());
        // An empty executable has its own message, without an error number at the end.
        QTest::newRow("empty") << ""
                               << "Details: EProcess/Cannot execute empty command-line";
    }
    void startFailure() {
        QFETCH(QString, executable);
        QFETCH(QString, details);
        TProcessEx runner;
        runner.setExecutable(executable);
        runner.setParameters({QStringLiteral("-o"), QStringLiteral("a b")});
        int failures = 0;
        runner.SetOnFailure([&](TProcessEx&) { ++failures; });
        runner.RunAndCapture();
        QCOMPARE(runner.ResultCode(), TProcessEx::RunnerFailed);
        QCOMPARE(failures, 1);
        // Here the parameters stand unquoted, each ended by CR LF, unlike in the command written
        // to the log. For the missing program the first entry is "Exception calling
        // /nonexistent/vtq -o", CR LF, "a b", CR LF.
        QCOMPARE(runner.FailureLines(),
                 (QStringList{"Exception calling " + executable + " -o\r\na b\r\n", details}));
        // The first entry already ends with CR LF and the join adds another, so the text has a
        // blank line before the details.
        QCOMPARE(runner.FailureText(),
                 runner.FailureLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    void missingWorkingDirectoryDoesNotStart() {
        QTemporaryDir dir;
        // The pidfile step would create this file, so its absence at the end shows that the
        // program never ran.
        const QString marker = dir.filePath(QStringLiteral("started"));
        const QString missing = dir.filePath(QStringLiteral("gone"));
        const Run run = RunFake({"pidfile:" + marker}, missing);
        QCOMPARE(run.resultCode, TProcessEx::RunnerFailed);
        QCOMPARE(run.failures, 1);
        QCOMPARE(run.failureText, "Invalid directory: " + missing + "\r\n");
        // The log line is delivered even though nothing is started, and it names the directory
        // that was refused.
        QCOMPARE(run.chunks.size(), 1);
        QVERIFY(run.chunks[0].endsWith(" (working dir: " + missing + ")\r\n"));
        QVERIFY(!QFile::exists(marker));
    }

    void workingDirectoryIsUsed() {
        QTemporaryDir dir;
        // The path is relative, so the file appears in dir only if the child really runs there.
        const Run run = RunFake({"pidfile:here"}, dir.path());
        QCOMPARE(run.failures, 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("here"))));
    }

    // Output bytes, written in separate writes with pauses between them, and the text that
    // must reach the handler.
    void decoding_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        // The doubled backslashes leave the escapes for the fake program to turn into bytes. The
        // zero byte vanishes from the text and does not end it: ab, 0, cd gives abcd.
        QTest::newRow("zero byte keeps the rest")
            << QStringList{"out:ab\\0cd\\n"} << QStringLiteral("abcd\n");
        // In UTF-8 é is the two bytes C3 A9. The pause makes them likely to arrive in separate
        // reads, so the decoder has to hold C3 back until A9 comes instead of replacing both.
        QTest::newRow("character split between writes")
            << QStringList{"out:caf\\xc3", "sleep:100", "out:\\xa9!"} << QStringLiteral("café!");
        // The same with one byte per write: F0, 9F, 8E and AC must come out as one character,
        // which a QString stores as a pair of UTF-16 units.
        QTest::newRow("four-byte character in single bytes")
            << QStringList{"out:\\xf0", "sleep:30", "out:\\x9f", "sleep:30",
                           "out:\\x8e", "sleep:30", "out:\\xac"}
            << QString::fromUtf8("\xf0\x9f\x8e\xac");
        // FF can never occur in UTF-8. It becomes a single replacement character, and the b after
        // it survives.
        QTest::newRow("invalid byte") << QStringList{"out:a\\xffb"} << QStringLiteral("a\uFFFDb");
        // E2 82 begins a three-byte character whose last byte never comes. The held bytes must be
        // flushed when the output ends, and the two together give one replacement character.
        QTest::newRow("cut off by the end")
            << QStringList{"out:ok\\xe2\\x82"} << QStringLiteral("ok\uFFFD");
        // The pauses keep the three writes apart, so the expected order 1, 2, 3 does not rest on
        // how quickly they follow one another.
        QTest::newRow("standard error joins the output")
            << QStringList{"out:1", "sleep:30", "err:2", "sleep:30", "out:3"}
            << QStringLiteral("123");
    }
    void decoding() {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QCOMPARE(RunFake(steps).output(), text);
    }

    void bulkOutputArrivesWholeInChunks() {
        const int bytes = 4 * 1024 * 1024;
        const Run run = RunFake({"bulk:" + QString::number(bytes)});
        QString expected;
        // A line takes 15 characters: "line ", nine digits and the line feed. The loop stops at
        // the first whole line that reaches the limit, so 4194304 bytes give 279621 lines and
        // 4194315 characters; the output is expected to finish its last line too.
        for (int line = 0; expected.size() < bytes; ++line)
            expected += QStringLiteral("line %1\n").arg(line, 9, 10, QLatin1Char('0'));
        // Comparing the sizes first reports lost or doubled output as two numbers; the content is
        // then compared as a plain yes or no, without printing megabytes of text.
        QCOMPARE(run.output().size(), expected.size());
        QVERIFY(run.output() == expected);
        // The limit is checked on program output only; the log line is left out.
        for (const QString& chunk : run.chunks.mid(1))
            QVERIFY(chunk.size() <= TProcessEx::ChunkSize);
        QCOMPARE(run.failures, 0);
    }

    // The rows fix when the log form gets double quotes: for a space, a double quote, a character
    // from the list of specials, or a code of 128 and above. Only the double quote is escaped
    // inside them.
    void quoteForLog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << "--extract-audio"
                               << "--extract-audio";
        // An empty argument leaves nothing in the log, not even a pair of quotes.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("space") << "a b"
                               << "\"a b\"";
        QTest::newRow("double quote") << "a\"b"
                                      << "\"a\\\"b\"";
        QTest::newRow("backslash alone") << "c:\\x"
                                         << "c:\\x";
        // The space causes the quotes; the backslash is neither a reason for them nor doubled
        // within them.
        QTest::newRow("backslash with space") << "c:\\a b"
                                              << "\"c:\\a b\"";
        QTest::newRow("code 128 and above") << QStringLiteral("é") << QStringLiteral("\"é\"");
        // Tab and line feed do not count as spaces here and pass through unquoted.
        QTest::newRow("control characters") << "a\tb\nc"
                                            << "a\tb\nc";
        QTest::newRow("brackets and equals") << "best[height<=720]"
                                             << "best[height<=720]";
        // One row per character, each placed after an x: for ! the input x! must be logged as "x!"
        // with the quotes. Square brackets, < and = are absent because the row above expects them
        // unquoted.
        const QString special = QStringLiteral("!#$%&'()*@^{}~`");
        for (const QChar c : special)
            QTest::newRow(qPrintable(QStringLiteral("special %1").arg(c)))
                << QString(QStringLiteral("x") + c) << QString(QStringLiteral("\"x") + c + "\"");
    }
    void quoteForLog() {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QCOMPARE(TProcessEx::QuoteForLog(text), logged);
    }

    void commandForLog() {
        TProcessEx runner;
        runner.setExecutable(QStringLiteral("utils/vtq"));
        runner.setParameters({QStringLiteral("-o"), QStringLiteral("/home/a b/%(title)s")});
        // Each part is quoted separately and only where needed, so the plain executable and -o
        // stay bare. The command can be built without starting a run.
        QCOMPARE(runner.CommandForLog(), QStringLiteral("utils/vtq -o \"/home/a b/%(title)s\""));
    }

    void argumentsArriveUnchanged() {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("args.json"));
        // Covers what a shell or a careless split would change: quotes, backslashes before a
        // quote, command substitution, a wildcard, text outside ASCII, and an empty argument that
        // must still count as one.
        const QStringList arguments{QStringLiteral("a b"),
                                    QStringLiteral("say \"hi\""),
                                    QStringLiteral("back\\\\\"slash"),
                                    QStringLiteral("$(touch x); `id` | y && z"),
                                    QStringLiteral("Ünïcødé ✓"),
                                    QString(),
                                    QStringLiteral("*")};
        // The arguments are the data under test, so the script and the record file are passed
        // through the environment, which the child inherits.
        qputenv("QV_FAKE_RECORD", record.toLocal8Bit());
        qputenv("QV_FAKE_SCRIPT", "exit:0");
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters(arguments);
        runner.RunAndCapture();
        // Removed straight after the run and before the first check that could return early;
        // otherwise later fake programs would inherit them.
        qunsetenv("QV_FAKE_RECORD");
        qunsetenv("QV_FAKE_SCRIPT");
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the lists checks number, order and content together, so a dropped empty
        // argument would show.
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).array().toVariantList(),
                 QJsonArray::fromStringList(arguments).toVariantList());
        QCOMPARE(runner.ResultCode(), 0);
    }

    void throwingHandlerIsReportedAndStopsTheProgram() {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters(
            {"pidfile:" + pidFile, QStringLiteral("out:boom"), QStringLiteral("forever")});
        runner.SetOnChunk([](TProcessEx&, const QString& chunk) {
            if (chunk.contains(QLatin1String("boom")))
                throw std::runtime_error("handler broke");
        });
        int failures = 0;
        runner.SetOnFailure([&](TProcessEx&) { ++failures; });
        // An exception thrown by the chunk handler does not leave this call. It is turned into a
        // runner failure, with one call of the failure handler.
        runner.RunAndCapture();
        QCOMPARE(failures, 1);
        QCOMPARE(runner.ResultCode(), TProcessEx::RunnerFailed);
        QCOMPARE(runner.FailureLines().size(), 2);
        QVERIFY(
            runner.FailureLines()[0].startsWith("Exception calling " FAKEPROC_PATH " pidfile:"));
        // The details name the exception's type and its what() text, joined by a slash.
        QCOMPARE(runner.FailureLines()[1],
                 QStringLiteral("Details: std::runtime_error/handler broke"));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(pidFile)));
    }

    // The program waits for a file that only an event handled during the run makes.
    void eventsAreProcessedWhileTheProgramIsQuiet() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("made-by-an-event"));
        // The temporary QFile closes at the end of the statement, leaving an empty file. The timer
        // can fire only if RunAndCapture processes events while the program writes nothing.
        QTimer::singleShot(50, [&] { QFile(file).open(QIODevice::WriteOnly); });
        const Run run = RunFake({"waitfile:" + file});
        QCOMPARE(run.failures, 0);
    }

    void stopEndsProgramAndGrandchild() {
        QTemporaryDir dir;
        const QString childPid = dir.filePath(QStringLiteral("child"));
        const QString grandchildPid = dir.filePath(QStringLiteral("grandchild"));
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        // ignoreterm comes first, so a polite request is not enough and the runner has to kill.
        // ready is written after both pid steps, so Stop is not called before the script has
        // reached them.
        runner.setParameters({QStringLiteral("ignoreterm"), "pidfile:" + childPid,
                              "grandchild:" + grandchildPid, QStringLiteral("out:ready"),
                              QStringLiteral("forever")});
        int failures = 0;
        runner.SetOnFailure([&](TProcessEx&) { ++failures; });
        runner.SetOnChunk([](TProcessEx& r, const QString& chunk) {
            // Equality matters: the log line contains "out:ready" among the parameters, and a
            // search for the word would stop the run too early.
            if (chunk == QLatin1String("ready"))
                r.Stop();
        });
        runner.RunAndCapture();
        QVERIFY(runner.Interrupted());
        // A requested stop still counts as a failure for the handler, and it is reported once, not
        // once for the request and again for the kill.
        QCOMPARE(failures, 1);
        QCOMPARE(runner.ResultCode(), ProcessProbe::KilledStatus());
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(childPid)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchildPid)));
    }

    // Nothing of a run's process group is left after it, after a successful run too: a helper
    // the program left behind, even one that ignores the request to terminate, goes with it.
    void helperLeftBehindGoesWithTheRun() {
        QTemporaryDir dir;
        const QString grandchild = dir.filePath(QStringLiteral("grandchild"));
        const Run run = RunFake({"grandchild:" + grandchild, QStringLiteral("exit:0")});
        QCOMPARE(run.resultCode, 0);
        QCOMPARE(run.failures, 0);
        // Checked without a retry: the helper must be gone by the time RunAndCapture has returned,
        // not some time later.
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
    }

    // Launch() returns at once; the run ends later with RunEnded(), and Stop() never blocks.
    void launchedRunEndsWithASignal() {
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters(
            {QStringLiteral("ignoreterm"), "pidfile:" + child, QStringLiteral("forever")});
        int ended = 0;
        connect(&runner, &TProcessEx::RunEnded, this, [&] { ++ended; });
        runner.Launch();
        QVERIFY(runner.RunUnderWay());
        QCOMPARE(runner.ResultCode(), TProcessEx::UnderWay);
        // The pid step follows ignoreterm, so a pid that can be read also shows that the program
        // already ignores the request to terminate when Stop is called.
        QVERIFY(ProcessProbe::ReadPid(child) > 0);
        QElapsedTimer clock;
        clock.start();
        runner.Stop();
        QVERIFY(clock.elapsed() < 1000); // the grace period is waited for on the event loop
        // Stop has only asked for the end; the run stays under way until the event loop has
        // carried it through.
        QVERIFY(runner.RunUnderWay());
        // Runs the event loop while it waits, which the grace period and the kill depend on. The
        // limit has to stay longer than the grace period.
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 10000);
        QVERIFY(!runner.RunUnderWay());
        QVERIFY(runner.Interrupted());
        QCOMPARE(runner.ResultCode(), ProcessProbe::KilledStatus());
        // No retry here: by RunEnded the program must already be gone.
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
    }

    // A failure handler that throws after a launched run: no caller can take the error, so the
    // application's handler gets it from the event loop, and the program goes on.
    void failureHandlerErrorReachesTheApplication() {
        QStringList reported;
        // This handler is shared by the whole application and refers to the local list, so it must
        // be removed before the list goes out of scope.
        ApplicationErrors::SetHandler([&](const QString& message) { reported << message; });
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters({QStringLiteral("exit:4")});
        runner.SetOnFailure([](TProcessEx&) { throw std::runtime_error("handler broke"); });
        QSignalSpy ended(&runner, &TProcessEx::RunEnded);
        runner.Launch();
        QVERIFY(ended.wait());
        // Retried because the error arrives through the event loop and may come after RunEnded.
        // Only the what() text is passed on, without the type.
        QTRY_COMPARE(reported, QStringList{"handler broke"});
        // The exit status 4 stands. Unlike an exception from the chunk handler, one from the
        // failure handler does not turn the result into RunnerFailed.
        QCOMPARE(runner.ResultCode(), 4);
        ApplicationErrors::SetHandler({});
    }

    void destructionStopsARunningProgram() {
        QTemporaryDir dir;
        const QString childPid = dir.filePath(QStringLiteral("child"));
        const QString grandchildPid = dir.filePath(QStringLiteral("grandchild"));
        {
            TProcessEx runner;
            runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
            runner.setParameters(
                {"pidfile:" + childPid, "grandchild:" + grandchildPid, QStringLiteral("forever")});
            // Returns with the program still running, so the end of this block destroys the runner
            // in the middle of a run. The check on the grandchild makes sure there is something to
            // stop.
            runner.execute();
            QVERIFY(ProcessProbe::Alive(ProcessProbe::ReadPid(grandchildPid)));
        }
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(childPid)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchildPid)));
    }

#ifdef QUORVANE_TEST_HOOKS // the seams below
    // A group stuck in the kernel (played by the seam: no signal reaches it, and it never goes):
    // the run ends without it, no destructor waits for it, and it is kept and watched until it
    // goes.
    void stuckGroupNeverHoldsUpTheProgram() {
        QTemporaryDir dir;
        const QString pid = dir.filePath(QStringLiteral("stuck"));
        ProcessGroup::SetStuckForTesting(true);
        // Restores the seam if a check returns early. The runner is declared later and so
        // destroyed earlier, while the group still plays stuck.
        auto unstick = qScopeGuard([] { ProcessGroup::SetStuckForTesting(false); });
        auto runner = std::make_unique<TProcessEx>();
        runner->setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner->setParameters({"pidfile:" + pid, QStringLiteral("forever")});
        QSignalSpy ended(runner.get(), &TProcessEx::RunEnded);
        runner->Launch();
        const qint64 program = ProcessProbe::ReadPid(pid);
        runner->Stop();
        // RunEnded has to come although the group never goes, so the runner must give up on it
        // within this time.
        QVERIFY(ended.wait(20000));
        QVERIFY(runner->Interrupted());
        {
            // Lives only for this block, so the limit applies to the destructor alone.
            ProcessProbe::MustReturnWithin bound(std::chrono::seconds(20), "~TProcessEx");
            runner.reset();
        }
        QVERIFY(ProcessProbe::Alive(program));
        // The group outlives its runner and is counted here instead. The exact number relies on
        // earlier tests having left nothing behind.
        QCOMPARE(LingeringProcesses::Count(), 1);
        // From here the seam is switched off by hand, because the rest of the test has to see the
        // group go; the guard is no longer needed.
        unstick.dismiss();
        ProcessGroup::SetStuckForTesting(false);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessProbe::Alive(program), 10000);
        QTRY_COMPARE(LingeringProcesses::Count(), 0);
    }

    // A program whose set-up in the child failed (here: its parent seems gone) never runs, even
    // where the parent's handler of SIGTERM is inherited between fork and exec.
    void childWhoseSetUpFailedEnds() {
        // Kept alive for the whole test so that it is in force while the child is being started.
        TerminationSignals handled;
        QTemporaryDir dir;
        const QString pid = dir.filePath(QStringLiteral("ran"));
        ChildSetup::SetFailForTesting(true);
        auto restore = qScopeGuard([] { ChildSetup::SetFailForTesting(false); });
        const Run run = RunFake({"pidfile:" + pid, QStringLiteral("exit:0")});
        // Only a non-zero result is required. The missing file is the real proof that the program
        // never reached its first step.
        QVERIFY(run.resultCode != 0);
        QVERIFY(!QFile::exists(pid));
    }
#endif

#ifdef Q_OS_LINUX
    // Linux only: a subreaper is Linux's, and Windows has no zombies.
    // A downloader and its child that end at once on Stop: the run ends as soon as nothing of the
    // group is left but zombies, which a first process that does not reap may keep for ever
    // (played here by this test, which adopts the orphans and reaps none while it looks).
    void zombiesCountAsGone() {
        // Orphaned descendants now become children of this process instead of the system's first
        // one, and stay zombies until it waits for them.
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        QTemporaryDir dir;
        const QString child = dir.filePath(QStringLiteral("child"));
        const QString pid = dir.filePath(QStringLiteral("program"));
        TProcessEx runner;
        // Far longer than the 20 seconds allowed below, so the run can pass only by noticing that
        // nothing but zombies is left, not by letting the grace period expire.
        runner.SetStopGrace(std::chrono::minutes(10));
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters({"child:" + child, "pidfile:" + pid, QStringLiteral("forever")});
        QSignalSpy ended(&runner, &TProcessEx::RunEnded);
        runner.Launch();
        QVERIFY(ProcessProbe::ReadPid(pid) > 0);
        const qint64 orphan = ProcessProbe::ReadPid(child);
        runner.Stop();
        // The outcome is stored, not checked at once, because a failed check would return before
        // the subreaper setting is undone and the orphan reaped.
        const bool endedAtOnce = ended.wait(20000);
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        ::waitpid(static_cast<pid_t>(orphan), nullptr, 0);
        QVERIFY(endedAtOnce);
        // A death by signal is reported as 128 plus its number: SIGTERM is 15, so 143. The program
        // ended on the polite request and was not killed.
        QCOMPARE(runner.ResultCode(), 128 + SIGTERM);
    }
#endif

    // Last: once the application has been told to quit, every later event loop returns at once.
    void quittingApplicationStopsTheProgram() {
        // Qt Test runs the slots in the order of their declaration, so new tests belong above this
        // one.
        QTemporaryDir dir;
        const QString childPid = dir.filePath(QStringLiteral("child"));
        const QString grandchildPid = dir.filePath(QStringLiteral("grandchild"));
        // Fires inside the event loop that RunAndCapture runs. The program ignores the request to
        // terminate, so it must be stopped although that loop no longer keeps running.
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
        TProcessEx runner;
        runner.setExecutable(QStringLiteral(FAKEPROC_PATH));
        runner.setParameters({QStringLiteral("ignoreterm"), "pidfile:" + childPid,
                              "grandchild:" + grandchildPid, QStringLiteral("forever")});
        int failures = 0;
        runner.SetOnFailure([&](TProcessEx&) { ++failures; });
        runner.RunAndCapture();
        QVERIFY(runner.Interrupted());
        QCOMPARE(failures, 1);
        // The exact status is left open; it only must not look like success.
        QVERIFY(runner.ResultCode() != 0);
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(childPid)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchildPid)));
    }
};

// Creates a QCoreApplication, which gives the tests their event loop without needing a display.
// The moc file is included below because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestTProcessEx)
#include "tst_tprocessex.moc"
