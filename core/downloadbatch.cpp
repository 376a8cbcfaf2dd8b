#include "downloadbatch.h"

#include "addresscheck.h"
#include "cookiesfile.h"
#include "downloadercheck.h"
#include "downloadreport.h"
#include "errorline.h"
#include "playlistaddress.h"
#include "qualitycatalogue.h"
#include "subtitlechoice.h"
#include "tprocessex.h"

#include <QDir>
#include <QFileInfo>

namespace {

// How often the report is read for the title while a download runs.
constexpr int ReportPollMs = 500;

// The batch's private folder, in the first place where it can be given to the downloader as a
// template.
QString ReportFolder(PrivateFolder& folder) {
    return folder.Path(
        [](const QString& path) { return !DownloadArguments::AsTemplate(path).isEmpty(); });
}

// `text`, as the copy kept in `last` when it is the same.
const QString& Shared(QString& last, const QString& text) {
    if (text != last)
        last = text;
    return last;
}

} // namespace

DownloadBatch::DownloadBatch(QStringList lines, QString downloader, ChoicesSource choices,
                             QObject* parent)
    : QObject(parent)
    , m_lines(std::move(lines))
    , m_downloader(std::move(downloader))
    , m_choices(std::move(choices))
    , m_otherSites(m_choices().otherSites) {
    for (const QString& line : m_lines) {
        if (line.isEmpty()) {
            m_entryOfLine << -1;
            continue;
        }
        DownloadEntry entry;
        entry.address = line;
        if (AddressCheck::Accepts(line, m_otherSites))
            ++m_total;
        else
            entry.state = DownloadState::Incorrect;
        m_entryOfLine << static_cast<int>(m_entries.size());
        m_entries << entry;
    }
    m_reportPoll.setInterval(ReportPollMs);
    connect(&m_reportPoll, &QTimer::timeout, this, &DownloadBatch::ReadReport);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &DownloadBatch::ScheduleStep);
}

DownloadBatch::~DownloadBatch() {
    RemoveCookieCopies();
}

void DownloadBatch::RemoveCookieCopies() {
    for (const QString& copy : std::as_const(m_cookieCopies))
        QFile::remove(copy);
    m_cookieCopies.clear();
}

void DownloadBatch::SwitchDownloader(const QString& downloader, const QStringList& folders,
                                     const QString& unusable) {
    m_switch = std::make_pair(downloader, folders);
    m_unusable = unusable;
}

void DownloadBatch::SetDownloaderRelease(QDate release, const ProgramIdentity& program, bool own) {
    m_release = release;
    m_releaseOf = release.isValid() ? program : ProgramIdentity();
    m_releaseOwn = own && m_releaseOf.IsValid();
}

bool DownloadBatch::ReleaseVouched(const ProgramIdentity& program) const {
    // Quorvane's own copy is the file it recorded; any other program may be a launcher, which
    // only a question of this batch's own finds out about.
    return m_releaseOf.IsValid() && program == m_releaseOf && (m_releaseOwn || program == m_asked);
}

QString DownloadBatch::ChoiceText(const DownloadArguments::Request& request, QDate release) {
    const bool audio = request.kind == QLatin1String("audio");
    QStringList parts{audio ? tr("Audio") : tr("Video")};
    const qsizetype option =
        QualityCatalogue::Find(request.kind, request.format + QLatin1Char('-') + request.level);
    if (option >= 0)
        parts << QualityCatalogue::All().at(option).Label();
    const QList<DownloadArguments::Option> leftOut = DownloadArguments::LeftOut(request, release);
    const auto given = [&](DownloadArguments::Option option) { return !leftOut.contains(option); };
    if (!audio && !request.subtitles.isEmpty() && given(DownloadArguments::Option::Subtitles)) {
        const QString language = SubtitleChoice::Shown(request.subtitles);
        const bool automatic =
            request.automaticSubtitles && given(DownloadArguments::Option::AutomaticSubtitles);
        if (language.isEmpty())
            parts << tr("subtitles in every language");
        else if (automatic)
            parts << tr("subtitles %1, automatic ones too").arg(language);
        else
            parts << tr("subtitles %1").arg(language);
    }
    if (request.tags && given(DownloadArguments::Option::Tags))
        parts << (given(DownloadArguments::Option::OpusCover) ? tr("title and cover")
                                                              : tr("title, no cover"));
    return parts.join(QStringLiteral(", "));
}

QStringList DownloadBatch::LeftOutText(const QList<DownloadArguments::Option>& options) {
    QStringList lines;
    QStringList names;
    for (DownloadArguments::Option option : options) {
        switch (option) {
        case DownloadArguments::Option::Subtitles:
            names << tr("Options > Subtitles");
            break;
        case DownloadArguments::Option::AutomaticSubtitles:
            names << tr("Subtitles > Also automatic ones");
            break;
        case DownloadArguments::Option::Tags:
            names << tr("Options > Title, artist and cover in the file");
            break;
        case DownloadArguments::Option::OpusCover:
            lines << tr("Opus files got their title and artist but no cover: the downloader's "
                        "Python lacks mutagen. Install python3-mutagen.");
            break;
        }
    }
    if (!names.isEmpty())
        lines.prepend(tr("Left out, as this yt-dlp is too old for it: %1. About > Update "
                         "downloader brings a current one.")
                          .arg(names.join(QStringLiteral("; "))));
    return lines;
}

QStringList DownloadBatch::Summary() const {
    QStringList summary{tr("Done: %1 of %2 downloaded").arg(m_downloaded).arg(m_total)};
    for (const DownloadEntry& entry : m_entries) {
        switch (entry.state) {
        case DownloadState::Downloaded:
            for (const QString& file : entry.files)
                summary << entry.address + QLatin1String(": ") + file;
            break;
        case DownloadState::Failed:
        case DownloadState::Stopped:
        case DownloadState::NotStarted:
            summary << entry.address + QLatin1String(": ") + entry.reason;
            break;
        default:
            break;
        }
    }
    if (m_cookiesWithheld != CookiePolicy::Sent::NotChosen)
        summary << CookiePolicy::WithheldText(m_cookiesWithheld);
    summary << LeftOutText(m_leftOut);
    return summary;
}

QStringList DownloadBatch::NotDownloaded() const {
    QStringList addresses;
    for (const DownloadEntry& entry : m_entries) {
        if (entry.state == DownloadState::Failed || entry.state == DownloadState::Stopped ||
            entry.state == DownloadState::NotStarted)
            addresses << entry.address;
    }
    return addresses;
}

void DownloadBatch::Start() {
    if (m_started)
        return;
    m_started = true;
    ScheduleStep();
}

void DownloadBatch::Stop() {
    if (!Running() || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_runner && m_runner->RunUnderWay()) {
        m_runner->Stop(); // the batch finishes at its RunEnded
        return;
    }
    m_waiting = false;      // a line still on show no longer holds the batch up
    m_pause.stop();         // nor does a pause
    m_versionCheck.reset(); // nor a downloader asked for its version
    // A playlist waiting for the person's answer is put back whole.
    if (std::exchange(m_asking, false))
        SetState(DownloadState::Stopped, tr("stopped"));
    ScheduleStep();
}

void DownloadBatch::Continue() {
    if (!m_waiting)
        return;
    m_waiting = false;
    ++m_index;
    ScheduleStep();
}

void DownloadBatch::DownloadAll(bool all) {
    if (!m_asking)
        return;
    m_asking = false;
    if (all) {
        Expand();
        return;
    }
    SetState(DownloadState::NotStarted, tr("not started: its %Ln videos were not wanted", nullptr,
                                           static_cast<int>(m_listed.Videos().size())));
    Advance();
    ScheduleStep();
}

int DownloadBatch::Reached() const {
    return m_fromQueue ? m_queue.constFirst() : m_entryOfLine.at(m_index);
}

void DownloadBatch::Advance() {
    if (m_fromQueue)
        m_queue.removeFirst();
    else
        ++m_index;
    m_fromQueue = false;
}

void DownloadBatch::ScheduleStep() {
    // Each step starts from the event loop: the window repaints and takes input between
    // addresses, and a batch of many quick failures never grows the stack.
    if (m_stepScheduled)
        return;
    m_stepScheduled = true;
    QMetaObject::invokeMethod(this, &DownloadBatch::Step, Qt::QueuedConnection);
}

void DownloadBatch::Step() {
    m_stepScheduled = false;
    m_runner.reset(); // the runner of the address before: freed before the next is looked at
    if (m_finished || m_waiting)
        return;
    // A question to the downloader before is answered first: the next step takes the switch.
    if (m_switch && !m_versionCheck)
        std::tie(m_downloader, m_searchPath) = *std::exchange(m_switch, std::nullopt);
    if (m_stopRequested || (m_queue.isEmpty() && m_index >= m_lines.size())) {
        Finish();
        return;
    }
    // The videos of a playlist listed come before the next line.
    m_fromQueue = !m_queue.isEmpty();
    if (!m_fromQueue && !AddressCheck::Accepts(m_lines.at(m_index), m_otherSites)) {
        m_waiting = true;
        emit InvalidLine(m_lines.at(m_index));
        return;
    }
    const QString address = m_entries.at(Reached()).address;
    Choices choices = m_choices();
    choices.mutagen = m_mutagen;
    if (!Pause(choices) && KnowsDownloader(choices))
        DownloadOne(address, choices);
}

CookiePolicy::Sent DownloadBatch::CookiesFor(const Choices& choices) const {
    if (choices.cookiesFromBrowser.isEmpty() && choices.cookiesFile.isEmpty())
        return CookiePolicy::Sent::NotChosen;
    // The very program about to run must have told its version: another one put in its place
    // since (a link changed, a file replaced, Quorvane's own copy gone) has not.
    if (!m_release.isValid() || !ReleaseVouched(ProgramIdentity::Of(m_downloader)))
        return CookiePolicy::Sent::WithheldUnknown;
    return CookiePolicy::Keeps(m_release) ? CookiePolicy::Sent::Given
                                          : CookiePolicy::Sent::WithheldOld;
}

bool DownloadBatch::KnowsDownloader(const Choices& choices) {
    if (m_versionCheck)
        return false; // still asking
    const bool cookies = !choices.cookiesFromBrowser.isEmpty() || !choices.cookiesFile.isEmpty();
    const bool mutagen = DownloadArguments::NeedsMutagen(choices);
    // Only cookies and covers need to know which downloader runs.
    if (!cookies && !mutagen)
        return true;
    const ProgramIdentity program = ProgramIdentity::Of(m_downloader);
    // A downloader that is not there fails the address with the reason; one asked once in this
    // batch is not asked again.
    if (!program.IsValid())
        return true;
    if (cookies && !ReleaseVouched(program) && program != m_asked) {
        m_asked = program;
        Ask(&DownloadBatch::DownloaderAnswered);
        emit AskingDownloader();
        if (m_versionCheck) // not stopped by a handler of the signal
            m_versionCheck->Start();
        return false;
    }
    // Whether its Python has mutagen: a second's question, so that an opus file without its
    // cover is said once rather than every such address failing at its end.
    if (mutagen && program != m_librariesOf) {
        m_librariesOf = program;
        Ask(&DownloadBatch::LibrariesAnswered)->AskLibraries();
        m_versionCheck->Start();
        return false;
    }
    return true;
}

DownloaderCheck* DownloadBatch::Ask(void (DownloadBatch::*answered)()) {
    m_versionCheck = std::make_unique<DownloaderCheck>(m_downloader);
    m_versionCheck->SetSearchPath(m_searchPath);
    connect(m_versionCheck.get(), &DownloaderCheck::Finished, this, answered);
    return m_versionCheck.get();
}

void DownloadBatch::LibrariesAnswered() {
    DownloaderCheck* check = m_versionCheck.release(); // still emitting its signal
    check->deleteLater();
    // Only a downloader known to lack it is spared the cover.
    m_mutagen = !check->LibrariesKnown() || check->Libraries().contains(QLatin1String("mutagen"));
    ScheduleStep();
}

void DownloadBatch::DownloaderAnswered() {
    // It is still emitting the signal that brought us here.
    DownloaderCheck* check = m_versionCheck.release();
    check->deleteLater();
    // What it answered counts for the other options too: it is the program that runs now.
    m_release = check->Release();
    m_releaseOf = m_release.isValid() ? m_asked : ProgramIdentity();
    m_releaseOwn = false;
    emit DownloaderAsked(*check);
    ScheduleStep();
}

bool DownloadBatch::Pause(const Choices& choices) {
    if (m_pause.isActive())
        return true;
    // Before each address after the first, once: when the pause is over, the address starts with
    // the choices of that moment.
    if (m_number == 0 || choices.pauseSeconds <= 0 || m_pausedBefore == Reached())
        return false;
    m_pausedBefore = Reached();
    m_pause.start(std::chrono::seconds(choices.pauseSeconds));
    emit Pausing(choices.pauseSeconds);
    return true;
}

void DownloadBatch::DownloadOne(const QString& address, const Choices& choices) {
    m_entry = Reached();
    // A playlist's videos are listed first; a video of one is never a playlist itself.
    m_listing = !m_fromQueue && PlaylistAddress::ListsVideos(address);
    if (m_listing)
        m_listedLists.insert(address);
    DownloadEntry& entry = m_entries[m_entry];
    // Mostly the same texts for every address: shared, rather than a copy of them each.
    entry.choice = Shared(m_choiceText, ChoiceText(choices, m_release));
    for (DownloadArguments::Option option : DownloadArguments::LeftOut(choices, m_release)) {
        if (!m_leftOut.contains(option))
            m_leftOut << option;
    }
    entry.folder = Shared(
        m_folderText, choices.folder.isEmpty()
                          ? QString()
                          : QDir::toNativeSeparators(QFileInfo(choices.folder).absoluteFilePath()));
    m_cookiesSent = CookiesFor(choices);
    if (m_cookiesSent == CookiePolicy::Sent::WithheldOld ||
        m_cookiesSent == CookiePolicy::Sent::WithheldUnknown)
        m_cookiesWithheld = m_cookiesSent;
    if (m_listing)
        emit ListingStarting(address);
    else
        emit DownloadStarting(++m_number, address);
    if (m_stopRequested) {
        // Stopped by a handler of the signal: the address is not started.
        emit DownloadEnded(false);
        ScheduleStep();
        return;
    }
    m_listed.Reset();
    m_log.Open(address);
    entry.log = m_log.Path();
    Launch(address, choices);
}

void DownloadBatch::Launch(const QString& address, const Choices& choices) {
    DownloadArguments::Request request = choices;
    request.address = address;
    request.jsRuntimes = m_jsRuntimes;
    m_cookies = FailureReason::Cookies::None;
    m_arguments.clear();
    if (m_cookiesSent != CookiePolicy::Sent::Given) {
        request.cookiesFromBrowser.clear();
        request.cookiesFile.clear();
    } else {
        if (!request.cookiesFromBrowser.isEmpty()) {
            m_cookies = FailureReason::Cookies::Browser;
        } else if (!request.cookiesFile.isEmpty()) {
            m_cookies = FailureReason::Cookies::File;
            QString problem;
            request.cookiesFile = PrivateCookies(request.cookiesFile, problem);
            if (request.cookiesFile.isEmpty()) {
                // The address fails with the reason; the batch goes on.
                EndNesting();
                m_log.Close();
                emit DownloadEnded(false);
                SetState(DownloadState::Failed, problem);
                Advance();
                ScheduleStep();
                return;
            }
        }
    }
    SetState(DownloadState::Downloading);
    m_runner = std::make_unique<TProcessEx>();
    m_runner->setExecutable(m_downloader);
    // The downloader reports the title and its files in a file of our own, where it can.
    m_report.clear();
    const QString reports = m_listing ? QString() : ReportFolder(m_reports);
    if (!reports.isEmpty() && DownloadArguments::Reports(m_release)) {
        m_report = QDir::toNativeSeparators(reports + QStringLiteral("/%1.report").arg(m_number));
        QFile::remove(m_report);
        request.reportFile = m_report;
    }
    m_arguments = m_listing ? DownloadArguments::Listing(request, m_release)
                            : DownloadArguments::Build(request, m_release);
    m_runner->setParameters(m_arguments);
    m_runner->setSearchPath(m_searchPath);
    // A folder the downloader would expand is its working directory: made again when it was
    // removed since it was chosen, as the downloader makes the folder of its output path.
    m_workingDirectory = DownloadArguments::WorkingDirectory(choices.folder);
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
    connect(m_runner.get(), &TProcessEx::RunEnded, this, &DownloadBatch::RunEnded);
    m_reportPoll.start();
    m_runner->Launch();
}

QString DownloadBatch::PrivateCookies(const QString& file, QString& problem) {
    // One copy per batch: the downloader writes the cookies it was sent back into its copy, and
    // the next address goes on from there; the person's file stays as it was.
    if (const auto copy = m_cookieCopies.constFind(file); copy != m_cookieCopies.cend())
        return *copy;
    const CookiesFile cookies = CookiesFile::Check(file);
    if (!cookies.Usable()) {
        problem = cookies.Message();
        return {};
    }
    const QString folder = ReportFolder(m_reports);
    const QString copy = QDir::toNativeSeparators(
        folder + QStringLiteral("/cookies-%1.txt").arg(m_cookieCopies.size() + 1));
    if (folder.isEmpty() || !cookies.WritePrivateCopy(copy)) {
        problem = tr("a private copy of the cookies file could not be made in %1")
                      .arg(QDir::toNativeSeparators(folder));
        return {};
    }
    m_cookieCopies.insert(file, copy);
    return copy;
}

void DownloadBatch::Read(const QString& chunk) {
    // The log has the output as it was read (SetOnBytes); of the text, only the runner's own first
    // line, the command.
    if (!std::exchange(m_commandLogged, true))
        m_log.Write(chunk);
    // A listing's own lines are read as the downloader wrote them; only what may be shown is
    // masked, so that a title that looks like a cookie line loses no entry.
    Pass(m_mask.Feed(Unlisted(chunk)));
}

QString DownloadBatch::Unlisted(const QString& output, bool end) {
    if (!m_listing)
        return output;
    const QString others = m_listed.Feed(output);
    return end ? others + m_listed.Finish() : others;
}

QString DownloadBatch::RestOfOutput() {
    const QString rest = m_mask.Feed(Unlisted({}, true));
    return rest + m_mask.Finish();
}

void DownloadBatch::Pass(const QString& chunk) {
    if (chunk.isEmpty())
        return;
    m_reason.Feed(chunk);
    if (const std::optional<double> percent = m_progress.Feed(chunk)) {
        DownloadEntry& entry = m_entries[m_entry];
        if (static_cast<int>(*percent) != entry.percent) {
            entry.percent = static_cast<int>(*percent);
            emit Progress(entry.percent);
            emit EntryChanged(m_entry);
        }
    }
    emit Output(chunk);
}

DownloadReport DownloadBatch::ReadReport() {
    if (m_report.isEmpty() || m_entry < 0)
        return {};
    DownloadReport report = DownloadReport::Read(m_report, m_workingDirectory);
    DownloadEntry& entry = m_entries[m_entry];
    if (!report.title.isEmpty() && report.title != entry.title) {
        entry.title = report.title;
        emit EntryChanged(m_entry);
    }
    return report;
}

void DownloadBatch::RunEnded() {
    Pass(RestOfOutput());
    m_reportPoll.stop();
    const TProcessEx& runner = *m_runner;
    if (m_listing) {
        EndListing(runner.ResultCode(), runner.Interrupted());
        return;
    }
    // Whoever hears of the address's end may read its log: it is whole by then.
    m_log.Close();
    // Read once, for the title and the files.
    const DownloadReport report = ReadReport();
    Account(runner.ResultCode(), runner.Interrupted(), report);
    Advance();
    ScheduleStep();
}

void DownloadBatch::EndListing(int code, bool interrupted) {
    if (interrupted)
        m_stopRequested = true;
    if (m_depth == 0)
        m_listingCode = code;
    else if (code != 0 && !m_stopRequested)
        emit Note(tr("%1 could not be listed; its videos are left out.").arg(m_nestedAddress));
    // A playlist or channel among the entries is listed in turn, never downloaded whole, each
    // once; the question of a large playlist counts all the videos found.
    for (const PlaylistListing::List& list : m_listed.TakeLists()) {
        if (m_depth >= MaxListDepth)
            ++m_tooDeep;
        else if (!m_listedLists.contains(list.address)) {
            m_listedLists.insert(list.address);
            m_nested << Nested{list.address, m_depth + 1};
        }
    }
    if (!m_stopRequested && m_listingCode == 0 && !m_nested.isEmpty()) {
        const Nested next = m_nested.takeFirst();
        m_depth = next.depth;
        m_nestedAddress = next.address;
        m_listed.Continue();
        Choices choices = m_choices();
        choices.mutagen = m_mutagen;
        Launch(next.address, choices);
        return;
    }
    code = m_listingCode;
    EndNesting();
    // Whoever hears of the address's end may read its log: it is whole by then.
    m_log.Close();
    if (m_listed.Unreadable() > 0)
        emit Note(tr("%1 of the listing's entries could not be read.").arg(m_listed.Unreadable()));
    if (std::exchange(m_tooDeep, 0) > 0)
        emit Note(tr("Playlists nested more than %1 deep are left out.").arg(MaxListDepth));
    const qsizetype videos = m_listed.Videos().size();
    const bool listed = code == 0 && videos > 0;
    emit DownloadEnded(listed);
    if (listed && !m_stopRequested) {
        DownloadEntry& playlist = m_entries[m_entry];
        playlist.title = m_listed.Title().isEmpty() ? playlist.address : m_listed.Title();
        emit EntryChanged(m_entry);
        if (videos > LargePlaylist) {
            m_asking = true;
            emit LargePlaylistListed(playlist.title, static_cast<int>(videos));
            return;
        }
        Expand();
        return;
    }
    if (m_stopRequested)
        SetState(DownloadState::Stopped, tr("stopped"));
    else if (code == 0)
        SetState(DownloadState::Failed, tr("the downloader listed no videos"));
    else if (code == TProcessEx::RunnerFailed)
        SetState(DownloadState::Failed, StartFailure());
    else
        SetState(DownloadState::Failed, Reason(code));
    Advance();
    ScheduleStep();
}

void DownloadBatch::EndNesting() {
    m_nested.clear();
    m_listedLists.clear();
    m_depth = 0;
}

void DownloadBatch::Expand() {
    const QList<PlaylistListing::Video>& videos = m_listed.Videos();
    const int count = static_cast<int>(videos.size());
    const int first = m_entry + 1;
    for (int i = 0; i < count; ++i) {
        DownloadEntry entry;
        entry.address = videos.at(i).address;
        entry.title = videos.at(i).title;
        m_entries.insert(first + i, entry);
    }
    // The entries after the playlist moved down.
    for (int& entry : m_entryOfLine) {
        if (entry >= first)
            entry += count;
    }
    Advance();
    // Listed from a line, so no other videos wait.
    for (int i = 0; i < count; ++i)
        m_queue << first + i;
    m_total += count - 1;
    emit EntriesInserted(first, count);
    m_entries[m_entry].videos = count;
    SetState(DownloadState::Listed);
    emit Listed(m_entries.at(m_entry).title, count);
    ScheduleStep();
}

void DownloadBatch::Account(int code, bool interrupted, const DownloadReport& report) {
    if (interrupted)
        m_stopRequested = true; // stopped by the person, or the application is quitting
    DownloadEntry& entry = m_entries[m_entry];
    // Downloaded means a file: the downloader ended with 0 (also when a stop came after its end)
    // and every file it reported is there. A downloader too old to report gives its word only.
    QString missing;
    if (code == 0 && !m_report.isEmpty()) {
        entry.files = report.files;
        entry.size = 0;
        for (const QString& file : entry.files) {
            const QFileInfo info(file);
            if (!info.isFile() && missing.isEmpty())
                missing =
                    tr("the downloader ended without an error, but %1 is not there").arg(file);
            entry.size += info.size();
        }
        if (entry.files.isEmpty())
            missing = tr("the downloader ended without an error, but named no file it made");
    }
    const bool success = code == 0 && missing.isEmpty();
    emit DownloadEnded(success);
    if (success) {
        ++m_downloaded;
        SetState(DownloadState::Downloaded);
    } else if (code == 0) {
        SetState(DownloadState::Failed, missing);
    } else if (interrupted) {
        SetState(DownloadState::Stopped, tr("stopped"));
    } else if (code == TProcessEx::RunnerFailed) {
        SetState(DownloadState::Failed, StartFailure());
    } else {
        SetState(DownloadState::Failed, Reason(code));
    }
}

void DownloadBatch::SetState(DownloadState state, const QString& reason) {
    DownloadEntry& entry = m_entries[m_entry];
    entry.state = state;
    entry.reason = reason;
    // Kept for a failed address only, for the diagnostic report: a batch of thousands that
    // succeed holds no argument lists.
    if (state == DownloadState::Failed && !m_arguments.isEmpty())
        entry.command = QStringList{m_downloader} + m_arguments;
    emit EntryChanged(m_entry);
}

QString DownloadBatch::StartFailure() const {
    if (m_unusable.isEmpty())
        return tr("could not start");
    return tr("could not start: %1").arg(m_unusable);
}

QString DownloadBatch::Reason(int code) const {
    // The downloader's own words when it gave any, and what to do about a well-known cause.
    const QString message = m_reason.LastError();
    if (message.isEmpty())
        return tr("exit status %1").arg(code);
    const QString hint = FailureReason::Hint(message, m_cookies);
    return hint.isEmpty() ? message : message + QStringLiteral(" \u2014 ") + hint;
}

void DownloadBatch::Finish() {
    // Addresses never reached after a stop (lines, and videos of a playlist) are listed too, so
    // that the summary accounts for every valid address of the batch.
    for (m_entry = 0; m_entry < m_entries.size(); ++m_entry) {
        if (m_entries.at(m_entry).state == DownloadState::Waiting)
            SetState(DownloadState::NotStarted, tr("not started"));
    }
    m_queue.clear();
    m_entry = -1;
    m_finished = true;
    // The copies of the person's cookies last no longer than the batch.
    RemoveCookieCopies();
    emit Finished();
}
