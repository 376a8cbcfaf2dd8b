#include "filenamepreview.h"

#include "failurereason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A video as yt-dlp describes one, with the fields templates use most.
const QByteArray Sample = R"({"id": "aqz-KE-bpKQ", "title": "Big Buck Bunny", "ext": "mp4",
"uploader": "Blender", "channel": "Blender", "upload_date": "20140110", "duration": 635,
"height": 1080, "width": 1920, "extractor": "youtube", "extractor_key": "Youtube",
"webpage_url": "https://www.youtube.com/watch?v=aqz-KE-bpKQ",
"formats": [{"format_id": "18", "ext": "mp4", "url": "https://example.invalid/18.mp4",
"vcodec": "avc1", "acodec": "mp4a", "height": 1080, "width": 1920}]})";

} // namespace

FileNamePreview::FileNamePreview(QString downloader, QStringList searchPath, QObject* parent)
    : QObject(parent)
    , m_downloader(std::move(downloader))
    , m_searchPath(std::move(searchPath))
    , m_folder(QDir::tempPath() + QStringLiteral("/qv-name-XXXXXX")) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &FileNamePreview::Ask);
}

void FileNamePreview::Show(const QString& outputTemplate) {
    m_template = outputTemplate;
    m_quiet.start();
}

void FileNamePreview::Ask() {
    // The answer to a template before is of no use now.
    delete m_question;
    m_question = nullptr;
    // Written once, for every pattern after.
    const QString description = m_folder.filePath(QStringLiteral("video.info.json"));
    if (!m_written) {
        QFile file(description);
        m_written = m_folder.isValid() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(m_description.isEmpty() ? Sample : m_description) >= 0 &&
                    file.flush();
    }
    if (!m_written) {
        emit Failed(tr("No name: the video's description could not be written."));
        return;
    }
    m_question = new ProgramQuestion(this);
    m_question->SetSearchPath(m_searchPath);
    m_question->SetMergedOutput(false);
    m_question->SetTimeLimit(std::chrono::seconds(20));
    // Nothing of the person's configuration, and no network: the name alone.
    m_question->SetProgram(m_downloader,
                           {QStringLiteral("--ignore-config"), QStringLiteral("--load-info-json"),
                            QDir::toNativeSeparators(description), QStringLiteral("-o"), m_template,
                            QStringLiteral("--print"), QStringLiteral("filename")});
    connect(m_question, &ProgramQuestion::Answered, this, &FileNamePreview::Heard);
    if (!m_question->Ask())
        emit Failed(tr("No name: the downloader could not start: %1").arg(m_question->ErrorText()));
}

void FileNamePreview::Heard() {
    const ProgramQuestion& question = *m_question;
    const QString name = QString::fromUtf8(question.Output()).trimmed();
    if (question.Result() == ProgramQuestion::Outcome::Exited && question.ExitCode() == 0 &&
        !name.isEmpty()) {
        emit Named(name.section(QLatin1Char('\n'), -1));
        return;
    }
    // yt-dlp's own words, without its prefix.
    FailureReason reason;
    reason.Feed(QString::fromUtf8(question.Errors()));
    const QString why = reason.LastError();
    emit Failed(why.isEmpty() ? tr("No name: the downloader gave none.") : why);
}
