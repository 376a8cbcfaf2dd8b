#pragma once

#include "batchjournal.h"
#include "modalanswerer.h"
#include "testhooks.h"
#include "tform1.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The base of the tests that drive a main window against the fake downloader: the fake records
// the arguments of each run in a file of a temporary folder, and follows the script set here.
class FormTest : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_form;

    // Shows a fresh window; call from init(). The fake exits with 0 unless given a script.
    void OpenForm() {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("QV_FAKE_RECORD", RecordPath().toLocal8Bit());
        // What the fake downloads into a folder that is not there goes here.
        qputenv("QV_FAKE_SPARE", m_dir->path().toLocal8Bit());
        SetScript(QStringLiteral("exit:0"));
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // Call from cleanup(). A batch cut short leaves its journal, which no later test's window is
    // to offer.
    void CloseForm() {
        m_form.reset();
        QDir(BatchJournal::Folder()).removeRecursively();
        qunsetenv("QV_FAKE_RECORD");
        qunsetenv("QV_FAKE_SCRIPT");
    }
    // Quorvane ends and starts again: the window goes, and a fresh one looks back at what it left.
    void ReopenForm() {
        m_form.reset();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // It looks back as it asks the downloader for its version.
        QTRY_VERIFY(m_form->Check());
    }

    // The main window's name: a build with the test hooks, as the tests' own is, says so.
    static QString Name() {
        return TestHooks::Enabled() ? QStringLiteral("Quorvane (test build)")
                                    : QStringLiteral("Quorvane");
    }

    QString RecordPath() const { return m_dir->filePath(QStringLiteral("calls.jsonl")); }

    // The file the fake downloads an address into (see fakereport.h): in the folder, when it is
    // there, else in the test's spare folder.
    QString FakeFile(const QString& address, QString folder = {},
                     const QString& extension = QStringLiteral("mp4")) const {
        if (folder.isEmpty())
            folder = m_form->findChild<QLineEdit*>(QStringLiteral("folder_name"))->text();
        QString id = address.section(QLatin1Char('/'), -1);
        for (QChar& c : id) {
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
                c = u'_';
        }
        if (!QFileInfo(folder).isDir())
            folder = m_dir->filePath(QStringLiteral("fake-spare"));
        return QDir(folder).absoluteFilePath("Fake video-" + id.left(40) + "." + extension);
    }
    // The summary's line for an address the fake downloaded, which names the file as the
    // downloader does, with the system's separators.
    QString Downloaded(const QString& address, const QString& folder = {}) const {
        return address + QStringLiteral(": ") +
               QDir::toNativeSeparators(FakeFile(address, folder)) + QLatin1Char('\n');
    }
    // Text with the folder of the downloader's reports, which differs from run to run, as
    // REPORTS.
    static QString WithoutReportFolder(QString text) {
        static const QRegularExpression reports(
            QRegularExpression::escape(QDir::toNativeSeparators(QDir::tempPath())) +
            QStringLiteral("[/\\\\]Quorvane-\\w{6}[/\\\\]"));
        return text.replace(reports, QStringLiteral("REPORTS/"));
    }

    // The argument lists the fake downloader received, one per run, without the options that ask
    // it to report what it made into a file of Quorvane's own (RawCalls() has them).
    QList<QStringList> Calls() const {
        QList<QStringList> calls = RawCalls();
        for (QStringList& call : calls) {
            for (qsizetype i = call.indexOf(QStringLiteral("--print-to-file")); i >= 0;
                 i = call.indexOf(QStringLiteral("--print-to-file")))
                call.remove(i, 3);
        }
        return calls;
    }
    QList<QStringList> RawCalls() const {
        QList<QStringList> calls;
        QFile file(RecordPath());
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        while (!file.atEnd()) {
            QStringList call;
            for (const QJsonValue& v : QJsonDocument::fromJson(file.readLine()).array())
                call << v.toString();
            calls << call;
        }
        return calls;
    }

    template <typename T> T* Child(const char* name) const {
        T* child = m_form->findChild<T*>(QLatin1String(name));
        Q_ASSERT(child);
        return child;
    }
    QString Console() const { return Child<QPlainTextEdit>("memconsole")->toPlainText(); }

    void SetScript(const QString& steps) { qputenv("QV_FAKE_SCRIPT", steps.toUtf8()); }

    // Calls `action` once `ready` holds, checking every few milliseconds.
    void WhenReady(std::function<bool()> ready, std::function<void()> action) {
        auto* poll = new QTimer(m_form.get());
        connect(poll, &QTimer::timeout, poll, [=] {
            if (!ready())
                return;
            poll->deleteLater();
            poll->stop();
            action();
        });
        poll->start(10);
    }

    // Runs a batch over the given list text and returns the texts of the boxes it showed.
    QStringList RunBatch(const QString& lines,
                         QMessageBox::StandardButton answer = QMessageBox::Yes) {
        Child<QPlainTextEdit>("amemo")->setPlainText(lines);
        ModalAnswerer answerer(answer);
        m_form->startdownClick();
        WaitForBatch(*m_form);
        return answerer.Texts();
    }

public:
    // Returns once the window's batch has ended (at once when none runs).
    static void WaitForBatch(TForm1& form) {
        if (!form.BatchRunning())
            return;
        QEventLoop loop;
        QObject::connect(&form, &TForm1::BatchFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
};
