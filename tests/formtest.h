#pragma once

#include "modalanswerer.h"
#include "tform1.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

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
        SetScript(QStringLiteral("exit:0"));
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // Call from cleanup().
    void CloseForm() {
        m_form.reset();
        qunsetenv("QV_FAKE_RECORD");
        qunsetenv("QV_FAKE_SCRIPT");
    }

    QString RecordPath() const { return m_dir->filePath(QStringLiteral("calls.jsonl")); }

    // The argument lists the fake downloader received, one per run.
    QList<QStringList> Calls() const {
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
