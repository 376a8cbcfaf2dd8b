// The batch without a window: what it walks, what it runs, and how it sums up.

#include "batchsession.h"
#include "downloadbatch.h"
#include "downloadercheck.h"
#include "downloadsmodel.h"
#include "processprobe.h"
#include "statefolder.h"
#include "testhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const BatchChoices Video720{"video", "MP4", "720", "/tmp/q"};
const QString Playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLfake");

} // namespace

class TestDownloadBatch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Record() const { return m_dir.filePath(QStringLiteral("calls.jsonl")); }

    // The addresses the fake downloader was run for, and the quality limit each one got.
    QStringList Calls() const {
        QStringList calls;
        QFile file(Record());
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        while (!file.atEnd()) {
            const QJsonArray call = QJsonDocument::fromJson(file.readLine()).array();
            calls << call.last().toString() + " " +
                         call.at(3).toString().section('=', 1, 1).left(4);
        }
        return calls;
    }

    // The arguments of the downloader's call `call` (from 0).
    QStringList CallArguments(int call) const {
        QFile file(Record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        for (const QJsonValue& argument :
             QJsonDocument::fromJson(file.readAll().split('\n').value(call)).array())
            arguments << argument.toString();
        return arguments;
    }

    // The argument after `option` in the downloader's call `call` (from 0); null when it had none.
    QString CallArgument(int call, const char* option) const {
        QFile file(Record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> calls = file.readAll().split('\n');
        const QJsonArray arguments = QJsonDocument::fromJson(calls.value(call)).array();
        for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
            if (arguments[i].toString() == QLatin1String(option))
                return arguments[i + 1].toString();
        }
        return {};
    }

    // The file named after `option`'s first argument in the downloader's call `call` (from 0).
    QString CallFile(int call, const char* option) const {
        QFile file(Record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonArray arguments =
            QJsonDocument::fromJson(file.readAll().split('\n').value(call)).array();
        for (qsizetype i = 0; i + 2 < arguments.size(); ++i) {
            if (arguments[i].toString() == QLatin1String(option))
                return arguments[i + 2].toString();
        }
        return {};
    }

    static bool Write(const QString& path, const QByteArray& contents) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

    // Runs the batch to its end; invalid lines are answered at once, and `during` runs at each
    // download's start.
    struct Outcome {
        QStringList invalid;
        QStringList summary;
        bool stopped = false;
    };
    Outcome Run(DownloadBatch& batch, const std::function<void(int)>& during = {}) {
        Outcome outcome;
        QEventLoop loop;
        connect(&batch, &DownloadBatch::InvalidLine, &batch, [&](const QString& line) {
            outcome.invalid << line;
            batch.Continue();
        });
        connect(&batch, &DownloadBatch::DownloadStarting, &batch, [&](int number, const QString&) {
            if (during)
                during(number);
        });
        connect(&batch, &DownloadBatch::Finished, &loop, &QEventLoop::quit);
        batch.Start();
        loop.exec();
        outcome.summary = batch.Summary();
        outcome.stopped = batch.Stopped();
        return outcome;
    }

private slots:
    // Options the downloader is too old for are left out, and the summary names them once.
    void leftOutOptionsNamedOnce() {
        BatchChoices choices = Video720;
        choices.subtitles = QStringLiteral("de(-.*)?");
        choices.tags = true;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        batch.SetDownloaderRelease(QDate(2021, 3, 1));
        const QStringList summary = Run(batch).summary;
        QCOMPARE(summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
        const QString leftOut = QStringLiteral(
            "Left out, as this yt-dlp is too old for it: Options > Subtitles; Options > Title, "
            "artist and cover in the file. About > Update downloader brings a current one.");
        QCOMPARE(summary.count(leftOut), 1);
        for (const int call : {0, 1}) {
            QCOMPARE(CallArgument(call, "--sub-langs"), QString());
            QCOMPARE(CallArgument(call, "--embed-thumbnail"), QString());
        }
        QCOMPARE(batch.Entries().at(1).choice, QStringLiteral("Video, MP4-720-p"));
    }

    // The line of the summary for an address the fake downloaded (see fakereport.h): its folder
    // is not there, so the file is in the spare folder. The file is named as the downloader names
    // it, with the system's separators.
    QString Downloaded(const QString& address) const {
        return address + ": " +
               QDir::toNativeSeparators(m_dir.filePath(
                   "fake-spare/Fake video-" +
                   address.section('/', -1).replace('?', '_').replace('=', '_') + ".mp4"));
    }

    void init() {
        qputenv("QV_FAKE_SPARE", m_dir.path().toLocal8Bit());
        QDir(m_dir.filePath("fake-spare")).removeRecursively();
        QFile::remove(Record());
        qputenv("QV_FAKE_RECORD", Record().toLocal8Bit());
        qputenv("QV_FAKE_SCRIPT", "argexit\nexit:0");
    }

    void walksTheLinesAndSumsUp() {
        DownloadBatch batch({"https://youtu.be/ok", "not an address", "",
                             "https://youtu.be/x?exit=3", "youtu.be/ok2"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        QCOMPARE(batch.Total(), 3);
        const Outcome outcome = Run(batch);
        QCOMPARE(outcome.invalid, (QStringList{"not an address", ""}));
        QCOMPARE(Calls(), (QStringList{"https://youtu.be/ok 720]", "https://youtu.be/x?exit=3 720]",
                                       "youtu.be/ok2 720]"}));
        QCOMPARE(
            outcome.summary,
            (QStringList{"Done: 2 of 3 downloaded", Downloaded("https://youtu.be/ok"),
                         "https://youtu.be/x?exit=3: exit status 3", Downloaded("youtu.be/ok2")}));
        QVERIFY(!outcome.stopped);
    }

    // Other sites too, as it was when the batch started: another site's address is downloaded
    // with it, and is no address without it, however the choice changes meanwhile.
    void otherSitesAsAtTheStart_data() {
        QTest::addColumn<bool>("otherSites");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void otherSitesAsAtTheStart() {
        QFETCH(bool, otherSites);
        BatchChoices choices = Video720;
        choices.otherSites = otherSites;
        const QString other = QStringLiteral("https://media.example.org/v.mp4");
        DownloadBatch batch({other, "https://youtu.be/ok", "media.example.org/v.mp4"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        choices.otherSites = !otherSites;
        QCOMPARE(batch.Total(), otherSites ? 2 : 1);
        const Outcome outcome = Run(batch);
        QCOMPARE(outcome.invalid, otherSites ? QStringList{"media.example.org/v.mp4"}
                                             : (QStringList{other, "media.example.org/v.mp4"}));
        QCOMPARE(outcome.summary.constFirst(),
                 otherSites ? "Done: 2 of 2 downloaded" : "Done: 1 of 1 downloaded");
    }

    // When an address's end is announced, its log holds all of the downloader's output and is
    // closed: the Downloads window and the diagnostic report read it from then on. A full disk
    // costs the log its end, not the download.
    void logIsWholeWhenTheEndIsAnnounced_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("success");
        QTest::newRow("downloaded")
            << QByteArray("bulk:3000000\nout:the end\\n\nexit:0") << QByteArray() << true;
        QTest::newRow("failed") << QByteArray("bulk:3000000\nerr:ERROR: the end\\n\nexit:1")
                                << QByteArray() << false;
        QTest::newRow("disk full") << QByteArray("bulk:3000000\nout:the end\\n\nexit:0")
                                   << QByteArray("disk-full:100000") << true;
        QTest::newRow("slow disk") << QByteArray("bulk:3000000\nout:the end\\n\nexit:0")
                                   << QByteArray("disk-slow:200") << true;
    }
    void logIsWholeWhenTheEndIsAnnounced() {
        QFETCH(QByteArray, script);
        QFETCH(QByteArray, fault);
        QFETCH(bool, success);
        if (!fault.isEmpty() && !TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QV_FAKE_SCRIPT", script);
        qputenv("QUORVANE_FAULT", fault);
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_FAULT"); });
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        QByteArray atEnd;
        bool heldOpen = true;
        bool succeeded = !success;
        connect(&batch, &DownloadBatch::DownloadEnded, &batch, [&](bool ok) {
            const QString path = batch.Entries().first().log;
            heldOpen = ProcessProbe::HeldOpen(path);
            QFile log(path);
            if (log.open(QIODevice::ReadOnly))
                atEnd = log.readAll();
            succeeded = ok;
        });
        Run(batch);
        QCOMPARE(succeeded, success);
        QVERIFY(!heldOpen);
        if (fault.startsWith("disk-full")) {
            QCOMPARE(atEnd.size(), 100000);
            QVERIFY(atEnd.contains("\nline 000000000\n"));
            return;
        }
        // The command's line first, then the output byte for byte.
        QVERIFY(atEnd.indexOf("\nline 000000000\nline 000000001\n") > 0);
        QVERIFY(atEnd.contains("line 000199999\n"));
        QVERIFY(atEnd.contains("the end\n"));
    }

    // The fake's step that fails with yt-dlp's words the first time, marked by a file of its own,
    // and goes on with the script's next steps after.
    QString Once(const QString& marker, const QString& error) const {
        return "onceerr:" + m_dir.filePath(marker) + "|ERROR: " + error + "\\n\n";
    }

    // The site refuses the video's data (HTTP 403): run once more with Quorvane's own cache of the
    // downloader cleared; a second refusal is the address's failure, with the hint.
    void refusedMediaTriedAgainWithTheCacheCleared_data() {
        QTest::addColumn<bool>("twice");
        QTest::newRow("once") << false;
        QTest::newRow("twice") << true;
    }
    void refusedMediaTriedAgainWithTheCacheCleared() {
        QFETCH(bool, twice);
        const QString refused = "unable to download video data: HTTP Error 403: Forbidden";
        QFile::remove(m_dir.filePath("refused"));
        qputenv("QV_FAKE_SCRIPT", (twice ? "err:ERROR: " + refused + "\\n\nexit:1"
                                         : Once("refused", refused) + "exit:0")
                                      .toUtf8());
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        const QString cache = m_dir.filePath("cache");
        batch.SetCacheFolder(cache);
        QList<int> numbers;
        const QStringList summary = Run(batch, [&](int number) { numbers << number; }).summary;
        QCOMPARE(numbers, (QList<int>{1, 1})); // counted once
        QCOMPARE(Calls().size(), 2);
        QCOMPARE(CallArgument(0, "--cache-dir"), cache);
        QVERIFY(!CallArguments(0).contains("--rm-cache-dir"));
        QVERIFY(CallArguments(1).contains("--rm-cache-dir"));
        const DownloadEntry& entry = batch.Entries().first();
        QCOMPARE(entry.state, twice ? DownloadState::Failed : DownloadState::Downloaded);
        QCOMPARE(entry.note, QStringLiteral("tried again after clearing the downloader's cache"));
        if (twice)
            QVERIFY2(entry.reason.startsWith(refused + " \u2014 the downloader is probably"),
                     qPrintable(entry.reason));
        QVERIFY2(summary.contains(
                     "What Quorvane did: 1 tried again after clearing the downloader's cache."),
                 qPrintable(summary.join('\n')));
    }

    // The site limits the session ("try again later"): the address goes back to the front and the
    // batch waits, 15 minutes the first time and twice as long after (the tests' hook makes the
    // waits short); the rest then goes slower. A second limit on the same address is its failure.
    void rateLimitWaitedOut_data() {
        QTest::addColumn<bool>("again");
        QTest::newRow("once each") << false;
        QTest::newRow("twice on the same address") << true;
    }
    void rateLimitWaitedOut() {
        QFETCH(bool, again);
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_WAITS", "20");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_WAITS"); });
        const QString limited =
            u"[youtube] a: Video unavailable. This content isn\u2019t available, try again later."_s;
        for (const char* marker : {"limit-a", "limit-b"})
            QFile::remove(m_dir.filePath(marker));
        qputenv("QV_FAKE_SCRIPT", (again ? "err:ERROR: " + limited + "\\n\nexit:1"
                                         : "argexit\n" + Once("limit-a", limited) + "exit:0")
                                      .toUtf8());
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        QList<int> waits;
        QList<int> pauses;
        connect(&batch, &DownloadBatch::Waiting, this, [&](int seconds) { waits << seconds; });
        connect(&batch, &DownloadBatch::Pausing, this, [&](int seconds) { pauses << seconds; });
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int number, const QString&) {
            // The second address is limited in its turn.
            if (number == 2 && !again)
                qputenv("QV_FAKE_SCRIPT",
                        ("argexit\n" + Once("limit-b", limited) + "exit:0").toUtf8());
        });
        const QStringList summary = Run(batch).summary;
        if (again) {
            QCOMPARE(waits, (QList<int>{900, 1800})); // a once, b once
            QCOMPARE(batch.Entries().at(0).state, DownloadState::Failed);
            QVERIFY2(batch.Entries().at(0).reason.endsWith(
                         "wait a while, or set a pause (Options > Pause between downloads)"),
                     qPrintable(batch.Entries().at(0).reason));
            return;
        }
        QCOMPARE(waits, (QList<int>{900, 1800}));
        QCOMPARE(pauses, QList<int>{15}); // the rest goes slower
        QCOMPARE(summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
        QCOMPARE(CallArgument(1, "--sleep-requests"), QStringLiteral("1"));
        QVERIFY2(
            summary.contains("What Quorvane did: waited 45 min for the site's limit, 2 times."),
            qPrintable(summary.join('\n')));
    }

    // The network gone: the same address is tried again every 30 seconds, for ten minutes once a
    // batch; a network that does not come back stops the batch, with the rest not started.
    void networkGoneWaitedFor_data() {
        QTest::addColumn<bool>("back");
        QTest::newRow("it comes back") << true;
        QTest::newRow("it stays gone") << false;
    }
    void networkGoneWaitedFor() {
        QFETCH(bool, back);
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_WAITS", "5");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_WAITS"); });
        const QString gone = "[youtube] a: Unable to download webpage: <urlopen error [Errno -3] "
                             "Temporary failure in name resolution>";
        QFile::remove(m_dir.filePath("network"));
        qputenv("QV_FAKE_SCRIPT",
                (back ? Once("network", gone) + "exit:0" : "err:ERROR: " + gone + "\\n\nexit:1")
                    .toUtf8());
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        QSignalSpy halting(&batch, &DownloadBatch::Halting);
        const Outcome outcome = Run(batch);
        if (back) {
            QCOMPARE(outcome.summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
            QVERIFY(outcome.summary.contains("What Quorvane did: waited 30 s for the network."));
            QCOMPARE(halting.size(), 0);
            return;
        }
        QCOMPARE(Calls().size(), 21); // the first try and twenty more, thirty seconds apart
        QCOMPARE(halting.size(), 1);
        QVERIFY(outcome.stopped);
        QCOMPARE(batch.NotDownloaded(), (QStringList{"https://youtu.be/a", "https://youtu.be/b"}));
        QCOMPARE(batch.Entries().at(1).state, DownloadState::NotStarted);
        QCOMPARE(outcome.summary.last(),
                 QStringLiteral("The batch stopped: the network did not come back within 10 "
                                "minutes. Download failed again takes the addresses not "
                                "downloaded."));
    }

    // "No space left on device" stops the batch only when the folder itself is full: said of
    // another disk (a cookie database's, a temporary folder's), it is the address's failure alone.
    void noSpaceElsewhereStopsNothing() {
        qputenv("QV_FAKE_SCRIPT",
                "argexit\nerr:ERROR: unable to write data: [Errno 28] No space left on device\\n\n"
                "exit:0");
        BatchChoices choices = Video720;
        choices.folder = m_dir.path();
        DownloadBatch batch({"https://youtu.be/a?exit=1", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        QSignalSpy halting(&batch, &DownloadBatch::Halting);
        const Outcome outcome = Run(batch);
        QCOMPARE(halting.size(), 0);
        QCOMPARE(outcome.summary.first(), QStringLiteral("Done: 1 of 2 downloaded"));
    }

    // The site wants the person signed in and no cookies were chosen: the batch asks once; with
    // the browser's cookies the address runs again (the downloader asked first, as for any
    // cookies), without them it fails with the hint and the batch goes on.
    void signInAskedOnce_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void signInAskedOnce() {
        QFETCH(bool, yes);
        const QString signIn = u"[youtube] a: Sign in to confirm you\u2019re not a bot. Use "
                               u"--cookies-from-browser or --cookies for the authentication."_s;
        for (const char* marker : {"sign-a", "sign-b"})
            QFile::remove(m_dir.filePath(marker));
        qputenv("QV_FAKE_SCRIPT", (Once("sign-a", signIn) + "exit:0").toUtf8());
        BatchChoices choices = Video720;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        int asked = 0;
        connect(&batch, &DownloadBatch::SignInWanted, this, [&] {
            ++asked;
            if (yes)
                choices.cookiesFromBrowser = QStringLiteral("firefox");
            QTimer::singleShot(0, &batch, [&] { batch.SignIn(yes ? "Firefox" : ""); });
        });
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int number, const QString&) {
            if (number == 2)
                qputenv("QV_FAKE_SCRIPT", (Once("sign-b", signIn) + "exit:0").toUtf8());
        });
        const QStringList summary = Run(batch).summary;
        QCOMPARE(asked, 1);
        QCOMPARE(batch.Entries().at(0).state,
                 yes ? DownloadState::Downloaded : DownloadState::Failed);
        if (yes) {
            QCOMPARE(CallArgument(1, "--cookies-from-browser"), QStringLiteral("firefox"));
            QVERIFY(summary.contains("What Quorvane did: took the cookies from Firefox when the "
                                     "site asked to sign in."));
        } else {
            QVERIFY2(batch.Entries().at(0).reason.endsWith(
                         "choose Options > Cookies from (Firefox works on every system)"),
                     qPrintable(batch.Entries().at(0).reason));
        }
        // The second address is not asked about: with cookies it fails with the hint for them.
        QCOMPARE(batch.Entries().at(1).state, DownloadState::Failed);
    }

    // A yt-dlp kept current in the last days that cannot read a site the one before it could:
    // the address runs once more with the previous copy, which then runs the rest of the batch.
    void previousYtDlpWhereTheNewOneCannotExtract() {
        const QString previous = m_dir.filePath("previous/" + QFileInfo(FAKEPROC_PATH).fileName());
        QDir().mkpath(QFileInfo(previous).path());
        QFile::remove(previous);
        QVERIFY(QFile::copy(FAKEPROC_PATH, previous));
        QFile::remove(m_dir.filePath("extract"));
        qputenv("QV_FAKE_SCRIPT",
                (Once("extract", "[youtube] a: Unable to extract yt initial data; please report "
                                 "this issue") +
                 "exit:0")
                    .toUtf8());
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        batch.SetPreviousDownloader(previous, "2026.12.01", "2026.12.06");
        QStringList notes;
        connect(&batch, &DownloadBatch::Note, this, [&](const QString& line) { notes << line; });
        const QStringList summary = Run(batch).summary;
        QCOMPARE(summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
        for (const DownloadEntry& entry : batch.Entries()) {
            QFile log(entry.log);
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(log.readLine()).contains(previous), qPrintable(entry.log));
        }
        QCOMPARE(notes.value(1),
                 QStringLiteral("The previous yt-dlp 2026.12.01 downloaded it: it runs the rest of "
                                "the batch."));
        QVERIFY(summary.contains("What Quorvane did: ran the previous yt-dlp 2026.12.01 where "
                                 "2026.12.06 could not read the site."));
    }

    // A failure is summed up in the downloader's own words, with a hint for a known cause.
    void failureGivesTheDownloadersReason() {
        qputenv("QV_FAKE_SCRIPT",
                "out:[download]  10.0% of 1MiB\\r\n"
                "err:ERROR: \\r[download] Got error: HTTP Error 404: Not Found\\n\n"
                "exit:1");
        DownloadBatch batch({"https://youtu.be/gone"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        QCOMPARE(Run(batch).summary,
                 (QStringList{"Done: 0 of 1 downloaded",
                              u"https://youtu.be/gone: [download] Got error: HTTP Error 404: Not "
                              u"Found \u2014 the video is not available"_s}));
    }

    void missingDownloaderIsReportedForEachAddress() {
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral("/nonexistent/vtq"), [] { return Video720; });
        QCOMPARE(Run(batch).summary,
                 (QStringList{"Done: 0 of 2 downloaded", "https://youtu.be/a: could not start",
                              "https://youtu.be/b: could not start"}));
    }

    // The choices are read when the batch reaches an address, so a change applies from the next.
    void choicesAreReadAtEachAddress() {
        BatchChoices choices = Video720;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        Run(batch, [&](int number) {
            if (number == 1)
                choices.level = QStringLiteral("360");
        });
        QCOMPARE(Calls(), (QStringList{"https://youtu.be/a 720]", "https://youtu.be/b 360]"}));
    }

    void stopEndsTheDownloadAndStartsNoOther() {
        const QString child = m_dir.filePath(QStringLiteral("child"));
        const QString grandchild = m_dir.filePath(QStringLiteral("grandchild"));
        qputenv("QV_FAKE_SCRIPT",
                ("ignoreterm\npidfile:" + child + "\ngrandchild:" + grandchild + "\nforever")
                    .toLocal8Bit());
        DownloadBatch batch({"https://youtu.be/a", "nope", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        const Outcome outcome =
            Run(batch, [&](int) { QTimer::singleShot(200, &batch, [&] { batch.Stop(); }); });
        // Finished only once the group is gone, the grandchild that ignores SIGTERM included.
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
        QVERIFY(outcome.stopped);
        QVERIFY(outcome.invalid.isEmpty());
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 0 of 2 downloaded", "https://youtu.be/a: stopped",
                              "https://youtu.be/b: not started"}));
    }

    // Stop pressed after the downloader has exited with 0, before the batch has heard of it: the
    // address is downloaded, not stopped, and not one to download again.
    void stopRacingAFinishedDownload() {
        const QString pid = m_dir.filePath(QStringLiteral("finishing"));
        qputenv("QV_FAKE_SCRIPT", ("pidfile:" + pid + "\nsleep:200\nexit:0").toLocal8Bit());
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        const Outcome outcome = Run(batch, [&](int number) {
            if (number != 1)
                return;
            QTimer::singleShot(0, &batch, [&] {
                const qint64 downloader = ProcessProbe::ReadPid(pid);
                // No event is handled meanwhile: the batch learns of the end after the stop.
                while (ProcessProbe::Alive(downloader))
                    QThread::msleep(5);
                batch.Stop();
            });
        });
        QVERIFY(outcome.stopped);
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 1 of 2 downloaded", Downloaded("https://youtu.be/a"),
                              "https://youtu.be/b: not started"}));
        QCOMPARE(batch.NotDownloaded(), QStringList{"https://youtu.be/b"});
    }

    // Downloaded means the downloader ended with 0 and every file it reported is there; one too
    // old to report is taken at its word.
    void successMeansAFile_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("summary");
        const QString a = QStringLiteral("https://youtu.be/a");
        QTest::newRow("a file") << "exit:0" << QDate()
                                << QStringList{"Done: 1 of 1 downloaded", "FILE"};
        QTest::newRow("two files, as of a playlist")
            << "twofiles\nexit:0" << QDate()
            << QStringList{"Done: 1 of 1 downloaded", "FILE", "FILE-2"};
        QTest::newRow("no file named")
            << "noreport\nexit:0" << QDate()
            << QStringList{
                   "Done: 0 of 1 downloaded",
                   a + ": the downloader ended without an error, but named no file it made"};
        QTest::newRow("a file named that is not there")
            << "reportmissing\nexit:0" << QDate()
            << QStringList{"Done: 0 of 1 downloaded",
                           a + ": the downloader ended without an error, but MISSING is not there"};
        QTest::newRow("a downloader too old to report")
            << "noreport\nexit:0" << QDate(2022, 2, 2) << QStringList{"Done: 1 of 1 downloaded"};
    }
    void successMeansAFile() {
        QFETCH(QString, script);
        QFETCH(QDate, release);
        QFETCH(QStringList, summary);
        qputenv("QV_FAKE_SCRIPT", script.toUtf8());
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        batch.SetDownloaderRelease(release);
        const QString file = Downloaded("https://youtu.be/a");
        summary.replaceInStrings("MISSING", file.section(": ", 1));
        summary.replaceInStrings(QRegularExpression("^FILE-2$"), file.chopped(4) + "-2.mp4");
        summary.replaceInStrings(QRegularExpression("^FILE$"), file);
        QCOMPARE(Run(batch).summary, summary);
        const DownloadEntry& entry = batch.Entries().first();
        QCOMPARE(entry.state == DownloadState::Downloaded, summary.first().startsWith("Done: 1"));
        if (!script.startsWith("noreport"))
            QCOMPARE(entry.title, QStringLiteral("Fake video a"));
    }

    // A pause before each address after the first (an invalid line between them is no address);
    // Stop ends a pause at once.
    void pausesBetweenAddresses() {
        BatchChoices choices = Video720;
        choices.pauseSeconds = 1;
        DownloadBatch batch({"https://youtu.be/a", "not an address", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        QStringList order;
        connect(&batch, &DownloadBatch::Pausing, this,
                [&](int seconds) { order << QStringLiteral("pause %1").arg(seconds); });
        connect(&batch, &DownloadBatch::DownloadStarting, this,
                [&](int, const QString& address) { order << address; });
        QCOMPARE(Run(batch).summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
        QCOMPARE(order, (QStringList{"https://youtu.be/a", "pause 1", "https://youtu.be/b"}));
    }
    void stopEndsAPause() {
        BatchChoices choices = Video720;
        choices.pauseSeconds = 60;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b", "https://youtu.be/c"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        connect(&batch, &DownloadBatch::Pausing, &batch, &DownloadBatch::Stop);
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = Run(batch);
        QVERIFY2(clock.elapsed() < 30'000, "the pause ran its course");
        QVERIFY(outcome.stopped);
        QCOMPARE(
            outcome.summary,
            (QStringList{"Done: 1 of 3 downloaded", Downloaded("https://youtu.be/a"),
                         "https://youtu.be/b: not started", "https://youtu.be/c: not started"}));
    }

    // A playlist is listed, then each of its videos is an address of its own right after it, in
    // the batch's entries and in the rows that follow it: downloaded with --no-playlist,
    // accounted on its own (one fails, the others do not), and the next line comes after them.
    void playlistBecomesItsVideos() {
        qputenv("QV_FAKE_SCRIPT", "argexit\nentries:3:2\nexit:0");
        DownloadBatch batch({Playlist, "https://youtu.be/after"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        DownloadsModel model;
        BatchSession::Show(batch, model);
        QSignalSpy listed(&batch, &DownloadBatch::Listed);
        QStringList numbers;
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int number, const QString&) {
            numbers << QStringLiteral("%1 of %2").arg(number).arg(batch.Total());
        });
        const Outcome outcome = Run(batch);
        QCOMPARE(listed.value(0), (QVariantList{"Fake playlist", 3}));
        QCOMPARE(numbers, (QStringList{"1 of 4", "2 of 4", "3 of 4", "4 of 4"}));
        const QString failing = QStringLiteral("https://youtu.be/fake2?exit=3");
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 3 of 4 downloaded", Downloaded("https://youtu.be/fake1"),
                              failing + ": exit status 3", Downloaded("https://youtu.be/fake3"),
                              Downloaded("https://youtu.be/after")}));
        QCOMPARE(batch.NotDownloaded(), QStringList{failing});
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows << model.index(row, DownloadsModel::AddressColumn).data().toString() + " | " +
                        model.index(row, DownloadsModel::TitleColumn).data().toString() + " | " +
                        model.index(row, DownloadsModel::StateColumn).data().toString();
        }
        QCOMPARE(rows, (QStringList{Playlist + " | Fake playlist | playlist: 3 videos",
                                    "https://youtu.be/fake1 | Fake video fake1 | downloaded",
                                    failing + " | Fake video 2 | failed: exit status 3",
                                    "https://youtu.be/fake3 | Fake video fake3 | downloaded",
                                    "https://youtu.be/after | Fake video after | downloaded"}));
        // The listing lists; each video is downloaded alone.
        QFile record(Record());
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> calls = record.readAll().trimmed().split('\n');
        QCOMPARE(calls.size(), 5);
        QVERIFY(calls.first().contains("\"--flat-playlist\""));
        QVERIFY(!calls.first().contains("\"--no-playlist\""));
        for (const QByteArray& call : calls.mid(1))
            QVERIFY(call.contains("\"--no-playlist\"") && !call.contains("--flat-playlist"));
    }

    // A channel's playlists (or channels) are listed in turn, two deep at most and each once, so
    // that their videos are addresses of their own; none of them is downloaded whole. The large
    // playlist's question counts every video found.
    void listsInsideAListingAreListedInTurn_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("listings");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<int>("asked");
        const QStringList four{"fake1-1", "fake1-2", "fake2-1", "fake2-2"};
        QTest::newRow("playlists") << "playlists" << 2 << 3 << four << 0;
        // Two channels, each with the same two playlists: listed once each.
        QTest::newRow("channels") << "channels" << 2 << 5 << four << 0;
        QTest::newRow("more than 100 videos in all")
            << "playlists" << 11 << 12 << QStringList() << 121;
    }
    void listsInsideAListingAreListedInTurn() {
        QFETCH(QString, tab);
        QFETCH(int, entries);
        QFETCH(int, listings);
        QFETCH(QStringList, videos);
        QFETCH(int, asked);
        qputenv("QV_FAKE_SCRIPT", "entries:" + QByteArray::number(entries) + "\nexit:0");
        const QString channel = "https://www.youtube.com/@someone/" + tab;
        DownloadBatch batch({channel}, QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        QList<int> large;
        connect(&batch, &DownloadBatch::LargePlaylistListed, this, [&](const QString&, int count) {
            large << count;
            QTimer::singleShot(0, &batch, [&] { batch.DownloadAll(false); });
        });
        const Outcome outcome = Run(batch);
        QCOMPARE(large, asked ? QList<int>{asked} : QList<int>());
        QStringList downloaded;
        for (const DownloadEntry& entry : batch.Entries().mid(1)) {
            QCOMPARE(entry.state, DownloadState::Downloaded);
            downloaded << entry.address.section('/', -1);
        }
        QCOMPARE(downloaded, videos);
        QFile record(Record());
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QList<QByteArray> calls = record.readAll().trimmed().split('\n');
        QCOMPARE(calls.size(), listings + videos.size());
        for (const QByteArray& call : calls.mid(0, listings))
            QVERIFY2(call.contains("\"--flat-playlist\""), call.constData());
        for (const QByteArray& call : calls.mid(listings))
            QVERIFY2(call.contains("https://youtu.be/fake"), call.constData());
        // One log for the whole listing, for the channel's row.
        QVERIFY(!batch.Entries().first().log.isEmpty());
    }

    // An entry's line is read as the downloader wrote it, before anything is hidden from the
    // console: a title that looks like a line of a cookies file loses no video, and a line that
    // cannot be read is counted and said.
    void noListingEntryIsLost() {
        const QByteArray cookieTitle = R"(.youtube.com\\tTRUE\\t/\\tTRUE\\t0\\tSID\\tvalue)";
        const QByteArray entry = "quorvane-entry [\"https://youtu.be/v%1\",\"v%1\",\"%2\","
                                 "\"Youtube\",\"url\"]\\n";
        QByteArray script =
            "out:" + QByteArray(entry).replace("%1", "1").replace("%2", "One") +
            "\nout:" + QByteArray(entry).replace("%1", "2").replace("%2", cookieTitle) +
            "\nout:quorvane-entry [\"https://youtu.be/v3\",\\n"
            "\nout:" +
            QByteArray(entry).replace("%1", "4").replace("%2", "Four") + "\nexit:0";
        qputenv("QV_FAKE_SCRIPT", script);
        DownloadBatch batch({Playlist}, QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        QStringList notes;
        connect(&batch, &DownloadBatch::Note, this, [&](const QString& line) { notes << line; });
        QString shown;
        connect(&batch, &DownloadBatch::Output, this, [&](const QString& text) { shown += text; });
        const Outcome outcome = Run(batch);
        QCOMPARE(outcome.summary.first(), QStringLiteral("Done: 3 of 3 downloaded"));
        QCOMPARE(notes, QStringList{"1 of the listing's entries could not be read."});
        QVERIFY2(!shown.contains("value"), qPrintable(shown));
    }

    // Another downloader given during a batch (the copy it ran was judged damaged) is run from
    // the next address on; the address under way finishes with its own. Where it cannot start,
    // the reason given says why.
    void switchedDownloaderRunsFromTheNextAddress() {
        qputenv("QV_FAKE_SCRIPT", "exit:0");
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        const QString gone = m_dir.filePath("nothing/vtq");
        const Outcome outcome = Run(batch, [&](int number) {
            if (number == 1)
                batch.SwitchDownloader(gone, {}, "the copy is damaged.");
        });
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 1 of 2 downloaded", Downloaded("https://youtu.be/a"),
                              "https://youtu.be/b: could not start: the copy is damaged."}));
        QCOMPARE(batch.Entries().at(1).command.value(0), gone);
    }

    // A listing that fails, or lists nothing, is that address's failure, with the reason.
    void listingThatFails_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the downloader's error")
            << QByteArray("err:ERROR: [youtube:tab] PLfake: The playlist does not exist\\n\nexit:1")
            << "[youtube:tab] PLfake: The playlist does not exist";
        QTest::newRow("no videos") << QByteArray("exit:0") << "the downloader listed no videos";
    }
    void listingThatFails() {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        qputenv("QV_FAKE_SCRIPT", script);
        DownloadBatch batch({Playlist}, QStringLiteral(FAKEPROC_PATH), [] { return Video720; });
        const QStringList summary = Run(batch).summary;
        QCOMPARE(summary.size(), 2);
        QCOMPARE(summary.first(), QStringLiteral("Done: 0 of 1 downloaded"));
        QVERIFY2(summary.last().startsWith(Playlist + ": " + reason), qPrintable(summary.last()));
        QCOMPARE(batch.NotDownloaded(), QStringList{Playlist});
    }

    // More than 100 videos: the batch waits for the person's answer. All of them; none (the
    // playlist is then not started, and offered again); or Stop, which stops the batch there.
    void largePlaylistWaitsForAnAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("summary");
        QTest::addColumn<QStringList>("unfinished");
        QTest::newRow("all") << "all" << QStringList{"Done: 102 of 102 downloaded"}
                             << QStringList();
        QTest::newRow("none") << "none"
                              << QStringList{"Done: 1 of 2 downloaded",
                                             Playlist + ": not started: its 101 videos were not "
                                                        "wanted",
                                             Downloaded("https://youtu.be/after")}
                              << QStringList{Playlist};
        QTest::newRow("stop") << "stop"
                              << QStringList{"Done: 0 of 2 downloaded", Playlist + ": stopped",
                                             "https://youtu.be/after: not started"}
                              << QStringList{Playlist, "https://youtu.be/after"};
    }
    void largePlaylistWaitsForAnAnswer() {
        QFETCH(QString, answer);
        QFETCH(QStringList, summary);
        QFETCH(QStringList, unfinished);
        qputenv("QV_FAKE_SCRIPT", "entries:101\nexit:0");
        DownloadBatch batch({Playlist, "https://youtu.be/after"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        QStringList asked;
        connect(&batch, &DownloadBatch::LargePlaylistListed, this,
                [&](const QString& title, int videos) {
                    asked << QStringLiteral("%1: %2").arg(title).arg(videos);
                    // Answered later, from the event loop, as a message box would be.
                    QTimer::singleShot(0, &batch, [&] {
                        if (answer == "stop")
                            batch.Stop();
                        else
                            batch.DownloadAll(answer == "all");
                    });
                });
        const Outcome outcome = Run(batch);
        QCOMPARE(asked, QStringList{"Fake playlist: 101"});
        QCOMPARE(outcome.summary.mid(0, summary.size()), summary);
        QCOMPARE(outcome.stopped, answer == "stop");
        QCOMPARE(batch.NotDownloaded(), unfinished);
    }

    // The downloader gets a copy of the person's cookies file that only they can read, with only
    // the lines it reads (it would print another whole, value and all), made once for the batch
    // and gone with it; the person's file is left as it was.
    void cookiesFileGoesAsAPrivateCopy() {
        const QString mine = m_dir.filePath("my cookies.txt");
        const QByteArray good = ".youtube.com\tTRUE\t/\tTRUE\t1999999999\tSID\tgood-value\n";
        const QByteArray text = "# Netscape HTTP Cookie File\n" + good +
                                "youtube.com\tTRUE\t/\tFALSE\t0\tHSID\tSECRET-VALUE\n";
        QVERIFY(Write(mine, text));
        BatchChoices choices = Video720;
        choices.cookiesFile = mine;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        QString copy;
        QByteArray copied;
        QFileDevice::Permissions permissions, others;
        Run(batch, [&](int number) {
            if (number != 2)
                return;
            copy = CallArgument(0, "--cookies");
            QFile file(copy);
            permissions = file.permissions();
            others = ProcessProbe::OthersPermissions(copy);
            copied = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        });
        QVERIFY(!copy.isEmpty() && copy != mine);
        QCOMPARE(CallArgument(1, "--cookies"), copy);
        // Readable and writable by its owner; nothing for the group or others.
        QVERIFY(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (!ProcessProbe::OthersPermissionsKnown())
            QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
        QCOMPARE(others, QFileDevice::Permissions());
        QCOMPARE(copied, "# Netscape HTTP Cookie File\n" + good);
        QVERIFY(!QFile::exists(copy));
        QFile file(mine);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }

    // Where the temporary folder cannot be given to the downloader, each batch's reports and
    // cookie copy go to a private folder of its own under the state folder: two batches, as of two
    // Quorvanes at a time, never share a file name there, and nothing of either is left.
    void twoBatchesNeverShareAFileName() {
        const QString temporary = m_dir.filePath("tmp $HOME");
        QVERIFY(QDir().mkpath(temporary));
        const char* const names[] = {"TMPDIR", "TMP", "TEMP"};
        QList<std::optional<QByteArray>> saved;
        for (const char* name : names) {
            saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                      : std::nullopt);
            qputenv(name, QDir::toNativeSeparators(temporary).toLocal8Bit());
        }
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < 3; ++i) {
                if (saved[i])
                    qputenv(names[i], *saved[i]);
                else
                    qunsetenv(names[i]);
            }
        });
        QVERIFY(DownloadArguments::AsTemplate(QDir::tempPath()).isEmpty());
        const QString mine = m_dir.filePath("my cookies.txt");
        QVERIFY(Write(mine, ".youtube.com\tTRUE\t/\tTRUE\t1999999999\tSID\tvalue\n"));
        BatchChoices choices = Video720;
        choices.cookiesFile = mine;
        const auto files = [&](int call) {
            return QStringList{CallArgument(call, "--cookies"), CallFile(call, "--print-to-file")};
        };
        QStringList first, second;
        {
            DownloadBatch one({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                              [&] { return choices; });
            DownloadBatch two({"https://youtu.be/b"}, QStringLiteral(FAKEPROC_PATH),
                              [&] { return choices; });
            for (DownloadBatch* batch : {&one, &two})
                batch->SetDownloaderRelease(QDate(2026, 12, 6));
            Run(one);
            Run(two);
            first = files(0);
            second = files(1);
        }
        const QString reports = QDir::toNativeSeparators(StateFolder::Path() + "/reports/");
        for (const QString& file : first + second)
            QVERIFY2(file.startsWith(reports), qPrintable(file));
        QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 2);
        for (const QString& file : first)
            QVERIFY2(!second.contains(file), qPrintable(file));
        QCOMPARE(QDir(StateFolder::Path() + "/reports")
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A cookies file that cannot be used fails the address with the reason, never the batch.
    void cookiesFileThatCannotBeUsed() {
        const QString json = m_dir.filePath("cookies.json");
        QVERIFY(Write(json, "[{\"name\": \"SID\", \"value\": \"x\"}]"));
        BatchChoices choices = Video720;
        choices.cookiesFile = json;
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [&] { return choices; });
        QCOMPARE(Run(batch).summary,
                 (QStringList{"Done: 0 of 1 downloaded",
                              "https://youtu.be/a: " + QDir::toNativeSeparators(json) +
                                  " holds cookies exported as JSON. Export them again in the "
                                  "Netscape format (cookies.txt)."}));
        QVERIFY(Calls().isEmpty());
    }

    // Cookies go only to the very program that runs, once it has told a version that keeps them to
    // their own site (yt-dlp 2023.07.06 or later, CVE-2023-35934). The window's look at the
    // downloader vouches for Quorvane's own copy alone, as recorded; any other program may be a
    // launcher whose yt-dlp changed since (utils/vtq of the .deb runs the first one on PATH), so
    // the batch asks it itself, with the run's search path, once. No answer in time, or an old
    // one, and the batch runs without cookies and says so.
    void cookiesOnlyToADownloaderKnownToKeepThem_data() {
        QTest::addColumn<QDate>("told");      // what the window's look found, for this program
        QTest::addColumn<bool>("own");        // which is Quorvane's own copy, as recorded
        QTest::addColumn<bool>("swapped");    // the program was replaced since
        QTest::addColumn<QString>("answer");  // QV_FAKE_VERSION, should the batch ask
        QTest::addColumn<QString>("warning"); // printed before the version
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("sent");
        using C = CookiePolicy::Sent;
        const QDate none;
        QTest::newRow("answer pending") << none << false << false << "2026.12.06"
                                        << "" << true << int(C::Given);
        QTest::newRow("no answer in time") << none << false << false << "silent"
                                           << "" << true << int(C::WithheldUnknown);
        QTest::newRow("a warning first") << none << false << false << "2023.07.06"
                                         << "WARNING: a Python warning" << true << int(C::Given);
        QTest::newRow("Debian 12's") << none << false << false << "2023.03.04"
                                     << "" << true << int(C::WithheldOld);
        QTest::newRow("not a date") << none << false << false << "1.2.3"
                                    << "" << true << int(C::WithheldUnknown);
        QTest::newRow("own copy told 2023.07.06") << QDate(2023, 7, 6) << true << false << "broken"
                                                  << "" << false << int(C::Given);
        QTest::newRow("own copy told 2023.07.05") << QDate(2023, 7, 5) << true << false << "broken"
                                                  << "" << false << int(C::WithheldOld);
        QTest::newRow("a launcher told before, old behind it now")
            << QDate(2026, 12, 6) << false << false << "2023.03.04"
            << "" << true << int(C::WithheldOld);
        QTest::newRow("a launcher's yt-dlp on the run's search path")
            << none << false << false << "@fake-version"
            << "" << true << int(C::Given);
        QTest::newRow("a nightly") << none << false << false << "2026.12.06.123456"
                                   << "" << true << int(C::Given);
        QTest::newRow("own copy swapped between the look and the run")
            << QDate(2026, 12, 6) << true << true << "2023.03.04"
            << "" << true << int(C::WithheldOld);
    }
    void cookiesOnlyToADownloaderKnownToKeepThem() {
        QFETCH(QDate, told);
        QFETCH(bool, own);
        QFETCH(bool, swapped);
        QFETCH(QString, answer);
        QFETCH(QString, warning);
        QFETCH(bool, asked);
        QFETCH(int, sent);
        const QString program = m_dir.filePath(QFileInfo(FAKEPROC_PATH).fileName());
        QFile::remove(program);
        QVERIFY(QFile::copy(FAKEPROC_PATH, program));
        const ProgramIdentity identity = ProgramIdentity::Of(program);
        if (swapped) {
            // Another program in its place: a copy written later.
            QFile::remove(program);
            QVERIFY(QFile::copy(FAKEPROC_PATH, program));
            QFile file(program);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
        }
        // What a launcher would find first on the search path the batch gives its runs.
        const QString path = m_dir.filePath("path");
        QVERIFY(QDir().mkpath(path));
        QFile version(path + "/fake-version");
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write("2026.12.06\n");
        version.close();
        qputenv("QV_FAKE_VERSION", answer.toUtf8());
        if (!warning.isEmpty())
            qputenv("QV_FAKE_VERSION_WARNING", warning.toUtf8());
        const auto restore = qScopeGuard([] {
            qunsetenv("QV_FAKE_VERSION");
            qunsetenv("QV_FAKE_VERSION_WARNING");
        });
        BatchChoices choices = Video720;
        choices.cookiesFromBrowser = QStringLiteral("firefox");
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b"}, program,
                            [&] { return choices; });
        batch.SetDownloaderRelease(told, identity, own);
        batch.SetSearchPath({QDir::toNativeSeparators(path)});
        QSignalSpy asking(&batch, &DownloadBatch::AskingDownloader);
        QList<int> cookies;
        const QStringList summary =
            Run(batch, [&](int) { cookies << int(batch.Cookies()); }).summary;
        QCOMPARE(asking.size(), asked ? 1 : 0); // once a batch
        QCOMPARE(cookies, (QList<int>{sent, sent}));
        for (const int call : {0, 1}) {
            QCOMPARE(CallArgument(call, "--cookies-from-browser"),
                     sent == int(CookiePolicy::Sent::Given) ? QStringLiteral("firefox")
                                                            : QString());
        }
        // Both addresses are downloaded all the same; the summary says why no cookies went.
        QCOMPARE(summary.first(), QStringLiteral("Done: 2 of 2 downloaded"));
        const QString withheld = CookiePolicy::WithheldText(CookiePolicy::Sent(sent));
        QCOMPARE(summary.last() == withheld, !withheld.isEmpty());
    }

    // A line of the cookies file that the downloader quotes (here in Python's form, split across
    // two reads) is hidden from what is shown and from the summary; the log keeps it as it was,
    // in a file only its owner can read.
    void cookieLinesQuotedByTheDownloaderAreHidden() {
        const QByteArray quote = R"(ERROR: invalid Netscape format cookies file 'c.txt': )"
                                 R"('.youtube.com\tTRUE\t/\tTRUE\t99\tSID\tSECRET-VALUE\n')"
                                 "\n";
        // The fake's steps take C escapes: its backslashes and line break are written as such.
        const auto step = [](QByteArray text) {
            return "err:" + text.replace("\\", "\\\\").replace("\n", "\\n") + "\n";
        };
        qputenv("QV_FAKE_SCRIPT",
                step(quote.left(70)) + "sleep:300\n" + step(quote.mid(70)) + "exit:1");
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [] { return Video720; });
        QString shown;
        connect(&batch, &DownloadBatch::Output, this,
                [&](const QString& chunk) { shown += chunk; });
        const QStringList summary = Run(batch).summary;
        QVERIFY2(shown.contains("'.youtube.com [the rest of this line of the cookies file is "
                                "hidden]\n"),
                 qPrintable(shown));
        QVERIFY2(!shown.contains("SECRET"), qPrintable(shown));
        QVERIFY2(!summary.join('\n').contains("SECRET"), qPrintable(summary.join('\n')));
        QVERIFY2(summary.last().contains("cookies file 'c.txt'"), qPrintable(summary.last()));
        QFile log(batch.Entries().first().log);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(quote));
        if (!ProcessProbe::OthersPermissionsKnown())
            QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
        QCOMPARE(ProcessProbe::OthersPermissions(log.fileName()), QFileDevice::Permissions());
    }

    // A batch asking its downloader which version it is can be stopped: nothing starts.
    void stopWhileAskingTheDownloader() {
        qputenv("QV_FAKE_VERSION", "silent");
        const auto restore = qScopeGuard([] { qunsetenv("QV_FAKE_VERSION"); });
        BatchChoices choices = Video720;
        choices.cookiesFromBrowser = QStringLiteral("firefox");
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [&] { return choices; });
        connect(&batch, &DownloadBatch::AskingDownloader, &batch,
                [&] { QTimer::singleShot(100, &batch, &DownloadBatch::Stop); });
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = Run(batch);
        QVERIFY2(clock.elapsed() < DownloaderCheck::AnswerTime.count(), "it waited for the answer");
        QVERIFY(outcome.stopped);
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 0 of 1 downloaded", "https://youtu.be/a: not started"}));
        QVERIFY(Calls().isEmpty());
    }

    // The hint for a site that wants the person signed in knows where cookies came from.
    void signInHintKnowsTheCookieSource() {
        qputenv("QV_FAKE_SCRIPT", "err:ERROR: [youtube] a: Sign in to confirm your age.\n\nexit:1");
        BatchChoices choices = Video720;
        choices.cookiesFromBrowser = QStringLiteral("firefox");
        DownloadBatch batch({"https://youtu.be/a"}, QStringLiteral(FAKEPROC_PATH),
                            [&] { return choices; });
        QCOMPARE(Run(batch).summary.last(),
                 u"https://youtu.be/a: [youtube] a: Sign in to confirm your age. \u2014 open the "
                 u"site in that browser and sign in (the cookies of an account share its "
                 u"limits)"_s);
        QCOMPARE(CallArgument(0, "--cookies-from-browser"), QStringLiteral("firefox"));
    }

    // Each step starts from the event loop: many addresses that fail at once never grow the stack.
    // Downloads at once: addresses start in order, at most that many run, a playlist's videos
    // join the same queue, the speed limit is shared, the console hears the address started
    // last only, and the summary is the one a batch one after another gives.
    void severalAtOnce_data() {
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<QString>("limit");
        QTest::newRow("2") << 2 << "512K";
        QTest::newRow("3") << 3 << "341K";
    }
    void severalAtOnce() {
        QFETCH(int, atOnce);
        QFETCH(QString, limit);
        qputenv("QV_FAKE_SCRIPT", "args\nargexit\nentries:3:2\nsleep:800\nexit:0");
        BatchChoices choices = Video720;
        choices.atOnce = atOnce;
        choices.limitMegabytes = 1;
        const QStringList lines{"https://youtu.be/a", Playlist, "not an address",
                                "https://youtu.be/b"};
        DownloadBatch batch(lines, QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        QStringList started;
        int most = 0;
        QString console;
        QStringList misheard;
        QStringList handovers;
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int, const QString& address) {
            started << address;
            console = address;
            most = qMax(most, batch.Active());
        });
        connect(&batch, &DownloadBatch::ListingStarting, this,
                [&](const QString& address) { console = address; });
        connect(&batch, &DownloadBatch::Output, this, [&](const QString& text) {
            // The fake prints its arguments, the address last.
            for (const QString& address : started) {
                if (text.contains(address + '\n') && address != console)
                    misheard << address;
            }
        });
        connect(&batch, &DownloadBatch::Note, this, [&](const QString& line) {
            if (line.startsWith(u"\u2014 Now showing"))
                handovers << line;
        });
        QList<int> tallies;
        connect(&batch, &DownloadBatch::Tallied, this, [&](int, int done) { tallies << done; });
        const Outcome outcome = Run(batch);
        const QString failing = QStringLiteral("https://youtu.be/fake2?exit=3");
        QCOMPARE(started, (QStringList{"https://youtu.be/a", "https://youtu.be/fake1", failing,
                                       "https://youtu.be/fake3", "https://youtu.be/b"}));
        QCOMPARE(most, atOnce);
        QCOMPARE(misheard, QStringList());
        QVERIFY(!handovers.isEmpty());
        QCOMPARE(outcome.invalid, QStringList{"not an address"});
        QCOMPARE(
            outcome.summary,
            (QStringList{"Done: 4 of 5 downloaded", Downloaded("https://youtu.be/a"),
                         Downloaded("https://youtu.be/fake1"), failing + ": exit status 3",
                         Downloaded("https://youtu.be/fake3"), Downloaded("https://youtu.be/b")}));
        QCOMPARE(tallies.last(), 5);
        QCOMPARE(batch.Done(), 5);
        const QStringList calls = Calls();
        QCOMPARE(calls.size(), 6);
        for (int call = 0; call < calls.size(); ++call) {
            if (!CallArguments(call).contains("--flat-playlist")) // a listing downloads nothing
                QCOMPARE(CallArgument(call, "--limit-rate"), limit);
        }
    }

    // Stop ends every download under way, and the batch ends once all are gone.
    void stopEndsEveryDownloadAtOnce() {
        const QString first = m_dir.filePath(QStringLiteral("first"));
        const QString second = m_dir.filePath(QStringLiteral("second"));
        BatchChoices choices = Video720;
        choices.atOnce = 2;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b", "https://youtu.be/c"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        const auto script = [](const QString& pid) {
            qputenv("QV_FAKE_SCRIPT", ("ignoreterm\npidfile:" + pid + "\nforever").toLocal8Bit());
        };
        script(first);
        const Outcome outcome = Run(batch, [&](int number) {
            script(second);
            if (number == 2)
                QTimer::singleShot(300, &batch, [&] { batch.Stop(); });
        });
        for (const QString& pid : {first, second})
            QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(pid)));
        QVERIFY(outcome.stopped);
        QCOMPARE(outcome.summary,
                 (QStringList{"Done: 0 of 3 downloaded", "https://youtu.be/a: stopped",
                              "https://youtu.be/b: stopped", "https://youtu.be/c: not started"}));
    }

    // A batch that stops by itself (the network stays gone) stops the download beside it too,
    // which is offered again with the rest.
    void haltStopsTheDownloadBeside() {
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_WAITS", "5");
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_WAITS"); });
        const QString beside = m_dir.filePath(QStringLiteral("beside"));
        BatchChoices choices = Video720;
        choices.atOnce = 2;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b", "https://youtu.be/c"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int, const QString& address) {
            qputenv("QV_FAKE_SCRIPT",
                    address.endsWith('a')
                        ? QByteArray("err:ERROR: [youtube] a: Unable to download webpage: <urlopen "
                                     "error [Errno -3] Temporary failure in name resolution>\\n\n"
                                     "exit:1")
                        : ("pidfile:" + beside + "\nforever").toLocal8Bit());
        });
        QSignalSpy halting(&batch, &DownloadBatch::Halting);
        const Outcome outcome = Run(batch);
        QCOMPARE(halting.size(), 1);
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(beside)));
        QCOMPARE(batch.Entries().at(1).state, DownloadState::Stopped);
        QCOMPARE(batch.NotDownloaded(),
                 (QStringList{"https://youtu.be/a", "https://youtu.be/b", "https://youtu.be/c"}));
    }

    // A download the site refused runs again with the cache cleared only once no other runs,
    // and nothing starts beside it.
    void cacheClearedWithNothingElseRunning() {
        QFile::remove(m_dir.filePath("refused"));
        const QString refused = "unable to download video data: HTTP Error 403: Forbidden";
        BatchChoices choices = Video720;
        choices.atOnce = 2;
        DownloadBatch batch({"https://youtu.be/a", "https://youtu.be/b", "https://youtu.be/c"},
                            QStringLiteral(FAKEPROC_PATH), [&] { return choices; });
        batch.SetCacheFolder(m_dir.filePath("cache"));
        QStringList order;
        QList<int> beside;
        connect(&batch, &DownloadBatch::DownloadStarting, this, [&](int, const QString& address) {
            order << address;
            beside << batch.Active() - 1;
            // The others take their time, so that the refused one waits for them.
            qputenv("QV_FAKE_SCRIPT", address.endsWith('a')
                                          ? (Once("refused", refused) + "exit:0").toUtf8()
                                          : QByteArray("sleep:800\nexit:0"));
        });
        const Outcome outcome = Run(batch);
        QCOMPARE(order, (QStringList{"https://youtu.be/a", "https://youtu.be/b",
                                     "https://youtu.be/a", "https://youtu.be/c"}));
        QCOMPARE(beside, (QList<int>{0, 1, 0, 0})); // the clear ran alone; c waited for it
        QVERIFY(CallArguments(2).contains("--rm-cache-dir"));
        QCOMPARE(outcome.summary.first(), QStringLiteral("Done: 3 of 3 downloaded"));
    }

    // Skip videos already downloaded gives the archive of the kind to whole videos of the
    // batch's choices only: never to a clip, a format of one video, or Download again.
    void archiveOnlyForWholeVideos_data() {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("archive");
        QTest::newRow("video") << true << "video"
                               << "" << false << "video.txt";
        QTest::newRow("audio") << true << "audio"
                               << "" << false << "audio.txt";
        QTest::newRow("off") << false << "video"
                             << "" << false << "";
        QTest::newRow("download again") << true << "video"
                                        << "" << true << "";
        QTest::newRow("clip") << true << "video"
                              << "clip" << false << "";
        QTest::newRow("format") << true << "video"
                                << "format" << false << "";
    }
    void archiveOnlyForWholeVideos() {
        QFETCH(bool, skip);
        QFETCH(QString, kind);
        QFETCH(QString, video);
        QFETCH(bool, again);
        QFETCH(QString, archive);
        BatchChoices choices = Video720;
        choices.kind = kind;
        choices.skipDownloaded = skip;
        const QString address = QStringLiteral("https://youtu.be/a");
        VideoChoices videos;
        if (video == QLatin1String("clip")) {
            videos[address].from = 1;
            videos[address].to = 2;
        } else if (video == QLatin1String("format")) {
            videos[address].format = QStringLiteral("18");
        }
        DownloadBatch batch(
            {address}, QStringLiteral(FAKEPROC_PATH), [&] { return choices; }, videos);
        const QString folder = m_dir.filePath(QStringLiteral("archive"));
        batch.SetArchiveFolder(folder, again ? QSet<QString>{address} : QSet<QString>{});
        Run(batch);
        QCOMPARE(CallArgument(0, "--download-archive"),
                 archive.isEmpty() ? QString() : QDir::toNativeSeparators(folder + '/' + archive));
    }

    void manyQuickFailuresInARow() {
        QStringList lines;
        for (int i = 0; i < 3000; ++i)
            lines << QStringLiteral("https://youtu.be/v%1").arg(i);
        DownloadBatch batch(lines, QStringLiteral("/nonexistent/vtq"), [] { return Video720; });
        QCOMPARE(Run(batch).summary.first(), QStringLiteral("Done: 0 of 3000 downloaded"));
    }
};

QTEST_GUILESS_MAIN(TestDownloadBatch)
#include "tst_downloadbatch.moc"
