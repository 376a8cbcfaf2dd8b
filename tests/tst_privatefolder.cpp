// A private folder (the downloader's reports, the copy of a cookies file) carries its owner's lock
// and goes with its owner; what a killed Quorvane left behind is swept at a later start, a live
// Quorvane's never, and nothing beyond Quorvane's own folders is touched.

#include "privatefolder.h"
#include "processprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Closed to everyone but its owner, as a private folder is made.
bool MakePrivate(const QString& path) {
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// The folder's time set two hours back, as one left long ago; false where that cannot be done.
bool SetBack(const QString& path) {
    std::error_code error;
    std::filesystem::last_write_time(
        std::filesystem::path(path.toStdU16String()),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(2), error);
    return !error && QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) >= 3600;
}

#ifdef Q_OS_WIN
// The temporary folder is the user's own: no one else can put a folder there.
constexpr bool SharedTemporaryFolder = false;
#else
constexpr bool SharedTemporaryFolder = true;
#endif

// Played by this program itself, as a Quorvane in the middle of a batch: makes its private folder
// in the place given, with a cookie copy in it, says where, and runs until it is killed.
int HoldAFolder(QCoreApplication& app, const QString& place) {
    PrivateFolder folder({place});
    const QString path = folder.Path();
    if (path.isEmpty() || !Write(path + "/cookies-1.txt", "a cookie value in clear\n"))
        return 1;
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestPrivateFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString Place() const { return m_dir->filePath("temporary"); }
    QStringList Left() const {
        return QDir(Place()).entryList({"Quorvane-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(Place()));
    }

    // Readable by its owner alone, locked while it lives, gone with all it holds when it goes.
    void goesWithItsOwner() {
        QString path;
        {
            PrivateFolder folder({Place()});
            path = folder.Path();
            QVERIFY(!path.isEmpty());
            QVERIFY(QFileInfo(path).fileName().startsWith("Quorvane-"));
            QCOMPARE(folder.Path(), path); // made once
            QVERIFY(QFileInfo::exists(path + "/" + PrivateFolder::LockName));
            QVERIFY(Write(path + "/1.report", "x"));
            if (!ProcessProbe::OthersPermissionsKnown())
                QEXPECT_FAIL("", "Wine does not evaluate access control lists", Continue);
            QCOMPARE(ProcessProbe::OthersPermissions(path), QFileDevice::Permissions());
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(Left(), QStringList());

        // A place where the folder will not do: the next one.
        const QString second = m_dir->filePath("second");
        PrivateFolder folder({Place(), second});
        const QString made =
            folder.Path([&](const QString& candidate) { return candidate.startsWith(second); });
        QVERIFY2(made.startsWith(second + "/Quorvane-"), qPrintable(made));
        QCOMPARE(Left(), QStringList());
    }

    // A real process killed outright leaves its folder, cookie copy and all; the next sweep
    // removes it, and never the folder of a Quorvane that runs, another or this one.
    void killedQuorvanesFolderIsSwept() {
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {"--hold", Place()});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), 20000);
        const QString held = QString::fromLocal8Bit(other.readLine()).trimmed();
        QVERIFY(QFileInfo::exists(held + "/cookies-1.txt"));
        PrivateFolder mine({Place()});
        const QString own = mine.Path();
        QVERIFY(!own.isEmpty());

        QCOMPARE(PrivateFolder::Sweep({Place()}), 0);
        QVERIFY(QFileInfo::exists(held + "/cookies-1.txt"));

        other.kill(); // SIGKILL: nothing of it runs to clean up
        QVERIFY(other.waitForFinished());
        QVERIFY(QFileInfo::exists(held + "/cookies-1.txt"));
        QCOMPARE(PrivateFolder::Sweep({Place()}), 1);
        QVERIFY(!QFileInfo::exists(held));
        QCOMPARE(Left(), QStringList{QFileInfo(own).fileName()});
        QVERIFY(QFileInfo::exists(own + "/" + PrivateFolder::LockName));
    }

    // A folder without a lock, as an earlier Quorvane left one, goes once it has not changed for
    // an hour; before that its Quorvane may be about to lock it. A link of the name is not a
    // folder of Quorvane's: it stays, and so does all it points to.
    void foldersWithoutALock() {
        const QString fresh = Place() + "/Quorvane-fresh1";
        const QString old = Place() + "/Quorvane-old123";
        QVERIFY(Write(fresh + "/1.report", "x"));
        QVERIFY(Write(old + "/cookies-1.txt", "x"));
        QVERIFY(MakePrivate(fresh) && MakePrivate(old));
        if (!SetBack(old))
            QSKIP("The time of a folder cannot be set back here.");
        const QString someone = m_dir->filePath("someone");
        QVERIFY(Write(someone + "/file.txt", "mine"));
        const QString link = Place() + "/Quorvane-link12";
        std::error_code error;
        std::filesystem::create_directory_symlink(someone.toStdU16String(), link.toStdU16String(),
                                                  error);

        QCOMPARE(PrivateFolder::Sweep({Place()}), 1);
        QVERIFY(QFileInfo::exists(fresh + "/1.report"));
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(QFileInfo::exists(someone + "/file.txt"));
        if (!error)
            QVERIFY(QFileInfo(link).isSymLink());
    }

    // In a shared temporary folder another user may prepare a folder that looks abandoned: only
    // the user's own, closed to everyone else, is swept.
    void othersFoldersAreLeft_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("another user's") << "another owner";
        QTest::newRow("open to everyone") << "world-writable";
    }
    void othersFoldersAreLeft() {
        QFETCH(QString, how);
        if (!SharedTemporaryFolder)
            QSKIP("Windows' temporary folder is the user's own.");
        const QString folder = Place() + "/Quorvane-" + how.left(6);
        QVERIFY(Write(folder + "/cookies-1.txt", "x"));
        QVERIFY(MakePrivate(folder));
        if (how == "another owner" && !ProcessProbe::GiveAway(folder))
            QSKIP("Only root can give a folder to another user.");
        if (how == "world-writable")
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        if (!SetBack(folder))
            QSKIP("The time of a folder cannot be set back here.");
        QCOMPARE(PrivateFolder::Sweep({Place()}), 0);
        QVERIFY(QFileInfo::exists(folder + "/cookies-1.txt"));
    }

    // A folder inside swapped for a link while the sweep walks the tree is unlinked, never
    // entered: what the link points to stays whole.
    void linkSwappedInIsNotFollowed() {
        const QString left = Place() + "/Quorvane-swap12";
        QVERIFY(Write(left + "/sub/inner.txt", "x"));
        QVERIFY(MakePrivate(left));
        const QString someone = m_dir->filePath("someone");
        QVERIFY(Write(someone + "/file.txt", "mine"));
        QVERIFY(Write(someone + "/deeper/file.txt", "mine too"));
        if (!SetBack(left))
            QSKIP("The time of a folder cannot be set back here.");
        std::error_code error;
        const auto swap = [&](const QString& listed) {
            if (listed != left || !QDir(left + "/sub").removeRecursively())
                return;
            std::filesystem::create_directory_symlink(someone.toStdU16String(),
                                                      (left + "/sub").toStdU16String(), error);
        };
        QCOMPARE(PrivateFolder::Sweep({Place()}, swap), 1);
        if (error)
            QSKIP("This system makes no link to a folder here.");
        QVERIFY(!QFileInfo::exists(left) && !QFileInfo(left).isSymLink());
        QVERIFY(QFileInfo(someone + "/file.txt").isFile());
        QVERIFY(QFileInfo(someone + "/deeper/file.txt").isFile());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--hold"))
        return HoldAFolder(app, app.arguments().value(2));
    TestPrivateFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_privatefolder.moc"
