// Which downloaded file the Downloads window opens: one inside the folder its download ran in,
// however its path is spelled, and never one that opening would run; what it is not is said.

#include "openablefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Verdict = OpenableFile::Verdict;
Q_DECLARE_METATYPE(OpenableFile::Verdict)

namespace {

// Rows of what differs from system to system: the file as the downloader names it (as
// TestOpenableFile::Make() spells it), relative to the test's folder; "folder" is where the
// download ran.
struct Row {
    const char* name;
    const char* file;
    Verdict verdict;
};

#ifdef Q_OS_WIN
const Row SystemRows[] = {
    {"a shortcut", "folder/clip.lnk", Verdict::NotMedia},
    {"a program with a dot at its end", "folder/clip.exe.", Verdict::NotMedia},
    {"a video with a dot and a space at its end", "folder/clip.mp4. ", Verdict::Open},
};
#else
const Row SystemRows[] = {
    {"an executable bit", "folder/clip.mp4 +x", Verdict::Program},
    {"a link inside to a file outside", "folder/link.mp4 -> outside.mp4", Verdict::Outside},
    {"a link inside to a program inside", "folder/link.mp4 -> folder/run.sh +x", Verdict::Program},
    {"a link inside to a desktop file inside", "folder/link.mp4 -> folder/a.desktop",
     Verdict::NotMedia},
    {"a link inside to a file inside", "folder/link.mp4 -> folder/sub/clip.mp4", Verdict::Open},
    {"a link outside to a file inside", "link.mp4 -> folder/clip.mp4", Verdict::Open},
    {"through a folder inside linked to one outside", "folder/linked/ -> elsewhere/clip.mp4",
     Verdict::Outside},
};
#endif

} // namespace

class TestOpenableFile : public QObject {
    Q_OBJECT

    // Makes what a row's description says under `root` and returns the path the downloader names,
    // as spelled: "PATH", "PATH +x" (executable), "LINK -> TARGET" (a symbolic link to TARGET,
    // which is made first), "FOLDER/ -> TARGET" (a link to TARGET's folder, TARGET named through
    // it).
    static QString Make(const QDir& root, const QString& description) {
        const QString path = description.section(QLatin1String(" -> "), 0, 0);
        const QString target = description.section(QLatin1String(" -> "), 1);
        const auto makeFile = [&root](QString file) {
            const bool executable = file.endsWith(QLatin1String(" +x"));
            if (executable)
                file.chop(3);
            QFile made(root.filePath(QDir::cleanPath(file)));
            root.mkpath(QFileInfo(made).path());
            if (made.open(QIODevice::WriteOnly))
                made.write("not a video");
            made.close();
            if (executable)
                made.setPermissions(made.permissions() | QFileDevice::ExeOwner);
            return file;
        };
        if (target.isEmpty())
            return root.filePath(makeFile(path));
        const QString made = makeFile(target);
        if (path.endsWith(QLatin1Char('/'))) {
            QFile::link(QFileInfo(root.filePath(made)).path(), root.filePath(path.chopped(1)));
            return root.filePath(path + QFileInfo(made).fileName());
        }
        root.mkpath(QFileInfo(path).path());
        QFile::link(root.filePath(made), root.filePath(path));
        return root.filePath(path);
    }

private slots:
    // A PATHEXT of the person's own (Windows reads it) changes nothing of what is opened.
    void initTestCase() { qputenv("PATHEXT", ".PY"); }

    void verdict_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("a video") << "folder/clip.mp4" << Verdict::Open;
        QTest::newRow("a video in a folder within") << "folder/sub/clip.mp4" << Verdict::Open;
        QTest::newRow("a video beside the folder") << "outside.mp4" << Verdict::Outside;
        QTest::newRow("out of the folder by ..") << "folder/../outside.mp4" << Verdict::Outside;
        QTest::newRow("in the folder by ..") << "folder/sub/../clip.mp4" << Verdict::Open;
        QTest::newRow("in a folder whose name begins as the folder's")
            << "folder-2/clip.mp4" << Verdict::Outside;
        QTest::newRow("not there") << "folder/gone.mp4 missing" << Verdict::Missing;
        QTest::newRow("a folder, not a file") << "folder/sub/ folder" << Verdict::Missing;
        // Only what a download can be is opened, one row per kind.
        QTest::newRow("audio") << "folder/clip.opus" << Verdict::Open;
        QTest::newRow("subtitles") << "folder/clip.en.vtt" << Verdict::Open;
        QTest::newRow("a picture") << "folder/clip.webp" << Verdict::Open;
        QTest::newRow("in capitals") << "folder/clip.MKV" << Verdict::Open;
        QTest::newRow("a media extension within the name")
            << "folder/clip.mp4.exe" << Verdict::NotMedia;
        QTest::newRow("a program's extension within the name")
            << "folder/clip.exe.mp4" << Verdict::Open;
        QTest::newRow("no extension") << "folder/clip" << Verdict::NotMedia;
        QTest::newRow("text") << "folder/clip.txt" << Verdict::NotMedia;
        QTest::newRow("a program, no mark") << "folder/clip.exe" << Verdict::NotMedia;
        QTest::newRow("Java") << "folder/clip.jar" << Verdict::NotMedia;
        QTest::newRow("a desktop file") << "folder/clip.desktop" << Verdict::NotMedia;
        for (const Row& row : SystemRows)
            QTest::newRow(row.name) << QString::fromUtf8(row.file) << row.verdict;
    }
    void verdict() {
        QFETCH(QString, file);
        QFETCH(Verdict, verdict);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath("folder/sub"));
        QString path;
        if (file.endsWith(QLatin1String(" missing")))
            path = root.filePath(file.chopped(8));
        else if (file.endsWith(QLatin1String(" folder")))
            path = root.filePath(file.chopped(7));
        else
            path = Make(root, file);
        const QString folder = root.filePath("folder");
        QCOMPARE(OpenableFile::Check(path, folder), verdict);
        // Whatever is not opened is said why, naming the file.
        const QString why = OpenableFile::Why(verdict, path, folder);
        QCOMPARE(why.isEmpty(), verdict == Verdict::Open);
        QVERIFY(why.isEmpty() || why.contains(QDir::toNativeSeparators(path)));
    }

    // The folder as the person typed it: with a separator at its end, or through a link.
    void folderSpelledOtherwise() {
        QTemporaryDir dir;
        QDir root(dir.path());
        QVERIFY(root.mkpath("folder"));
        const QString file = Make(root, "folder/clip.mp4");
        QCOMPARE(OpenableFile::Check(file, root.filePath("folder") + "/"), Verdict::Open);
        QCOMPARE(OpenableFile::Check(file, root.filePath("./folder/../folder")), Verdict::Open);
        QCOMPARE(OpenableFile::Check(file, QString()), Verdict::Outside);
    }
};

QTEST_GUILESS_MAIN(TestOpenableFile)
#include "tst_openablefile.moc"
