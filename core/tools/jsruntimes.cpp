#include "jsruntimes.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QVersionNumber>

namespace {

constexpr int AnswerMs = 5000;

} // namespace

JsRuntimes::JsRuntimes(QObject* parent)
    : QObject(parent) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_process, &QProcess::finished, this, &JsRuntimes::Answered);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Next();
    });
}

JsRuntimes::~JsRuntimes() {
    // Quitting while a runtime has not answered: it ends here, and its end reaches no handler of
    // this object, whose members are gone by the time QProcess's own destructor would end it.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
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
    if (m_process.state() != QProcess::NotRunning)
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
        m_process.start(path, {QStringLiteral("--version")});
        QTimer::singleShot(AnswerMs, &m_process, [this] {
            if (m_process.state() != QProcess::NotRunning)
                m_process.kill(); // Answered() follows
        });
        return;
    }
    m_done = true;
    // Never from inside Start(): the caller hears of it from the event loop.
    QMetaObject::invokeMethod(this, &JsRuntimes::Finished, Qt::QueuedConnection);
}

void JsRuntimes::Answered() {
    const QString version = VersionIn(QString::fromUtf8(m_process.readAll()));
    const Runtime found{m_process.program(), version};
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0) {
        if (m_asking == QLatin1String("deno") && DenoNewEnough(version))
            m_found.deno = found;
        else if (m_asking == QLatin1String("node") && NodeNewEnough(version))
            m_found.node = found;
    }
    Next();
}
