#include "downloaderupdate.h"

#include "errorline.h"
#include "tprocessex.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Of the output, as much is kept as the advice needs.
constexpr qsizetype MaxOutput = 64 * 1024;

} // namespace

DownloaderUpdate::DownloaderUpdate(QString downloader, QObject* parent)
    : QObject(parent)
    , m_downloader(std::move(downloader))
    , m_runner(std::make_unique<TProcessEx>()) {
    connect(m_runner.get(), &TProcessEx::RunEnded, this, &DownloaderUpdate::Finished);
    m_runner->SetOnChunk([this](TProcessEx&, const QString& chunk) {
        if (m_output.size() < MaxOutput)
            m_output += chunk;
        emit Output(chunk);
    });
    m_runner->SetOnFailure([this](TProcessEx& runner) {
        if (!runner.Interrupted())
            emit RunFailed(ErrorLine::For(runner.FailureText()));
    });
}

DownloaderUpdate::~DownloaderUpdate() {
    // A run still under way ends with the runner, below: nothing of it reaches this object then.
    m_runner->SetOnChunk({});
    m_runner->SetOnFailure({});
}

bool DownloaderUpdate::Running() const {
    return m_runner->RunUnderWay();
}

bool DownloaderUpdate::Succeeded() const {
    return m_runner->ResultCode() == 0;
}

void DownloaderUpdate::Start() {
    if (Running())
        return;
    m_output.clear();
    m_runner->setExecutable(m_downloader);
    m_runner->setParameters({QStringLiteral("-U")});
    m_runner->Launch();
}

void DownloaderUpdate::Stop() {
    m_runner->Stop();
}

QStringList DownloaderUpdate::Advice() const {
    if (Running() || Succeeded() || m_runner->Interrupted())
        return {};
    // What yt-dlp says is matched as it says it: its output is never translated.
    const QString pipx =
        tr("Install a current yt-dlp for your user with pipx (pipx install yt-dlp) "
           "and run scripts/run; see \"When downloads fail\" in the README.");
    if (m_output.contains(QLatin1String("Use that to update")) ||
        m_output.contains(QLatin1String("package manager")))
        return {tr("This yt-dlp was installed by a package manager or pip and cannot update "
                   "itself."),
                pipx};
    if (m_output.contains(QLatin1String("Unable to obtain version info")))
        return {tr("yt-dlp could not find out its newest version: there is no internet "
                   "connection, or this yt-dlp cannot update itself."),
                pipx};
    return {tr("The update failed; what yt-dlp said is above."), pipx};
}

bool DownloaderUpdate::CanUpdateItself(const QString& downloader) {
    const QFileInfo file(QFileInfo(downloader).canonicalFilePath());
    QFile program(file.filePath());
    if (!file.isFile() || !file.isWritable() || !QFileInfo(file.path()).isWritable() ||
        !program.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = program.read(4096);
    if (start.startsWith("\x7f"
                         "ELF") ||
        start.startsWith("MZ"))
        return true;
    const qsizetype lineEnd = start.indexOf('\n');
    return start.startsWith("#!") && lineEnd > 0 && start.mid(lineEnd + 1).startsWith("PK\x03\x04");
}
