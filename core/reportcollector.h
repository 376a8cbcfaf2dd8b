#pragma once

#include "diagnosticreport.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

class ProgramQuestion;
class QThread;

// Puts a diagnostic report together without holding up the window: the programs whose versions
// are still to be asked are asked all at once, a few seconds each at most, while the window goes
// on; the text (with the ends of the failed addresses' logs) is then written on a thread of its
// own, and Ready() brings it.
class ReportCollector : public QObject {
    Q_OBJECT
public:
    // The longest a program is waited for: the person asked for the report and waits for it.
    static constexpr std::chrono::seconds AnswerTime{3};

    explicit ReportCollector(QObject* parent = nullptr);
    // Waits for a text being written; the programs still asked are ended.
    ~ReportCollector() override;

    // Starts collecting; one collection at a time (a second call while one runs does nothing).
    void Collect(DiagnosticReport report, const QList<DiagnosticReport::Question>& questions);
    bool Collecting() const { return m_collecting; }

signals:
    void Ready(const QString& text);

private:
    void Answered();
    void Write();

    DiagnosticReport m_report;
    std::vector<std::pair<int, std::unique_ptr<ProgramQuestion>>> m_questions;
    int m_waiting = 0;
    bool m_collecting = false;
    QThread* m_writer = nullptr;
};
