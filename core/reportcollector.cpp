#include "reportcollector.h"

#include "programquestion.h"

#include <QThread>

namespace {

// Writes the report's text on a thread of its own. A thread of Qt's own kind rather than
// QThread::create()'s, whose standard future keeps a Windows program from ending under Wine.
class TextWriter : public QThread {
public:
    explicit TextWriter(DiagnosticReport report)
        : m_report(std::move(report)) {}
    QString text;

protected:
    void run() override { text = m_report.Text(); }

private:
    const DiagnosticReport m_report;
};

} // namespace

ReportCollector::ReportCollector(QObject* parent)
    : QObject(parent) {}

ReportCollector::~ReportCollector() {
    if (m_writer) {
        m_writer->disconnect(this);
        m_writer->wait();
        delete m_writer;
    }
}

void ReportCollector::Collect(DiagnosticReport report,
                              const QList<DiagnosticReport::Question>& questions) {
    if (m_collecting)
        return;
    m_collecting = true;
    m_report = std::move(report);
    m_questions.clear();
    m_waiting = 0;
    for (const DiagnosticReport::Question& question : questions) {
        const QString program = m_report.programs.value(question.program).path;
        if (program.isEmpty())
            continue;
        auto asked = std::make_unique<ProgramQuestion>();
        asked->SetProgram(program, question.arguments);
        asked->SetMergedOutput(true);
        asked->SetTimeLimit(AnswerTime);
        connect(asked.get(), &ProgramQuestion::Answered, this, &ReportCollector::Answered);
        if (asked->Ask())
            ++m_waiting;
        m_questions.emplace_back(question.program, std::move(asked));
    }
    if (m_waiting == 0)
        Write();
}

void ReportCollector::Answered() {
    if (--m_waiting > 0)
        return;
    for (const auto& [program, question] : m_questions) {
        if (question->Result() == ProgramQuestion::Outcome::Exited ||
            question->Result() == ProgramQuestion::Outcome::Crashed)
            m_report.programs[program].version = DiagnosticReport::VersionLine(question->Output());
    }
    // The last question is still emitting the signal that brought us here.
    QMetaObject::invokeMethod(this, &ReportCollector::Write, Qt::QueuedConnection);
}

void ReportCollector::Write() {
    m_questions.clear();
    // The ends of the logs of thousands of failed addresses take a while to read.
    auto* writer = new TextWriter(m_report);
    m_writer = writer;
    connect(writer, &QThread::finished, this, [this, writer] {
        writer->wait(); // joined, as a thread must be before it goes
        const QString text = writer->text;
        writer->deleteLater();
        m_writer = nullptr;
        m_collecting = false;
        emit Ready(text);
    });
    writer->start();
}
