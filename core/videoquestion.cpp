#include "videoquestion.h"

#include "programquestion.h"

namespace {

// -J of a long video with many formats runs to a few megabytes.
constexpr qint64 DescriptionCap = 64 * 1024 * 1024;

} // namespace

VideoQuestion::VideoQuestion(BatchTools tools, BatchChoices choices, QObject* parent)
    : QObject(parent)
    , m_tools(std::move(tools))
    , m_choices(std::move(choices)) {
    // Only what the question needs of the gate: the cookies' rule, never the cover's.
    m_choices.tags = false;
    m_gate.SetProgram(m_tools.downloader, m_tools.searchPath);
    m_gate.SetRelease(m_tools.release, m_tools.releaseOf, m_tools.own);
    connect(&m_gate, &DownloaderGate::Ready, this, [this] {
        if (std::exchange(m_waiting, false))
            Run();
    });
}

VideoQuestion::~VideoQuestion() {
    Cancel();
}

void VideoQuestion::Ask() {
    Cancel();
    if (m_gate.Knows(m_choices))
        Run();
    else
        m_waiting = true;
}

void VideoQuestion::Cancel() {
    m_waiting = false;
    m_gate.Stop();
    if (m_question) {
        m_question->disconnect(this);
        m_question->Stop();
        m_question->deleteLater();
        m_question = nullptr;
    }
    m_gate.RemoveCookieCopies();
}

void VideoQuestion::Run() {
    DownloadArguments::Request request = m_choices;
    request.jsRuntimes = m_tools.jsRuntimes;
    request.cacheDir = m_tools.cacheFolder;
    QString problem;
    m_cookies = m_gate.GiveCookies(
        m_gate.CookiesFor(m_choices), request, [this] { return m_folder.Path(); }, problem);
    if (!problem.isEmpty()) {
        emit Failed(problem);
        return;
    }
    m_question = new ProgramQuestion(this);
    m_question->SetSearchPath(m_tools.searchPath);
    m_question->SetMergedOutput(false);
    m_question->SetOutputCap(DescriptionCap);
    m_question->SetTimeLimit(std::chrono::seconds(TimeLimitSeconds));
    m_question->SetProgram(m_tools.downloader,
                           DownloadArguments::Description(request, m_gate.Release()));
    connect(m_question, &ProgramQuestion::Answered, this, &VideoQuestion::Heard);
    if (!m_question->Ask())
        emit Failed(tr("The downloader could not start: %1").arg(m_question->ErrorText()));
}

void VideoQuestion::Heard() {
    const ProgramQuestion& question = *m_question;
    VideoFormats formats;
    if (question.Result() == ProgramQuestion::Outcome::Exited && question.ExitCode() == 0 &&
        !question.Cut() && formats.Read(question.Output())) {
        emit Answered(formats);
        return;
    }
    if (question.Result() == ProgramQuestion::Outcome::TimedOut) {
        emit Failed(tr("The downloader did not answer within %1 seconds.").arg(TimeLimitSeconds));
        return;
    }
    // yt-dlp's own words, with what to do for a well-known cause, as a download's failure says.
    FailureReason reason;
    reason.Feed(QString::fromUtf8(question.Errors()));
    const QString message = reason.LastError();
    if (message.isEmpty()) {
        emit Failed(question.Result() == ProgramQuestion::Outcome::Exited &&
                            question.ExitCode() == 0
                        ? formats.Error()
                        : tr("The downloader ended with status %1.").arg(question.ExitCode()));
        return;
    }
    const QString hint = FailureReason::Hint(message, m_cookies);
    emit Failed(hint.isEmpty() ? message : message + QStringLiteral(" \u2014 ") + hint);
}
