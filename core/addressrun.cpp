#include "addressrun.h"

#include "batchtexts.h"
#include "downloadreport.h"
#include "errorline.h"
#include "filenamepattern.h"
#include "tprocessex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// How often the report is read for the title while a download runs.
constexpr int ReportPollMs = 500;

} // namespace

AddressRun::AddressRun(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_plan(DownloadArguments::For(m_setup.request, m_setup.release, m_setup.listing)) {
    m_reportPoll.setInterval(ReportPollMs);
    connect(&m_reportPoll, &QTimer::timeout, this, &AddressRun::ReadReport);
}

QString AddressRun::OpenLog() {
    m_log.Open(m_setup.request.address);
    return m_log.Path();
}

AddressRun::~AddressRun() = default;

bool AddressRun::Running() const {
    return m_runner && m_runner->RunUnderWay();
}

bool AddressRun::Busy() const {
    return m_started && !m_ended;
}

void AddressRun::Start() {
    m_started = true;
    if (m_setup.listing)
        m_listedLists.insert(m_setup.request.address);
    if (!m_setup.request.reportFile.isEmpty())
        QFile::remove(m_setup.request.reportFile);
    Launch(m_plan);
}

void AddressRun::Stop() {
    if (Running())
        m_runner->Stop(); // Ended follows from RunEnded
}

void AddressRun::Launch(const DownloadArguments::Plan& plan) {
    if (m_command.isEmpty())
        m_command = QStringList{m_setup.downloader} + plan.arguments;
    m_runner = std::make_unique<TProcessEx>();
    m_runner->setExecutable(m_setup.downloader);
    m_runner->setParameters(plan.arguments);
    m_runner->setSearchPath(m_setup.searchPath);
    // A folder the downloader would expand is its working directory: made again when it was
    // removed since it was chosen, as the downloader makes the folder of its output path.
    m_workingDirectory = plan.workingDirectory;
    if (!m_workingDirectory.isEmpty())
        QDir().mkpath(m_workingDirectory);
    m_runner->setWorkingDirectory(m_workingDirectory);
    m_mask.Reset();
    m_reason.Reset();
    m_progress.Reset();
    m_commandLogged = false;
    m_runner->SetOnChunk([this](TProcessEx&, const QString& chunk) { Read(chunk); });
    m_runner->SetOnBytes([this](QByteArrayView bytes) { m_log.Write(bytes); });
    m_runner->SetOnFailure([this](TProcessEx& runner) {
        Pass(RestOfOutput());
        const QString line = ErrorLine::For(runner.FailureText());
        m_log.Write(line);
        // A run the person stopped gets "Stopped." instead.
        if (!runner.Interrupted())
            emit RunFailed(line);
    });
    connect(m_runner.get(), &TProcessEx::RunEnded, this, &AddressRun::RunEnded);
    if (!m_setup.request.reportFile.isEmpty())
        m_reportPoll.start();
    m_runner->Launch();
}

void AddressRun::Read(const QString& chunk) {
    // The log has the output as it was read (SetOnBytes); of the text, only the runner's own first
    // line, the command.
    if (!std::exchange(m_commandLogged, true))
        m_log.Write(chunk);
    // A listing's own lines are read as the downloader wrote them; only what may be shown is
    // masked, so that a title that looks like a cookie line loses no entry.
    Pass(m_mask.Feed(Unlisted(chunk)));
}

QString AddressRun::Unlisted(const QString& output, bool end) {
    if (!m_setup.listing)
        return output;
    const QString others = m_listed.Feed(output);
    return end ? others + m_listed.Finish() : others;
}

QString AddressRun::RestOfOutput() {
    const QString rest = m_mask.Feed(Unlisted({}, true));
    return rest + m_mask.Finish();
}

void AddressRun::Pass(const QString& chunk) {
    if (chunk.isEmpty())
        return;
    m_reason.Feed(chunk);
    // yt-dlp's "[download] FILE has already been downloaded", also across two pieces.
    static const QLatin1String already("has already been downloaded");
    // And "[download] TITLE has already been recorded in the archive", where there is one.
    static const QLatin1String recorded("has already been recorded in the archive");
    const bool archive = !m_setup.request.archive.isEmpty();
    if (!m_alreadyThere || (archive && !m_recorded)) {
        const QString seen = m_tail + chunk;
        m_alreadyThere = m_alreadyThere || seen.contains(already);
        m_recorded = m_recorded || (archive && seen.contains(recorded));
        m_tail = seen.right(recorded.size());
    }
    if (const std::optional<double> percent = m_progress.Feed(chunk)) {
        if (static_cast<int>(*percent) != m_percent) {
            m_percent = static_cast<int>(*percent);
            emit Progress(m_percent);
        }
    }
    emit Output(chunk);
}

DownloadReport AddressRun::ReadReport() {
    if (m_setup.request.reportFile.isEmpty())
        return {};
    DownloadReport report = DownloadReport::Read(m_setup.request.reportFile, m_workingDirectory);
    if (!report.title.isEmpty() && report.title != m_title) {
        m_title = report.title;
        emit Title(m_title);
    }
    return report;
}

void AddressRun::RunEnded() {
    Pass(RestOfOutput());
    m_reportPoll.stop();
    const int code = m_runner->ResultCode();
    const bool interrupted = m_runner->Interrupted();
    if (m_setup.listing)
        EndListing(code, interrupted);
    else
        EndDownload(code, interrupted);
}

void AddressRun::EndDownload(int code, bool interrupted) {
    // Whoever hears of the address's end may read its log: it is whole by then. A disk that takes
    // its time holds up the address's end, not the window.
    m_log.Close(this, [this, code, interrupted] { DownloadEnded(code, interrupted); });
}

void AddressRun::DownloadEnded(int code, bool interrupted) {
    // Read once, for the title and the files.
    const DownloadReport report = ReadReport();
    m_result.interrupted = interrupted;
    m_result.title = m_title;
    // Downloaded means a file: the downloader ended with 0 (also when a stop came after its end)
    // and every file it reported is there. A downloader too old to report gives its word only.
    QString missing;
    if (code == 0 && m_recorded) {
        // Skipped as downloaded before: no file is asked of it.
        m_result.state = DownloadState::AlreadyDownloaded;
        End();
        return;
    }
    if (code == 0 && !m_setup.request.reportFile.isEmpty()) {
        m_result.files = report.files;
        for (const QString& file : report.files) {
            const QFileInfo info(file);
            if (!info.isFile() && missing.isEmpty())
                missing = BatchTexts::FileMissing(file);
            m_result.size += info.size();
        }
        if (report.files.isEmpty())
            missing = BatchTexts::NoFileNamed();
    }
    if (code == 0 && missing.isEmpty()) {
        // A file named without the video's id that was there may be another video's: not counted.
        const QString& named = m_setup.request.outputTemplate;
        m_result.state =
            m_alreadyThere && !named.isEmpty() && !FileNamePattern::NamesTheVideo(named)
                ? DownloadState::AlreadyThere
                : DownloadState::Downloaded;
    } else if (code == 0) {
        m_result.reason = missing;
    } else if (interrupted) {
        m_result.state = DownloadState::Stopped;
        m_result.reason = BatchTexts::Stopped();
    } else if (code == TProcessEx::RunnerFailed) {
        m_result.reason = BatchTexts::CouldNotStart(m_setup.unusable);
    } else {
        m_result.reason = Reason(code);
    }
    End();
}

void AddressRun::EndListing(int code, bool interrupted) {
    m_result.interrupted = m_result.interrupted || interrupted;
    if (m_depth == 0)
        m_listingCode = code;
    else if (code != 0 && !interrupted)
        emit Note(BatchTexts::NotListed(m_nestedAddress));
    // A playlist or channel among the entries is listed in turn, never downloaded whole, each
    // once; the question of a large playlist counts all the videos found.
    for (const PlaylistListing::List& list : m_listed.TakeLists()) {
        if (m_depth >= MaxListDepth) {
            ++m_tooDeep;
        } else if (!m_listedLists.contains(list.address)) {
            m_listedLists.insert(list.address);
            m_nested << Nested{list.address, m_depth + 1};
        }
    }
    if (!m_result.interrupted && m_listingCode == 0 && !m_nested.isEmpty()) {
        const Nested next = m_nested.takeFirst();
        m_depth = next.depth;
        m_nestedAddress = next.address;
        m_listed.Continue();
        DownloadArguments::Request request = m_setup.request;
        request.address = next.address;
        Launch(DownloadArguments::For(request, m_setup.release, true));
        return;
    }
    // Whoever hears of the address's end may read its log: it is whole by then.
    m_log.Close(this, [this] { ListingEnded(); });
}

void AddressRun::ListingEnded() {
    if (m_listed.Unreadable() > 0)
        emit Note(BatchTexts::Unreadable(m_listed.Unreadable()));
    if (m_tooDeep > 0)
        emit Note(BatchTexts::TooDeep(MaxListDepth));
    m_result.title = m_listed.Title();
    if (m_listingCode == 0 && !m_listed.Videos().isEmpty() && !m_result.interrupted) {
        m_result.state = DownloadState::Listed;
        m_result.videos = m_listed.Videos();
    } else if (m_result.interrupted) {
        m_result.state = DownloadState::Stopped;
        m_result.reason = BatchTexts::Stopped();
    } else if (m_listingCode == 0) {
        m_result.reason = BatchTexts::NoVideosListed();
    } else if (m_listingCode == TProcessEx::RunnerFailed) {
        m_result.reason = BatchTexts::CouldNotStart(m_setup.unusable);
    } else {
        m_result.reason = Reason(m_listingCode);
    }
    End();
}

void AddressRun::End() {
    // Kept for a failed run only, for the diagnostic report: a batch of thousands that succeed
    // holds no argument lists.
    if (m_result.state == DownloadState::Failed) {
        m_result.command = m_command;
        m_result.message = m_reason.LastError();
        m_result.cause = FailureReason::CauseOf(m_result.message);
    }
    m_ended = true;
    emit Ended();
}

QString AddressRun::Reason(int code) const {
    // The downloader's own words when it gave any, and what to do about a well-known cause.
    const QString message = m_reason.LastError();
    if (message.isEmpty())
        return BatchTexts::ExitStatus(code);
    const QString hint = FailureReason::Hint(message, m_setup.cookies);
    return hint.isEmpty() ? message : message + QStringLiteral(" \u2014 ") + hint;
}
