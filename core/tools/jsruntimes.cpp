#include "jsruntimes.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QVersionNumber>

JsRuntimes::JsRuntimes(QObject* parent)
    : QObject(parent) {
    m_question.SetMergedOutput(true);
    // A runtime that has not answered by then is passed over.
    m_question.SetTimeLimit(std::chrono::seconds(5));
    connect(&m_question, &ProgramQuestion::Answered, this, &JsRuntimes::Answered);
}

bool JsRuntimes::DenoNewEnough(const QString& version) {
    return QVersionNumber::fromString(version) >= QVersionNumber(2, 3);
}

bool JsRuntimes::NodeNewEnough(const QString& version) {
    return QVersionNumber::fromString(version) >= QVersionNumber(22);
}

QString JsRuntimes::VersionIn(const QString& output) {
    // "deno 2.5.6 (stable, release, x86_64-unknown-linux-gnu)", "v22.11.0"
    static const QRegularExpression version(QStringLiteral("^(?:deno |v)(\\d+\\.\\d+\\.\\d+)"),
                                            QRegularExpression::MultilineOption);
    return version.match(output).captured(1);
}

void JsRuntimes::Start() {
    if (m_question.Asking())
        return;
    m_done = false;
    m_found = {};
    m_pending = {QStringLiteral("deno"), QStringLiteral("node")};
    Next();
}

void JsRuntimes::Next() {
    while (!m_pending.isEmpty()) {
        m_asking = m_pending.takeFirst();
        const QString path = QStandardPaths::findExecutable(m_asking);
        if (path.isEmpty())
            continue;
        m_question.SetProgram(path, {QStringLiteral("--version")});
        if (m_question.Ask())
            return; // Answered() follows
    }
    m_done = true;
    // Never from inside Start(): the caller hears of it from the event loop.
    QMetaObject::invokeMethod(this, &JsRuntimes::Finished, Qt::QueuedConnection);
}

void JsRuntimes::Answered() {
    const QString version = VersionIn(QString::fromUtf8(m_question.Output()));
    const Runtime found{m_question.Program(), version};
    if (m_question.Result() == ProgramQuestion::Outcome::Exited && m_question.ExitCode() == 0) {
        if (m_asking == QLatin1String("deno") && DenoNewEnough(version))
            m_found.deno = found;
        else if (m_asking == QLatin1String("node") && NodeNewEnough(version))
            m_found.node = found;
    }
    Next();
}
