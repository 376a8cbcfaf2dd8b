// Where the tools come from and where they are kept: release tags, published sums, the release
// key, and the folder of Quorvane's own copies. Nothing here reaches a network.

#include "checksums.h"
#include "filetree.h"
#include "releasesource.h"
#include "signaturecheck.h"
#include "toolassets.h"
#include "toolsfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

namespace {

const QByteArray Hash(64, 'a');
const QByteArray Other(64, 'b');

bool Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A link to a folder, as someone could put one among Quorvane's files; empty, or why it could
// not be made.
QString LinkFolder(const QString& target, const QString& link) {
    std::error_code error;
    QDir().mkpath(QFileInfo(link).path());
    std::filesystem::create_directory_symlink(target.toStdU16String(), link.toStdU16String(),
                                              error);
    return error ? QString::fromStdString(error.message()) : QString();
}

} // namespace

class TestReleaseSource : public QObject {
    Q_OBJECT
private slots:
    void tagFromTheLatestRedirect_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("tag");
        QTest::newRow("yt-dlp") << "https://github.com/yt-dlp/yt-dlp/releases/tag/2026.12.06"
                                << "2026.12.06";
        QTest::newRow("Deno") << "https://github.com/denoland/deno/releases/tag/v2.5.6"
                              << "v2.5.6";
        QTest::newRow("relative") << "/yt-dlp/yt-dlp/releases/tag/2026.12.06.1"
                                  << "2026.12.06.1";
        QTest::newRow("no tag") << "https://github.com/yt-dlp/yt-dlp/releases"
                                << "";
        QTest::newRow("a path in the tag") << "https://x/releases/tag/../../etc"
                                           << "";
        QTest::newRow("a tag that climbs") << "https://x/releases/tag/.."
                                           << "";
        QTest::newRow("escaped slash") << "https://x/releases/tag/a%2Fb"
                                       << "";
        QTest::newRow("spaces") << "https://x/releases/tag/a%20b"
                                << "";
    }
    void tagFromTheLatestRedirect() {
        QFETCH(QString, location);
        QFETCH(QString, tag);
        QCOMPARE(ReleaseSource::TagFromLocation(QUrl(location)), tag);
    }

    void tagsInOrder_data() {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        QTest::newRow("days") << "2026.11.30"
                              << "2026.12.06";
        QTest::newRow("years") << "2025.12.31"
                               << "2026.01.01";
        QTest::newRow("a second release of a day") << "2026.12.06"
                                                   << "2026.12.06.1";
        QTest::newRow("Deno, by number not by text") << "v2.9.3"
                                                     << "v2.10.0";
    }
    void tagsInOrder() {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        QVERIFY(ReleaseSource::CompareTags(older, newer) < 0);
        QVERIFY(ReleaseSource::CompareTags(newer, older) > 0);
        QCOMPARE(ReleaseSource::CompareTags(newer, newer), 0);
    }

    void addressesAreFixed() {
        const ReleaseSource ytdlp = ReleaseSource::For(Tool::YtDlp);
        QCOMPARE(ytdlp.LatestUrl(), QUrl("https://github.com/yt-dlp/yt-dlp/releases/latest"));
        QCOMPARE(ytdlp.FileUrl("2026.12.06", ytdlp.sums),
                 QUrl("https://github.com/yt-dlp/yt-dlp/releases/download/2026.12.06/"
                      "SHA2-256SUMS"));
        QCOMPARE(ytdlp.signature, QStringLiteral("SHA2-256SUMS.sig"));
        const ReleaseSource deno = ReleaseSource::For(Tool::Deno);
        QCOMPARE(deno.LatestUrl(), QUrl("https://github.com/denoland/deno/releases/latest"));
        QCOMPARE(deno.sums, deno.asset + ".sha256sum");
    }

    // Deno's build for the machine: on Linux by its architecture, none where Deno publishes none;
    // on Windows its one build, which Windows on ARM runs too.
    void denoBuildForTheMachine_data() {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QString>("linuxBuild");
        QTest::newRow("x86-64") << "x86_64"
                                << "deno-x86_64-unknown-linux-gnu.zip";
        QTest::newRow("arm64") << "arm64"
                               << "deno-aarch64-unknown-linux-gnu.zip";
        QTest::newRow("32-bit x86") << "i386"
                                    << "";
        QTest::newRow("32-bit arm") << "arm"
                                    << "";
        QTest::newRow("risc-v") << "riscv64"
                                << "";
    }
    void denoBuildForTheMachine() {
        QFETCH(QString, architecture);
        QFETCH(QString, linuxBuild);
        QCOMPARE(ToolAssets::DenoArchiveFor(architecture), QSysInfo::productType() == "windows"
                                                               ? "deno-x86_64-pc-windows-msvc.zip"
                                                               : linuxBuild);
    }

    void publishedSums_data() {
        QTest::addColumn<QByteArray>("sums");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("GNU lines") << Other + "  yt-dlp.exe\n" + Hash + "  yt-dlp\n"
                                   << "yt-dlp" << Hash;
        QTest::newRow("binary marker") << Hash + " *yt-dlp\n"
                                       << "yt-dlp" << Hash;
        QTest::newRow("upper case") << Hash.toUpper() + "  deno.zip\r\n"
                                    << "deno.zip" << Hash;
        QTest::newRow("not named") << Other + "  yt-dlp.exe\n"
                                   << "yt-dlp" << QByteArray();
        QTest::newRow("a name that only starts alike") << Hash + "  yt-dlp_linux\n"
                                                       << "yt-dlp" << QByteArray();
        QTest::newRow("one hash alone") << Hash + "\n"
                                        << "deno.zip" << Hash;
        QTest::newRow("one hash among words")
            << "Algorithm : SHA256\nHash : " + Hash.toUpper() + "\nPath : C:\\deno.zip\n"
            << "deno.zip" << Hash;
        QTest::newRow("two hashes, neither named")
            << "Hash : " + Hash + "\nHash : " + Other << "deno.zip" << QByteArray();
        QTest::newRow("too short") << QByteArray(63, 'a') + "  yt-dlp\n"
                                   << "yt-dlp" << QByteArray();
        QTest::newRow("empty") << QByteArray() << "yt-dlp" << QByteArray();
    }
    void publishedSums() {
        QFETCH(QByteArray, sums);
        QFETCH(QString, file);
        QFETCH(QByteArray, hash);
        QCOMPARE(Checksums::Find(sums, file), hash);
    }

    // The key built into the program is yt-dlp's, by its fingerprint.
    void releaseKeyIsYtDlps() {
        const QByteArray packets = SignatureCheck::Dearmor(SignatureCheck::TrustedKey());
        QVERIFY(!packets.isEmpty());
        QCOMPARE(SignatureCheck::Fingerprint(packets),
                 QByteArray("AC0CBBE6848D6A873464AF4E57CF65933B5A7581"));
        QCOMPARE(SignatureCheck::Dearmor("not a key"), QByteArray());
        QCOMPARE(SignatureCheck::Fingerprint("\x99\x01"), QByteArray());
    }

    // A new version goes into a folder of its own and is in use only once its pointer names it;
    // the one before stays for what may still run it, older ones go.
    void ownCopiesInVersionedFolders() {
        QTemporaryDir root;
        const ToolsFolder tools(root.path());
        QVERIFY(!tools.Current(Tool::YtDlp));
        QString error;
        for (const QString version : {"2026.10.01", "2026.11.01", "2026.12.06"}) {
            const QString staged = tools.NewStaging(&error);
            QVERIFY2(!staged.isEmpty(), qPrintable(error));
            QVERIFY(Write(staged + "/" + ToolsFolder::ProgramName(Tool::YtDlp), version.toUtf8()));
            QVERIFY2(tools.Install(Tool::YtDlp, version, staged, &error), qPrintable(error));
            QCOMPARE(tools.Current(Tool::YtDlp)->version, version);
        }
        QVERIFY(tools.Current(Tool::YtDlp)
                    ->program.endsWith(QDir::toNativeSeparators(
                        "/yt-dlp/2026.12.06/" + ToolsFolder::ProgramName(Tool::YtDlp))));
        // Beside the pointer, each copy as it was installed: its program's size and SHA-256.
        QFile records(root.filePath("yt-dlp/installed.json"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        const QJsonObject copy = QJsonDocument::fromJson(records.readAll())
                                     .object()
                                     .value("copies")
                                     .toObject()
                                     .value("2026.12.06")
                                     .toObject();
        const QJsonObject program = copy.value("files").toArray().first().toObject();
        QCOMPARE(program.value("name").toString(), ToolsFolder::ProgramName(Tool::YtDlp));
        QCOMPARE(program.value("size").toInteger(), 10);
        QCOMPARE(program.value("sha256").toString().toLatin1(),
                 QCryptographicHash::hash("2026.12.06", QCryptographicHash::Sha256).toHex());
        QCOMPARE(tools.Look(Tool::YtDlp, "2026.12.06"), ToolsFolder::State::Whole);
        const QString left = tools.NewStaging(&error); // as an update cut short leaves it
        tools.RemoveUnused();
        QCOMPARE(QDir(root.filePath("yt-dlp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"2026.11.01", "2026.12.06"}));
        QVERIFY(!QFileInfo::exists(left));

        // A pointer that names nothing sound gives no copy.
        for (const QByteArray pointer : {"../../etc", "", "2027.01.01", "a/b"}) {
            QVERIFY(Write(root.filePath("yt-dlp/current"), pointer));
            QVERIFY2(!tools.Current(Tool::YtDlp), pointer.constData());
        }
        QVERIFY(!tools.Install(Tool::YtDlp, "../x", tools.NewStaging(&error), &error));
    }

    // Clean-up takes links away and never enters them: a link to someone else's folder among the
    // copies, among the staging folders, inside a copy or where a new copy goes is removed, and
    // that folder keeps all its files.
    void cleanUpNeverFollowsALink() {
        QTemporaryDir root;
        QTemporaryDir someone;
        const QStringList files{"a.txt", "inner/b.txt", ".hidden"};
        for (const QString& file : files)
            QVERIFY(Write(someone.filePath(file), file.toUtf8()));
        const ToolsFolder tools(root.path());
        const QString program = ToolsFolder::ProgramName(Tool::YtDlp);
        QString error;
        for (const QString version : {"2026.10.01", "2026.11.01", "2026.12.06"}) {
            const QString staged = tools.NewStaging(&error);
            QVERIFY(Write(staged + "/" + program, version.toUtf8()));
            QVERIFY2(tools.Install(Tool::YtDlp, version, staged, &error), qPrintable(error));
        }
        const QStringList links{root.filePath("yt-dlp/2026.01.01"), root.filePath("staging-linked"),
                                root.filePath("yt-dlp/2026.10.01/inner")};
        for (const QString& link : links) {
            const QString made = LinkFolder(someone.path(), link);
            if (!made.isEmpty())
                QSKIP(qPrintable("This system makes no link to a folder here: " + made));
        }
        tools.RemoveUnused();
        for (const QString& link : links)
            QVERIFY2(!QFileInfo(link).isSymLink() && !QFileInfo::exists(link), qPrintable(link));
        QCOMPARE(QDir(root.filePath("yt-dlp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"2026.11.01", "2026.12.06"}));

        // A link where a new copy goes, as an update cut short could have found it.
        QVERIFY(LinkFolder(someone.path(), root.filePath("yt-dlp/2027.01.01")).isEmpty());
        const QString staged = tools.NewStaging(&error);
        QVERIFY(Write(staged + "/" + program, "2027.01.01"));
        QVERIFY2(tools.Install(Tool::YtDlp, "2027.01.01", staged, &error), qPrintable(error));
        QVERIFY(!QFileInfo(root.filePath("yt-dlp/2027.01.01")).isSymLink());
        QCOMPARE(tools.Current(Tool::YtDlp)->version, QStringLiteral("2027.01.01"));

        // Removed by name, a link goes and its folder stays; a link to nothing goes too.
        const QString direct = root.filePath("direct");
        QVERIFY(LinkFolder(someone.path(), direct).isEmpty());
        QVERIFY(FileTree::Remove(direct));
        const QString dangling = root.filePath("dangling");
        QVERIFY(LinkFolder(root.filePath("nothing"), dangling).isEmpty());
        QVERIFY(FileTree::Remove(dangling));
        QVERIFY(!QFileInfo(direct).isSymLink() && !QFileInfo(dangling).isSymLink());
        for (const QString& file : files)
            QVERIFY2(QFileInfo(someone.filePath(file)).isFile(), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestReleaseSource)
#include "tst_releasesource.moc"
