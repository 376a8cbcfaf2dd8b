// Which downloader a batch runs and what it gets besides, and what "Update downloader" acts on.

#include "downloadersetup.h"
#include "gpgvlocation.h"
#include "quorvane_build.h"
#include "signaturecheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

bool Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Puts a copy of a tool in place as an update would.
bool Keep(const ToolsFolder& tools, Tool tool, const QString& version,
          ToolsFolder::Checked checked = ToolsFolder::Checked::Unrecorded) {
    QString error;
    const QString staged = tools.NewStaging(&error);
    return Write(staged + "/" + ToolsFolder::ProgramName(tool), "#!/bin/sh\n") &&
           tools.Install(tool, version, staged, &error, {}, checked);
}

const JsRuntimes::Runtime Deno{"/usr/bin/deno", "2.5.6"};
const JsRuntimes::Runtime Node{"/usr/bin/node", "22.11.0"};

} // namespace

class TestDownloaderSetup : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    ToolsFolder Tools(const QString& name) const { return ToolsFolder(m_dir.filePath(name)); }

private slots:
    void ownCopiesComeFirst() {
        const ToolsFolder tools = Tools("first");
        const DownloaderSetup setup("/opt/q/utils/vtq", tools);
        QCOMPARE(setup.Downloader(), QStringLiteral("/opt/q/utils/vtq"));
        QVERIFY(!setup.OwnDownloader());
        QCOMPARE(setup.SearchPath(), QStringList());
        QVERIFY(Keep(tools, Tool::YtDlp, "2026.12.06"));
        QVERIFY(Keep(tools, Tool::Deno, "v2.5.6"));
        QVERIFY(setup.OwnDownloader());
        QCOMPARE(setup.Downloader(), tools.Current(Tool::YtDlp)->program);
        QCOMPARE(setup.SearchPath(),
                 QStringList{QDir::toNativeSeparators(tools.Root() + "/deno/v2.5.6")});
        QVERIFY(!setup.SelfUpdate()); // Quorvane's own copies are updated, whatever utils/vtq is
    }

    // yt-dlp finds a Deno by itself, but must be told of a Node.js.
    void javaScriptRuntime_data() {
        QTest::addColumn<bool>("ownDeno");
        QTest::addColumn<bool>("deno");
        QTest::addColumn<bool>("node");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("getDeno");
        QTest::newRow("none") << false << false << false << "" << true;
        QTest::newRow("Deno on PATH") << false << true << false << "" << false;
        QTest::newRow("Node.js on PATH") << false << false << true << "node" << false;
        QTest::newRow("both on PATH") << false << true << true << "" << false;
        QTest::newRow("Quorvane's own Deno") << true << false << true << "" << true;
    }
    void javaScriptRuntime() {
        QFETCH(bool, ownDeno);
        QFETCH(bool, deno);
        QFETCH(bool, node);
        QFETCH(QString, told);
        QFETCH(bool, getDeno);
        const ToolsFolder tools = Tools(QTest::currentDataTag());
        if (ownDeno)
            QVERIFY(Keep(tools, Tool::Deno, "v2.5.6"));
        const DownloaderSetup setup("/opt/q/utils/vtq", tools);
        JsRuntimes::Found found;
        if (deno)
            found.deno = Deno;
        if (node)
            found.node = Node;
        QCOMPARE(setup.JsRuntimes(found), told);
        QCOMPARE(setup.ToolsToUpdate(found).contains(Tool::Deno), getDeno);
        QVERIFY(setup.ToolsToUpdate(found).startsWith(Tool::YtDlp));
    }

    // A damaged copy of Quorvane's own is not used, but is what "Update downloader" repairs: it
    // is never passed over for the fallback's own update, nor for a runtime on PATH.
    void damagedCopiesAreNotUsedButRepaired() {
        const ToolsFolder tools = Tools("damaged");
        QVERIFY(Keep(tools, Tool::YtDlp, "2026.12.06"));
        QVERIFY(Keep(tools, Tool::Deno, "v2.5.6"));
        for (const Tool tool : {Tool::YtDlp, Tool::Deno})
            QVERIFY(QFile::resize(tools.Current(tool)->program, 0));
        const QString standalone = m_dir.filePath("standalone-vtq");
        QVERIFY(Write(standalone, "MZ\x90"));
        const DownloaderSetup setup(standalone, tools);
        QVERIFY(!setup.OwnDownloader());
        QCOMPARE(setup.Downloader(), standalone);
        QCOMPARE(setup.SearchPath(), QStringList());
        QVERIFY(!setup.SelfUpdate());
        JsRuntimes::Found found;
        found.node = Node;
        // (ffmpeg comes after them where the system has none, as on Windows.)
        QCOMPARE(setup.ToolsToUpdate(found).mid(0, 2), (QList<Tool>{Tool::YtDlp, Tool::Deno}));
    }

    // The yt-dlp before the one in use runs in its stead, when the new one cannot read a site,
    // only as it was verified at install and is still on the disk unchanged.
    void previousCopyOnlyAsVerified_data() {
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("signed, whole") << int(ToolsFolder::Checked::Signature) << false << true;
        QTest::newRow("checksum, whole") << int(ToolsFolder::Checked::Checksum) << false << true;
        QTest::newRow("unchecked") << int(ToolsFolder::Checked::Unrecorded) << false << false;
        QTest::newRow("signed, changed since")
            << int(ToolsFolder::Checked::Signature) << true << false;
    }
    void previousCopyOnlyAsVerified() {
        QFETCH(int, checked);
        QFETCH(bool, changed);
        QFETCH(bool, offered);
        const ToolsFolder tools = Tools(QStringLiteral("previous ") + QTest::currentDataTag());
        const auto how = static_cast<ToolsFolder::Checked>(checked);
        QVERIFY(Keep(tools, Tool::YtDlp, "2026.11.01", how));
        QVERIFY(!tools.Previous(Tool::YtDlp)); // none before the first
        const QString before = tools.Current(Tool::YtDlp)->program;
        QVERIFY(Keep(tools, Tool::YtDlp, "2026.12.06", ToolsFolder::Checked::Signature));
        QVERIFY(tools.InstalledAt(Tool::YtDlp).secsTo(QDateTime::currentDateTime()) < 60);
        if (changed)
            QVERIFY(Write(before, "#!/bin/sh\nexit 0\n"));
        const std::optional<ToolsFolder::Copy> previous = tools.Previous(Tool::YtDlp);
        QCOMPARE(previous.has_value(), offered);
        if (offered) {
            QCOMPARE(previous->program, before);
            QCOMPARE(previous->version, QStringLiteral("2026.11.01"));
        }
    }

    // Only yt-dlp's standalone builds update themselves; a packaged or pip yt-dlp is a script.
    void whatUpdatesItself_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("itself");
        QTest::newRow("zipimport build")
            << QByteArray("#!/usr/bin/env python3\nPK\x03\x04rest") << true;
        QTest::newRow("Linux executable") << QByteArray("\x7f"
                                                        "ELF\x02\x01")
                                          << true;
        QTest::newRow("Windows executable") << QByteArray("MZ\x90\x00") << true;
        QTest::newRow("package's script")
            << QByteArray("#!/usr/bin/python3\nimport yt_dlp\nyt_dlp.main()\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void whatUpdatesItself() {
        QFETCH(QByteArray, start);
        QFETCH(bool, itself);
        const QString program =
            m_dir.filePath(QStringLiteral("vtq-%1").arg(QTest::currentDataTag()));
        QVERIFY(Write(program, start));
        QCOMPARE(DownloaderSetup(program, Tools("none")).SelfUpdate(), itself);
        QVERIFY(!DownloaderSetup(m_dir.filePath("missing"), Tools("none")).SelfUpdate());
    }

#ifndef Q_OS_WIN
    // Through a link, as scripts/run makes utils/vtq on Linux; QFile::link() makes a shortcut on
    // Windows, which is no program.
    void whatUpdatesItselfThroughALink_data() {
        whatUpdatesItself_data();
    }
    void whatUpdatesItselfThroughALink() {
        QFETCH(QByteArray, start);
        QFETCH(bool, itself);
        const QString program =
            m_dir.filePath(QStringLiteral("linked-%1").arg(QTest::currentDataTag()));
        QVERIFY(Write(program, start));
        const QString link = program + "-link";
        QVERIFY(QFile::link(program, link));
        QCOMPARE(DownloaderSetup(link, Tools("none")).SelfUpdate(), itself);
    }
#endif

    void runtimeVersions_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("denoEnough");
        QTest::addColumn<bool>("nodeEnough");
        QTest::newRow("Deno 2.5") << "deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)\nv8 14"
                                  << "2.5.6" << true << false;
        QTest::newRow("Deno 2.2") << "deno 2.2.12 (stable, release)"
                                  << "2.2.12" << false << false;
        QTest::newRow("Deno 1") << "deno 1.46.3 (stable, release)"
                                << "1.46.3" << false << false;
        QTest::newRow("Node 22") << "v22.11.0\n"
                                 << "22.11.0" << true << true;
        QTest::newRow("Node 20, Debian 13's") << "v20.19.2\n"
                                              << "20.19.2" << true << false;
        QTest::newRow("nothing") << "command not found"
                                 << "" << false << false;
    }
    void runtimeVersions() {
        QFETCH(QString, output);
        QFETCH(QString, version);
        QFETCH(bool, denoEnough);
        QFETCH(bool, nodeEnough);
        QCOMPARE(JsRuntimes::VersionIn(output), version);
        QCOMPARE(JsRuntimes::DenoNewEnough(version), denoEnough);
        QCOMPARE(JsRuntimes::NodeNewEnough(version), nodeEnough);
    }

    // Quitting while a program asked at start or during an update has not answered: it ends with
    // its asker, and its end reaches nothing of the asker, half gone by then.
    void askerGoesBeforeTheProgramAnswers_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("JavaScript runtime") << "node";
        QTest::newRow("signature check") << "gpgv";
    }
    void askerGoesBeforeTheProgramAnswers() {
        QFETCH(QString, program);
        const QString bin = m_dir.filePath(QStringLiteral("silent-%1").arg(program));
        const QString path = bin + "/" + program;
        QVERIFY(Write(path, "#!/bin/sh\nexec /bin/sleep 30\n"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QStandardPaths::findExecutable(program, {bin}).isEmpty())
            QSKIP("the silent program is a shell script, which this system does not run");
        const QByteArray searchPath = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", searchPath); });
        qputenv("PATH", QFile::encodeName(bin));
        QTest::failOnWarning(QRegularExpression("Destroyed while"));

        if (program == "node") {
            auto runtimes = std::make_unique<JsRuntimes>();
            runtimes->Start();
            QVERIFY(!runtimes->Done()); // asking node, which never answers
            runtimes.reset();
        } else {
            // The signature check runs no gpgv found on PATH: this one is given to it.
            qputenv("QUORVANE_GPGV", QFile::encodeName(path));
            const auto unset = qScopeGuard([] { qunsetenv("QUORVANE_GPGV"); });
            auto check = std::make_unique<SignatureCheck>();
            QVERIFY(Write(m_dir.filePath("sums"), "sums") &&
                    Write(m_dir.filePath("sums.sig"), "x"));
            check->Start(m_dir.filePath("sums"), m_dir.filePath("sums.sig"), bin);
            QVERIFY(check->Error().isEmpty()); // gpgv runs
            check.reset();
        }
    }

    // The gpgv that checks yt-dlp's signature is never the first one on PATH, where anything
    // could have put one.
    void gpgvIsNeverTakenFromThePath() {
        const QString bin = m_dir.filePath(QStringLiteral("planted"));
        const QString planted = bin + "/gpgv" QUORVANE_EXECUTABLE_SUFFIX;
        QVERIFY(Write(planted, "#!/bin/sh\nexit 0\n"));
        QFile::setPermissions(planted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray searchPath = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", searchPath); });
        qputenv("PATH", QFile::encodeName(bin) + QDir::listSeparator().toLatin1() + searchPath);
        const QString gpgv = GpgvLocation::Program();
        QVERIFY2(!gpgv.startsWith(QDir::toNativeSeparators(bin)) && !gpgv.startsWith(bin),
                 qPrintable(gpgv));
        QVERIFY(gpgv.isEmpty() || QFileInfo(gpgv).isAbsolute());
    }
};

QTEST_GUILESS_MAIN(TestDownloaderSetup)
#include "tst_downloadersetup.moc"
