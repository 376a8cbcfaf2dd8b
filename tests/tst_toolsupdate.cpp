// Getting Quorvane's own yt-dlp and Deno from a release server of the test's own, over HTTPS on
// 127.0.0.1: each file verified against its published sum, yt-dlp's sums against the signature by
// the release key (the test's own key here) with the gpgv Quorvane uses (the system's on Linux,
// the gpgv.exe beside the test program on Windows), yt-dlp refused without one, and whatever goes
// wrong leaves the copy before in use.

#include "downloadercheck.h"
#include "fetchloader.h"
#include "fetchmodule.h"
#include "gpgvlocation.h"
#include "newerrelease.h"
#include "releasefixture.h"
#include "toolassets.h"
#include "toolscheck.h"
#include "toolsupdate.h"

#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString OldYtDlp = QStringLiteral("2026.11.01");
const QString NewYtDlp = QStringLiteral("2026.12.06");
const QString OldDeno = QStringLiteral("v2.4.0");
const QString NewDeno = QStringLiteral("v2.5.6");
const QString YtDlpPath =
    "/yt-dlp/yt-dlp/releases/download/" + NewYtDlp + "/" + ToolAssets::YtDlp();

} // namespace

class TestToolsUpdate : public QObject {
    Q_OBJECT

    ReleaseFixture m_server;
    std::unique_ptr<QTemporaryDir> m_home;

    struct Outcome {
        bool succeeded = false;
        QStringList lines;
        QString text() const { return lines.join('\n'); }
    };

    ToolsFolder Tools() const { return ToolsFolder(m_home->filePath("tools")); }

    // Runs an update of both tools to its end; `during` runs at its first progress.
    Outcome Update(const std::function<void(ToolsUpdate&)>& during = {}) {
        ToolsUpdate update(Tools(), {Tool::YtDlp, Tool::Deno});
        Outcome outcome;
        connect(&update, &ToolsUpdate::Line, this,
                [&](const QString& line) { outcome.lines << line; });
        bool called = false;
        connect(&update, &ToolsUpdate::Progress, this, [&](int) {
            if (during && !std::exchange(called, true))
                during(update);
        });
        QSignalSpy finished(&update, &ToolsUpdate::Finished);
        update.Start();
        if (!finished.wait(60000))
            outcome.lines << "(no end)";
        outcome.succeeded = update.Succeeded();
        return outcome;
    }

    // What the copy in use answers when asked for its version.
    static QString Answer(const std::optional<ToolsFolder::Copy>& copy) {
        if (!copy)
            return {};
        QProcess process;
        process.start(copy->program, {"--version"});
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // Puts a copy of the release's program in place as an update does, without the server.
    bool Keep(Tool tool, const QString& version) {
        QString error;
        const QString staged = Tools().NewStaging(&error);
        const QString program = staged + "/" + ToolsFolder::ProgramName(tool);
        if (tool == Tool::YtDlp) {
            if (!ReleaseFixture::Write(program, m_server.YtDlpStandIn(version)))
                return false;
        } else {
            const QString archive = m_home->filePath("deno.zip");
            if (!ReleaseFixture::Write(archive, m_server.DenoStandIn(version.mid(1))) ||
                FetchLoader::Module()->Unpack(archive, staged, &error, {}).isEmpty())
                return false;
        }
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        return Tools().Install(tool, version, staged, &error);
    }

    // Damages a file as a power cut or the disk can: cuts it to nothing, or changes its first
    // byte, keeping its size and time.
    static bool Damage(const QString& path, bool keepSize) {
        QFile file(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        if (!keepSize)
            return file.resize(0);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const char first = file.read(1).at(0);
        return file.seek(0) && file.write(first == 'X' ? "Y" : "X") == 1 && file.flush() &&
               file.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    // A start of Quorvane's: its tools looked at, and for `asked`, the downloader asked its
    // version as the window asks it. The lines said of damaged copies.
    QList<QStringList> Start(const DownloaderSetup& setup, bool asked) {
        ToolsCheck check(setup);
        QList<QStringList> said;
        connect(&check, &ToolsCheck::Damaged, this,
                [&](Tool, const QStringList& lines) { said << lines; });
        check.Start();
        if (asked) {
            DownloaderCheck downloader(setup.Downloader(), setup.OwnDownloader());
            QSignalSpy answered(&downloader, &DownloaderCheck::Finished);
            downloader.Start();
            if (answered.isEmpty() && !answered.wait(20000))
                return {{"(no answer)"}};
            check.Heard(downloader);
        }
        for (int waited = 0; check.Running() && waited < 20000; waited += 10)
            QTest::qWait(10);
        return said;
    }

    bool PublishBoth(const QString& ytdlp, const QString& deno) {
        return m_server.PublishYtDlp(ytdlp, m_server.YtDlpStandIn(ytdlp)) &&
               m_server.PublishDeno(deno, ToolAssets::DenoArchive(),
                                    m_server.DenoStandIn(deno.mid(1)));
    }

private slots:
    void initTestCase() {
        QString error;
        QVERIFY2(m_server.Start(&error), qPrintable(error));
    }
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_server.ClearFaults());
        qunsetenv("QUORVANE_FAULT");
        qunsetenv("QUORVANE_GPGV");
        qunsetenv("QUORVANE_FETCH_MODULE");
    }

    void getsVerifiesAndInstallsBoth() {
        QVERIFY(PublishBoth(NewYtDlp, NewDeno));
        const Outcome outcome = Update();
        QVERIFY2(outcome.succeeded, qPrintable(outcome.text()));
        QCOMPARE(Tools().Current(Tool::YtDlp)->version, NewYtDlp);
        QCOMPARE(Answer(Tools().Current(Tool::YtDlp)), NewYtDlp);
        QCOMPARE(Tools().Current(Tool::Deno)->version, NewDeno);
        QVERIFY(Answer(Tools().Current(Tool::Deno)).startsWith("deno 2.5.6"));
        const QString text = outcome.text();
        QVERIFY2(text.contains("valid signature by yt-dlp's release key"), qPrintable(text));
        // The record says how each copy was checked, and no more.
        QCOMPARE(Tools().CheckedLines(),
                 QStringList({"yt-dlp checked at install: signature by yt-dlp's release key",
                              "Deno checked at install: checksum of the same release"}));
        QVERIFY2(text.contains(QRegularExpression("Fetched " +
                                                  QRegularExpression::escape(ToolAssets::YtDlp()) +
                                                  " \\([0-9.]+ (bytes|[kMG]B)\\)")),
                 qPrintable(text));
        QVERIFY2(text.contains("yt-dlp " + NewYtDlp + " is installed and in use: " +
                               Tools().Current(Tool::YtDlp)->program),
                 qPrintable(text));
        QVERIFY2(text.contains("Deno " + NewDeno + " is installed and in use"), qPrintable(text));
    }

    // A copy installed before the way it was checked was recorded claims no check.
    void unrecordedCheckClaimsNone() {
        QVERIFY(Keep(Tool::YtDlp, OldYtDlp));
        QCOMPARE(Tools().Current(Tool::YtDlp)->checked, ToolsFolder::Checked::Unrecorded);
        QCOMPARE(Tools().CheckedLines(), QStringList({"yt-dlp checked at install: not recorded"}));
    }

    // The same release again fetches nothing; an older one never replaces a newer copy.
    void neverTwiceNeverOlder() {
        QVERIFY(PublishBoth(NewYtDlp, NewDeno));
        QVERIFY(Update().succeeded);
        Outcome again = Update();
        QVERIFY(again.succeeded);
        QVERIFY2(
            again.text().contains("yt-dlp " + NewYtDlp + " is the latest release, and in use."),
            qPrintable(again.text()));
        QVERIFY(!again.text().contains("Fetching"));
        QVERIFY(PublishBoth(OldYtDlp, OldDeno));
        again = Update();
        QVERIFY(again.succeeded);
        QCOMPARE(Tools().Current(Tool::YtDlp)->version, NewYtDlp);
        QCOMPARE(Tools().Current(Tool::Deno)->version, NewDeno);
    }

    // A copy damaged on the disk, as a power cut leaves a file written in part, or as a byte
    // changed with the file's size and time kept, is found and not run, and the update installs
    // its release again.
    void damagedCopyIsInstalledAgain_data() {
        QTest::addColumn<int>("toolNumber");
        QTest::addColumn<bool>("keepSize");
        QTest::addColumn<bool>("atStart");
        const int ytdlp = static_cast<int>(Tool::YtDlp);
        const int deno = static_cast<int>(Tool::Deno);
        QTest::newRow("yt-dlp cut to 0 bytes") << ytdlp << false << true;
        QTest::newRow("yt-dlp with a byte changed") << ytdlp << true << true;
        // Neither its size nor its time tells, and no start has asked it: the update's own check
        // of the copy in use finds it.
        QTest::newRow("Deno with a byte changed") << deno << true << false;
    }
    void damagedCopyIsInstalledAgain() {
        QFETCH(int, toolNumber);
        const Tool tool = static_cast<Tool>(toolNumber);
        QFETCH(bool, keepSize);
        QFETCH(bool, atStart);
        QVERIFY(PublishBoth(NewYtDlp, NewDeno));
        QVERIFY(Keep(Tool::YtDlp, NewYtDlp) && Keep(Tool::Deno, NewDeno));
        const QString program = Tools().Current(tool)->program;
        const QString version = Tools().Current(tool)->version;
        const QString name = tool == Tool::YtDlp ? "yt-dlp" : "Deno";
        const QString fallback = m_home->filePath("utils/vtq");
        QVERIFY(ReleaseFixture::Write(fallback, "the system's downloader"));
        const DownloaderSetup setup(fallback, Tools());
        QCOMPARE(Start(setup, true), QList<QStringList>());
        QVERIFY(Damage(program, keepSize));
        const QString said = "Quorvane's own " + name + " " + version + " is damaged";

        if (atStart) {
            const QList<QStringList> lines = Start(setup, true);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().first().startsWith(said), qPrintable(lines.first().join('\n')));
            QVERIFY(!Tools().Current(tool));
            QVERIFY(Tools().Kept(tool));
            QCOMPARE(lines.first().last(),
                     "About > Update downloader installs it again; until then downloads use " +
                         QDir::toNativeSeparators(fallback) + ".");
            QCOMPARE(setup.Downloader(), fallback);
            // The next start says so again.
            QCOMPARE(Start(setup, true).size(), 1);
        } else {
            QCOMPARE(Start(setup, false), QList<QStringList>());
        }

        const Outcome repaired = Update();
        QVERIFY2(repaired.succeeded, qPrintable(repaired.text()));
        QVERIFY2(repaired.text().contains(said), qPrintable(repaired.text()));
        QVERIFY2(repaired.text().contains(name + " " + version + " is installed and in use"),
                 qPrintable(repaired.text()));
        QCOMPARE(Tools().Current(tool)->program, program);
        QCOMPARE(Tools().Look(tool, version), ToolsFolder::State::Whole);
        const QString answer = Answer(Tools().Current(tool));
        QVERIFY2(answer.startsWith(tool == Tool::YtDlp ? NewYtDlp : "deno 2.5.6"),
                 qPrintable(answer));
        QCOMPARE(Start(setup, true), QList<QStringList>());
    }

    // A copy whose time changed, its files whole (a backup put back), is checked in full once and
    // stays in use; its time is recorded, so that the next start need not read it again.
    void copyWithANewTimeStaysInUse() {
        QVERIFY(Keep(Tool::Deno, NewDeno));
        const QString program = Tools().Current(Tool::Deno)->program;
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(Tools().Look(Tool::Deno, NewDeno), ToolsFolder::State::Changed);
        const DownloaderSetup setup(m_home->filePath("utils/vtq"), Tools());
        QCOMPARE(Start(setup, false), QList<QStringList>());
        QCOMPARE(Tools().Look(Tool::Deno, NewDeno), ToolsFolder::State::Whole);
        QCOMPARE(Tools().Current(Tool::Deno)->program, program);
    }

    // At most once a day, and only for Quorvane's own copy, a look at the latest tag; nothing is
    // installed.
    void newerReleaseIsNoticedOnceADay() {
        QVERIFY(PublishBoth(OldYtDlp, OldDeno));
        NewerRelease none(Tools());
        QSignalSpy noneFound(&none, &NewerRelease::Found);
        none.Look(QDateTime::currentDateTimeUtc()); // no copy of its own: no look
        QVERIFY(!Tools().LastCheck().isValid());

        QVERIFY(Update().succeeded);
        QVERIFY(m_server.PublishYtDlp(NewYtDlp, m_server.YtDlpStandIn(NewYtDlp)));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        NewerRelease newer(Tools());
        QSignalSpy found(&newer, &NewerRelease::Found);
        newer.Look(now);
        QVERIFY(found.wait());
        QCOMPARE(found.first().first().toString(), NewYtDlp);
        QCOMPARE(Tools().Current(Tool::YtDlp)->version, OldYtDlp);
        newer.Look(now.addSecs(23 * 60 * 60)); // the same day: no look
        QVERIFY(!found.wait(1000));
        newer.Look(now.addSecs(25 * 60 * 60));
        QVERIFY(found.wait());
        QCOMPARE(noneFound.size(), 0);
    }

    // Each fault of a new release, or of the way to it: the update says so, and the copies before
    // stay in use, whole.
    void failureLeavesTheCopyBefore_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        for (const auto& [fault, said] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"wrong sum", "is not the file the release published"},
                 {"truncated file", "is not the file the release published"},
                 {"bad signature", "signature of yt-dlp's sums does not hold"},
                 {"signature by another key", "signature of yt-dlp's sums does not hold"},
                 {"no signature", "SHA2-256SUMS.sig: the server answered 404"},
                 {"no gpgv", "Quorvane does not install yt-dlp unchecked"},
                 {"404", "the server answered 404"},
                 {"server stops mid-file", "Cannot fetch yt-dlp"},
                 {"redirect to http", "an address that is not HTTPS"},
                 {"no space left", "No space left on device"},
                 {"does not run", "The new yt-dlp does not run"},
                 {"zip entry with ../", "outside its folder"},
                 {"zip with a symbolic link", "a link or another special file"},
                 {"stopped", "Stopped."},
                 {"no fetching module", "fetching module cannot be loaded"},
                 {"another Quorvane updating", "Another Quorvane is updating"}})
            QTest::newRow(fault) << QString(fault) << QString(said);
    }
    void failureLeavesTheCopyBefore() {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QVERIFY(PublishBoth(OldYtDlp, OldDeno));
        QVERIFY(Update().succeeded);
        const QString oldProgram = Tools().Current(Tool::YtDlp)->program;

        QVERIFY(PublishBoth(NewYtDlp, NewDeno));
        const QString release = m_server.Root() + "/yt-dlp/yt-dlp/releases/download/" + NewYtDlp;
        const QString deno = m_server.Root() + "/denoland/deno/releases/download/" + NewDeno;
        const QByteArray program = m_server.YtDlpStandIn(NewYtDlp);
        std::function<void(ToolsUpdate&)> during;
        std::unique_ptr<QLockFile> otherQuorvane;
        bool denoFault = false;
        if (fault == "wrong sum") {
            QVERIFY(ReleaseFixture::Write(release + "/" + ToolAssets::YtDlp(),
                                          m_server.YtDlpStandIn("2000.01.01")));
        } else if (fault == "truncated file") {
            QVERIFY(ReleaseFixture::Write(release + "/" + ToolAssets::YtDlp(),
                                          program.left(program.size() / 2)));
        } else if (fault == "bad signature") {
            QVERIFY(
                m_server.PublishYtDlp(NewYtDlp, program, ReleaseFixture::Signing::OfOtherContents));
        } else if (fault == "signature by another key") {
            QVERIFY(
                m_server.PublishYtDlp(NewYtDlp, program, ReleaseFixture::Signing::ByAnotherKey));
        } else if (fault == "no signature") {
            QVERIFY(QFile::remove(release + "/SHA2-256SUMS.sig"));
        } else if (fault == "no gpgv") {
            qputenv("QUORVANE_GPGV", m_home->filePath("nowhere/gpgv").toUtf8());
        } else if (fault == "404") {
            QVERIFY(m_server.SetFault(YtDlpPath, {{"status", 404}}));
        } else if (fault == "server stops mid-file") {
            QVERIFY(m_server.SetFault(YtDlpPath, {{"cut", program.size() / 2}}));
        } else if (fault == "redirect to http") {
            QVERIFY(m_server.SetFault(YtDlpPath, {{"redirect", "http://127.0.0.1:9/yt-dlp"}}));
        } else if (fault == "no space left") {
            qputenv("QUORVANE_FAULT",
                    QStringLiteral("disk-full:%1").arg(program.size() / 2).toUtf8());
        } else if (fault == "does not run") {
            QVERIFY(m_server.PublishYtDlp(NewYtDlp, m_server.BrokenYtDlp()));
        } else if (fault == "zip entry with ../" || fault == "zip with a symbolic link") {
            denoFault = true;
            const QJsonObject entry = fault == "zip entry with ../"
                                          ? QJsonObject{{"name", "../../escaped"}, {"data", "x"}}
                                          : QJsonObject{{"name", "deno"}, {"link", "/bin/sh"}};
            QVERIFY(
                m_server.PublishDeno(NewDeno, ToolAssets::DenoArchive(), m_server.Zip({entry})));
        } else if (fault == "stopped") {
            QVERIFY(m_server.SetFault(YtDlpPath, {{"slow", 50}}));
            during = [](ToolsUpdate& update) { update.Stop(); };
        } else if (fault == "no fetching module") {
            qputenv("QUORVANE_FETCH_MODULE", m_home->filePath("nowhere/quorvane_fetch").toUtf8());
        } else if (fault == "another Quorvane updating") {
            QDir().mkpath(Tools().Root());
            otherQuorvane = std::make_unique<QLockFile>(Tools().LockFile());
            QVERIFY(otherQuorvane->tryLock());
        }

        const Outcome outcome = Update(during);
        QVERIFY(!outcome.succeeded);
        QVERIFY2(outcome.text().contains(said), qPrintable(outcome.text()));
        if (fault == "no gpgv") {
            QVERIFY2(outcome.text().contains(GpgvLocation::Advice()), qPrintable(outcome.text()));
            QVERIFY2(!outcome.text().contains("Fetched"), qPrintable(outcome.text()));
        }
        const Tool failed = denoFault ? Tool::Deno : Tool::YtDlp;
        const QString before = denoFault ? OldDeno : OldYtDlp;
        QCOMPARE(Tools().Current(failed)->version, before);
        QVERIFY2(outcome.text().contains(" " + before + " stays in use."),
                 qPrintable(outcome.text()));
        if (!denoFault) {
            QCOMPARE(Tools().Current(Tool::YtDlp)->program, oldProgram);
            QCOMPARE(Answer(Tools().Current(Tool::YtDlp)), OldYtDlp);
        }
        // Nothing of the failed attempt is left, and nothing landed outside the tools.
        QCOMPARE(QDir(Tools().Root()).entryList({"staging-*"}, QDir::Dirs), QStringList());
        QVERIFY(!QFile::exists(m_home->filePath("escaped")));
        QVERIFY(!QFile::exists(Tools().Root() + "/escaped"));
    }
};

QTEST_GUILESS_MAIN(TestToolsUpdate)
#include "tst_toolsupdate.moc"
