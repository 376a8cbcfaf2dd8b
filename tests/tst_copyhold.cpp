// A copy of Quorvane's own tools that a batch runs is held: an update's clean-up removes it only
// once every holder has let go or is gone, whichever Quorvane it belongs to.

#include "copyhold.h"
#include "toolsfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Played by this program itself, as another Quorvane in the middle of a batch: holds the copy in
// the folder given, says so, and runs until it is killed.
int HoldACopy(QCoreApplication& app, const QString& root, const QString& folder) {
    const CopyHold hold(root, {folder});
    if (hold.Folders() != QStringList{folder})
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestCopyHold : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ToolsFolder> m_tools;

    QString Copy(const QString& version) const { return m_dir->filePath("yt-dlp/" + version); }
    QStringList Copies() const {
        return QDir(m_dir->filePath("yt-dlp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    // Three copies: the oldest is the one no update keeps.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_tools = std::make_unique<ToolsFolder>(m_dir->path());
        QString error;
        for (const QString version : {"2026.10.01", "2026.11.01", "2026.12.06"}) {
            const QString staged = m_tools->NewStaging(&error);
            QVERIFY(Write(staged + "/" + ToolsFolder::ProgramName(Tool::YtDlp), version.toUtf8()));
            QVERIFY2(m_tools->Install(Tool::YtDlp, version, staged, &error), qPrintable(error));
        }
    }

    // Two batches of one Quorvane run the oldest copy: it stays while either holds it.
    void staysWhileAnyHolderHoldsIt() {
        const QString oldest = Copy("2026.10.01");
        auto first = std::make_unique<CopyHold>(m_dir->path(), QStringList{oldest});
        auto second = std::make_unique<CopyHold>(m_dir->path(), QStringList{oldest});
        QCOMPARE(first->Folders(), QStringList{oldest});
        QCOMPARE(second->Folders(), QStringList{oldest});
        // What lies outside the tools folder is nothing of ours to hold.
        QCOMPARE(CopyHold(m_dir->path(), {m_dir->path(), QDir::tempPath()}).Folders(),
                 QStringList());

        m_tools->RemoveUnused();
        QCOMPARE(Copies(), (QStringList{"2026.10.01", "2026.11.01", "2026.12.06"}));
        first.reset();
        m_tools->RemoveUnused();
        QVERIFY(QFileInfo::exists(oldest + "/" + ToolsFolder::ProgramName(Tool::YtDlp)));
        second.reset();
        m_tools->RemoveUnused();
        QCOMPARE(Copies(), (QStringList{"2026.11.01", "2026.12.06"}));
    }

    // Another Quorvane holds it while it runs; killed outright, it holds it no longer.
    void aHolderThatIsGoneHoldsNothing() {
        const QString oldest = Copy("2026.10.01");
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {"--hold", m_dir->path(), oldest});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), 20000);
        QCOMPARE(other.readLine().trimmed(), QByteArray("held"));
        m_tools->RemoveUnused();
        QVERIFY(QFileInfo::exists(oldest));
        other.kill();
        QVERIFY(other.waitForFinished());
        m_tools->RemoveUnused();
        QCOMPARE(Copies(), (QStringList{"2026.11.01", "2026.12.06"}));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--hold"))
        return HoldACopy(app, app.arguments().value(2), app.arguments().value(3));
    TestCopyHold test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_copyhold.moc"
