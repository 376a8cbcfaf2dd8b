#include "downloadbatch.h"

#include "batchtexts.h"
#include "downloadarguments.h"
#include "playlistaddress.h"
#include "targetfolder.h"
#include "testhooks.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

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
                             const VideoChoices& videos, QObject* parent)
    : QObject(parent)
    , m_plan(std::move(lines), choices().otherSites, videos)
    , m_downloader(std::move(downloader))
    , m_choices(std::move(choices)) {
    m_gate.SetProgram(m_downloader, m_searchPath);
    connect(&m_gate, &DownloaderGate::AskingDownloader, this, &DownloadBatch::AskingDownloader);
    connect(&m_gate, &DownloaderGate::DownloaderAsked, this, &DownloadBatch::DownloaderAsked);
    connect(&m_gate, &DownloaderGate::Ready, this, &DownloadBatch::ScheduleStep);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &DownloadBatch::ScheduleStep);
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &DownloadBatch::ScheduleStep);
}

void DownloadBatch::SetPreviousDownloader(const QString& program, const QString& version,
                                          const QString& current) {
    m_previous = program;
    m_previousVersion = version;
    m_currentVersion = current;
}

int DownloadBatch::WaitMs(int seconds) {
    const int hooked = TestHooks::WaitsMs();
    return hooked >= 0 ? hooked : seconds * 1000;
}

DownloadBatch::~DownloadBatch() = default;

void DownloadBatch::SetSearchPath(const QStringList& folders) {
    m_searchPath = folders;
    m_gate.SetProgram(m_downloader, m_searchPath);
}

void DownloadBatch::SwitchDownloader(const QString& downloader, const QStringList& folders,
                                     const QString& unusable) {
    m_switch = std::make_pair(downloader, folders);
    m_unusable = unusable;
}

void DownloadBatch::SetArchiveFolder(const QString& folder, const QSet<QString>& never) {
    m_archiveFolder = folder;
    m_neverSkipped = never;
}

void DownloadBatch::SetDownloaderRelease(QDate release, const ProgramIdentity& program, bool own) {
    m_gate.SetRelease(release, program, own);
}

QStringList DownloadBatch::Summary() const {
    QStringList summary = m_plan.Summary();
    if (m_cookiesWithheld != CookiePolicy::Sent::NotChosen)
        summary << CookiePolicy::WithheldText(m_cookiesWithheld);
    summary << BatchTexts::LeftOut(m_leftOut);
    summary << Actions();
    if (!m_halted.isEmpty())
        summary << BatchTexts::Halted(m_halted);
    return summary;
}

QStringList DownloadBatch::Actions() const {
    QStringList done;
    if (m_cacheClears > 0)
        done << BatchTexts::CacheClears(m_cacheClears);
    if (m_limitWaits > 0)
        done << BatchTexts::LimitWaits(m_limitWaits, m_limitWaitedSeconds);
    if (m_networkWaitedSeconds > 0)
        done << BatchTexts::NetworkWaited(m_networkWaitedSeconds);
    if (!m_signedInWith.isEmpty())
        done << BatchTexts::SignedIn(m_signedInWith);
    if (m_previousLanded)
        done << BatchTexts::PreviousRan(m_previousVersion, m_currentVersion);
    if (done.isEmpty())
        return {};
    return {BatchTexts::Did(done)};
}

int DownloadBatch::Active() const {
    return static_cast<int>(
        std::count_if(m_runs.begin(), m_runs.end(), [](const auto& slot) { return !slot->ended; }));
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
    // Every download under way: the batch finishes at the last one's RunEnded.
    for (const auto& slot : m_runs) {
        if (!slot->ended && slot->run->Busy())
            slot->run->Stop();
    }
    m_waiting = false; // a line still on show no longer holds the batch up
    m_pause.stop();    // nor does a pause
    EndWait();         // nor a wait for the site or the network
    m_gate.Stop();     // nor a downloader asked for its version
    // An address whose failure the person is asked about is stopped, and offered again.
    if (std::exchange(m_askingSignIn, false))
        SetState(m_heldStart.entry, DownloadState::Stopped, BatchTexts::Stopped());
    // A playlist waiting for the person's answer is put back whole.
    if (std::exchange(m_asking, false))
        SetState(m_listing, DownloadState::Stopped, BatchTexts::Stopped());
    ScheduleStep();
}

void DownloadBatch::Continue() {
    if (!m_waiting)
        return;
    m_waiting = false;
    m_plan.Advance();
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
    SetState(m_listing, DownloadState::NotStarted,
             BatchTexts::NotWanted(static_cast<int>(std::exchange(m_listed, {}).size())));
    PassListing();
    ScheduleStep();
}

void DownloadBatch::ContinueNow() {
    if (!m_wait.isActive())
        return;
    EndWait();
    ScheduleStep();
}

void DownloadBatch::SignIn(const QString& browser) {
    if (!std::exchange(m_askingSignIn, false))
        return;
    if (!browser.isEmpty()) {
        // With the cookies now chosen: the gate asks the downloader first where it must.
        m_signedInWith = browser;
        m_again << m_heldStart;
        ScheduleStep();
        return;
    }
    DownloadEntry& entry = m_plan.Entry(m_heldStart.entry);
    entry.command = m_held.command;
    SetState(m_heldStart.entry, DownloadState::Failed, m_held.reason);
    if (m_heldStart.listing)
        PassListing();
    Tally();
    ScheduleStep();
}

void DownloadBatch::ScheduleStep() {
    // Each step starts from the event loop: the window repaints and takes input between
    // addresses, and a batch of many quick failures never grows the stack.
    if (m_stepScheduled)
        return;
    m_stepScheduled = true;
    QMetaObject::invokeMethod(this, &DownloadBatch::Step, Qt::QueuedConnection);
}

DownloadBatch::Choices DownloadBatch::Current() {
    Choices choices = m_choices();
    choices.mutagen = m_gate.Mutagen();
    // After the site's limit, the rest of the batch goes slower.
    if (m_afterLimit) {
        choices.pauseSeconds = qMax(choices.pauseSeconds, AfterLimitPauseSeconds);
        choices.sleepRequests = qMax(choices.sleepRequests, 1);
    }
    return choices;
}

void DownloadBatch::Step() {
    m_stepScheduled = false;
    // The runs that ended are freed before the next is looked at.
    for (const auto& slot : m_runs) {
        if (slot->ended && m_console == slot.get())
            m_console = nullptr;
    }
    std::erase_if(m_runs, [](const auto& slot) { return slot->ended; });
    if (m_finished || m_waiting || m_wait.isActive() || m_askingSignIn || m_asking)
        return;
    // A question to the downloader before is answered first: the next step takes the switch.
    if (m_switch && !m_gate.Asking()) {
        std::tie(m_downloader, m_searchPath) = *std::exchange(m_switch, std::nullopt);
        m_gate.SetProgram(m_downloader, m_searchPath);
    }
    if (m_stopRequested) {
        if (m_runs.empty())
            Finish();
        return;
    }
    if (std::any_of(m_runs.begin(), m_runs.end(),
                    [](const auto& slot) { return slot->launch.alone; }))
        return;
    const Choices choices = Current();
    const bool full = static_cast<int>(m_runs.size()) >= qMax(1, choices.atOnce);
    // An address that runs again comes first, without a pause of the person's on top.
    if (!m_again.isEmpty()) {
        if (full || (m_again.constFirst().alone && !m_runs.empty()))
            return;
        if (m_gate.Knows(choices))
            DownloadOne(m_again.takeFirst(), choices);
        return;
    }
    // The videos of a playlist being listed come next.
    if (m_listing >= 0)
        return;
    if (m_plan.AtEnd()) {
        if (m_runs.empty())
            Finish();
        return;
    }
    if (full)
        return;
    // The videos of a playlist listed come before the next line.
    m_plan.Reach();
    if (!m_plan.LineAccepted()) {
        m_waiting = true;
        emit InvalidLine(m_plan.Line());
        return;
    }
    if (Pause(choices) || !m_gate.Knows(choices))
        return;
    Launch start;
    start.entry = m_plan.Reached();
    // A playlist's videos are listed first; a video of one is never a playlist itself.
    start.listing = !m_plan.FromQueue() &&
                    PlaylistAddress::ListsVideos(m_plan.Entries().at(start.entry).address);
    // A listing holds the batch where it is until its videos are in; anything else lets the next
    // address be reached.
    if (start.listing)
        m_listing = start.entry;
    else
        m_plan.Advance();
    DownloadOne(start, choices);
}

bool DownloadBatch::Pause(const Choices& choices) {
    if (m_pause.isActive())
        return true;
    // Before each address after the first, once: when the pause is over, the address starts with
    // the choices of that moment.
    if (m_number == 0 || choices.pauseSeconds <= 0 || m_pausedBefore == m_plan.Reached())
        return false;
    m_pausedBefore = m_plan.Reached();
    m_pause.start(WaitMs(choices.pauseSeconds));
    emit Pausing(choices.pauseSeconds);
    return true;
}

void DownloadBatch::DownloadOne(const Launch& start, const Choices& choices) {
    DownloadEntry& entry = m_plan.Entry(start.entry);
    const QString address = entry.address;
    m_atOnce = qMax(1, choices.atOnce);
    m_cookiesSent = m_gate.CookiesFor(choices);
    if (m_cookiesSent == CookiePolicy::Sent::WithheldOld ||
        m_cookiesSent == CookiePolicy::Sent::WithheldUnknown)
        m_cookiesWithheld = m_cookiesSent;
    AddressRun::Setup setup;
    setup.downloader = m_downloader;
    setup.searchPath = m_searchPath;
    setup.request = choices;
    setup.release = m_gate.Release();
    setup.request.address = address;
    setup.request.video = entry.Video();
    setup.request.jsRuntimes = m_jsRuntimes;
    setup.request.cacheDir = m_cacheFolder;
    setup.request.clearCache = start.clearCache;
    // Whole videos of the batch's own choices only: a clip or a format of one video is not that
    // video downloaded, and Download again means it.
    const VideoChoice& video = entry.Video();
    const bool archived = choices.skipDownloaded && !m_archiveFolder.isEmpty() && !start.listing &&
                          !video.HasFormat() && !video.HasClip() &&
                          !m_neverSkipped.contains(address);
    if (archived && !m_archiveMade)
        m_archiveMade = QDir().mkpath(m_archiveFolder);
    if (archived && m_archiveMade)
        setup.request.archive =
            QDir::toNativeSeparators(m_archiveFolder + (choices.kind == QLatin1String("audio")
                                                            ? QStringLiteral("/audio.txt")
                                                            : QStringLiteral("/video.txt")));
    // The speed limit is the batch's: the runs share it.
    setup.request.limitShare = m_atOnce;
    setup.listing = start.listing;
    setup.unusable = m_unusable;
    DownloadArguments::Request& request = setup.request;
    QString problem;
    setup.cookies = m_gate.GiveCookies(
        m_cookiesSent, request, [this] { return ReportFolder(m_reports); }, problem);
    // The downloader reports the title and its files in a file of our own, where it can.
    const QString reports = start.listing ? QString() : ReportFolder(m_reports);
    if (!reports.isEmpty() && DownloadArguments::Reports(setup.release))
        request.reportFile =
            QDir::toNativeSeparators(reports + QStringLiteral("/%1.report").arg(++m_reportsMade));
    auto owned = std::make_unique<Slot>();
    Slot* slot = owned.get();
    slot->launch = start;
    slot->cookies = m_cookiesSent;
    // The run plans its arguments once; the row and the summary say what they left out.
    slot->run = std::make_unique<AddressRun>(std::move(setup));
    AddressRun* run = slot->run.get();
    const QList<DownloadArguments::Option>& leftOut = run->Plan().leftOut;
    // Mostly the same texts for every address: shared, rather than a copy of them each.
    entry.choice = Shared(m_choiceText, BatchTexts::Choice(run->Request(), leftOut));
    for (DownloadArguments::Option option : leftOut) {
        if (!m_leftOut.contains(option))
            m_leftOut << option;
    }
    entry.folder = Shared(
        m_folderText, choices.folder.isEmpty()
                          ? QString()
                          : QDir::toNativeSeparators(QFileInfo(choices.folder).absoluteFilePath()));
    const bool shared = Active() > 0; // the console changes hands
    m_runs.push_back(std::move(owned));
    m_console = slot;
    if (start.listing) {
        emit ListingStarting(address);
    } else {
        if (slot->launch.number == 0)
            slot->launch.number = ++m_number;
        emit DownloadStarting(slot->launch.number, address);
    }
    if (m_stopRequested || !problem.isEmpty()) {
        // Stopped by a handler of the signal, the address is not started; without a copy of the
        // cookies file, it fails with the reason, and the batch goes on.
        slot->ended = true;
        emit DownloadEnded(false);
        if (!problem.isEmpty()) {
            SetState(start.entry, DownloadState::Failed, problem);
            if (start.listing)
                PassListing();
        }
        Tally();
        ScheduleStep();
        return;
    }
    if (shared)
        emit Note(BatchTexts::ConsoleNowShows(address));
    SetState(start.entry, DownloadState::Downloading);
    entry.log = run->OpenLog();
    // The console shows the address started last; every run keeps its whole log.
    connect(run, &AddressRun::Output, this, [this, slot](const QString& text) {
        if (m_console == slot)
            emit Output(text);
    });
    connect(run, &AddressRun::RunFailed, this, [this, slot](const QString& line) {
        if (m_console == slot)
            emit RunFailed(line);
    });
    connect(run, &AddressRun::Note, this, [this, slot](const QString& line) {
        if (m_console == slot)
            emit Note(line);
    });
    connect(run, &AddressRun::Progress, this, [this, slot](int percent) {
        m_plan.Entry(slot->launch.entry).percent = percent;
        if (m_atOnce > 1)
            Tally();
        else
            emit Progress(percent);
        emit EntryChanged(slot->launch.entry);
    });
    connect(run, &AddressRun::Title, this, [this, slot](const QString& title) {
        m_plan.Entry(slot->launch.entry).title = title;
        emit EntryChanged(slot->launch.entry);
    });
    connect(run, &AddressRun::Ended, this, [this, slot] { RunEnded(*slot); });
    run->Start();
    Tally();
    // The next address may start beside it.
    ScheduleStep();
}

void DownloadBatch::RunEnded(Slot& slot) {
    slot.ended = true;
    const AddressRun::Result& result = slot.run->Outcome();
    if (result.interrupted)
        m_stopRequested = true; // stopped by the person, or the application is quitting
    DownloadEntry& entry = m_plan.Entry(slot.launch.entry);
    entry.command = result.command;
    if (slot.launch.previous) {
        if (result.state == DownloadState::Downloaded) {
            // The new yt-dlp broke what the one before did: that one runs the rest.
            m_previousLanded = true;
            emit Note(BatchTexts::PreviousLanded(m_previousVersion));
        } else {
            std::swap(m_downloader, m_previous);
            m_gate.SetProgram(m_downloader, m_searchPath);
        }
    }
    if (result.state != DownloadState::Failed && m_networkWaitedSeconds > 0)
        m_networkBack = true;
    if (ActOn(slot, result)) {
        Tally();
        return;
    }
    if (slot.launch.listing) {
        VideosListed(slot, result);
        return;
    }
    entry.files = result.files;
    entry.size = result.size;
    const bool success = result.state == DownloadState::Downloaded;
    // A file that was there, or a video downloaded before, is no failure, but no download either.
    emit DownloadEnded(success || result.state == DownloadState::AlreadyThere ||
                       result.state == DownloadState::AlreadyDownloaded);
    if (success)
        m_plan.CountDownloaded();
    else if (result.state == DownloadState::AlreadyThere)
        m_plan.CountAlreadyThere();
    else if (result.state == DownloadState::AlreadyDownloaded)
        m_plan.CountAlreadyDownloaded();
    SetState(slot.launch.entry, result.state, result.reason);
    // The console shows another address: this one's failure is not left unsaid.
    if (result.state == DownloadState::Failed && m_console != &slot)
        emit Note(BatchTexts::FailedBeside(entry.address, result.reason));
    Tally();
    ScheduleStep();
}

bool DownloadBatch::ActOn(Slot& slot, const AddressRun::Result& result) {
    using Cause = FailureReason::Cause;
    if (result.state != DownloadState::Failed || m_stopRequested)
        return false;
    DownloadEntry& entry = m_plan.Entry(slot.launch.entry);
    QList<Cause>& acted = m_acted[slot.launch.entry];
    const auto once = [&acted, &result] {
        if (acted.contains(result.cause))
            return false;
        acted << result.cause;
        return true;
    };
    switch (result.cause) {
    case Cause::MediaForbidden:
        // Stale player data, most often: yt-dlp's maintainers advise clearing its cache first,
        // which runs alone, so that no other download is using the cache meanwhile.
        if (m_cacheFolder.isEmpty() || slot.launch.listing || !once())
            return false;
        ++m_cacheClears;
        entry.note = BatchTexts::CacheCleared();
        emit DownloadEnded(false);
        emit Note(BatchTexts::ClearingCache());
        RunAgain(slot, 0, {}, true, true);
        return true;
    case Cause::SignIn:
        if (slot.cookies != CookiePolicy::Sent::NotChosen || m_signInAsked)
            return false;
        m_signInAsked = true;
        m_askingSignIn = true;
        m_held = result;
        m_heldStart = Launch{slot.launch.entry, slot.launch.number, slot.launch.listing};
        emit DownloadEnded(false);
        SetState(slot.launch.entry, DownloadState::Waiting);
        emit SignInWanted(entry.address);
        return true;
    case Cause::RateLimited: {
        if (!once())
            return false;
        emit DownloadEnded(false);
        m_afterLimit = true;
        // Another download limited meanwhile waits out the same wait.
        if (m_wait.isActive()) {
            RunAgain(slot);
            return true;
        }
        const int seconds =
            qMin(LimitWaitSeconds << qMin(m_limitWaits, 8), LongestLimitWaitSeconds);
        ++m_limitWaits;
        m_limitWaitedSeconds += seconds;
        m_waitedFor = &m_limitWaitedSeconds;
        RunAgain(slot, seconds, BatchTexts::LimitWait());
        return true;
    }
    case Cause::NetworkDown:
        emit DownloadEnded(false);
        if (m_networkBack || m_networkWaitedSeconds >= NetworkWaitSeconds) {
            SetState(slot.launch.entry, DownloadState::Failed, result.reason);
            Halt(slot, BatchTexts::NetworkGone(NetworkWaitSeconds / 60));
            return true;
        }
        if (m_wait.isActive()) {
            RunAgain(slot);
            return true;
        }
        m_networkWaitedSeconds += NetworkRetrySeconds;
        m_waitedFor = &m_networkWaitedSeconds;
        RunAgain(slot, NetworkRetrySeconds, BatchTexts::NetworkWait());
        return true;
    case Cause::NoSpace:
    case Cause::NotWritable: {
        // Only when the folder itself takes no more: the message may come from elsewhere.
        const QString why = TargetFolder::Refuses(entry.folder, result.cause);
        if (why.isEmpty())
            return false;
        emit DownloadEnded(false);
        SetState(slot.launch.entry, DownloadState::Failed, result.reason);
        Halt(slot, why);
        return true;
    }
    case Cause::ExtractorBroken:
        if (m_previous.isEmpty() || m_previousLanded || !once())
            return false;
        emit DownloadEnded(false);
        emit Note(BatchTexts::PreviousTrying(m_currentVersion, m_previousVersion));
        // Alone: the downloaders swap for it, and back unless it lands.
        std::swap(m_downloader, m_previous);
        m_gate.SetProgram(m_downloader, m_searchPath);
        RunAgain(slot, 0, {}, true);
        m_again.last().previous = true;
        return true;
    case Cause::Other:
        break;
    }
    return false;
}

void DownloadBatch::RunAgain(const Slot& slot, int waitSeconds, const QString& why, bool alone,
                             bool clearCache) {
    m_again << Launch{slot.launch.entry, slot.launch.number, slot.launch.listing, alone, false,
                      clearCache};
    SetState(slot.launch.entry, DownloadState::Waiting);
    if (waitSeconds <= 0) {
        ScheduleStep();
        return;
    }
    m_waitSeconds = waitSeconds;
    m_wait.start(WaitMs(waitSeconds));
    emit Waiting(waitSeconds, why);
}

void DownloadBatch::EndWait() {
    // Only the time waited counts.
    if (m_wait.isActive() && m_waitedFor)
        *m_waitedFor -= qint64{m_waitSeconds} * m_wait.remainingTime() / qMax(1, m_wait.interval());
    m_wait.stop();
}

void DownloadBatch::Halt(const Slot& slot, const QString& why) {
    m_halted = why;
    emit Halting(why, m_plan.Entry(slot.launch.entry).address);
    // The addresses after it are not started, and those under way beside it would fail alike:
    // they are stopped, and offered again with the rest.
    m_stopRequested = true;
    for (const auto& other : m_runs) {
        if (!other->ended && other->run->Busy())
            other->run->Stop();
    }
    if (slot.launch.listing)
        PassListing();
    ScheduleStep();
}

void DownloadBatch::VideosListed(const Slot& slot, const AddressRun::Result& result) {
    const bool listed = result.state == DownloadState::Listed;
    emit DownloadEnded(listed);
    if (listed && !m_stopRequested) {
        DownloadEntry& playlist = m_plan.Entry(slot.launch.entry);
        playlist.title = result.title.isEmpty() ? playlist.address : result.title;
        emit EntryChanged(slot.launch.entry);
        m_listed = result.videos;
        if (m_listed.size() > LargePlaylist) {
            m_asking = true;
            emit LargePlaylistListed(playlist.title, static_cast<int>(m_listed.size()));
            return;
        }
        Expand();
        return;
    }
    if (m_stopRequested)
        SetState(slot.launch.entry, DownloadState::Stopped, BatchTexts::Stopped());
    else
        SetState(slot.launch.entry, DownloadState::Failed, result.reason);
    PassListing();
    Tally();
    ScheduleStep();
}

void DownloadBatch::Expand() {
    const QList<PlaylistListing::Video> videos = std::exchange(m_listed, {});
    const int count = static_cast<int>(videos.size());
    const int playlist = std::exchange(m_listing, -1);
    // Runs under way are of earlier entries, which do not move.
    const int first = m_plan.Expand(playlist, videos);
    emit EntriesInserted(first, count);
    m_plan.Entry(playlist).videos = count;
    SetState(playlist, DownloadState::Listed);
    emit Listed(m_plan.Entries().at(playlist).title, count);
    Tally();
    ScheduleStep();
}

void DownloadBatch::PassListing() {
    if (std::exchange(m_listing, -1) >= 0)
        m_plan.Advance();
}

void DownloadBatch::SetState(int entry, DownloadState state, const QString& reason) {
    DownloadEntry& changed = m_plan.Entry(entry);
    const auto ended = [](DownloadState s) {
        return s == DownloadState::Downloaded || s == DownloadState::AlreadyThere ||
               s == DownloadState::AlreadyDownloaded || s == DownloadState::Failed ||
               s == DownloadState::Stopped || s == DownloadState::NotStarted;
    };
    if (ended(state) && !ended(changed.state))
        ++m_done;
    changed.state = state;
    changed.reason = reason;
    emit EntryChanged(entry);
}

void DownloadBatch::Tally() {
    if (m_atOnce <= 1 || m_finished)
        return;
    const int total = m_plan.Total();
    qint64 percents = qint64{m_done} * 100;
    for (const auto& slot : m_runs) {
        if (!slot->ended && !slot->launch.listing)
            percents += m_plan.Entries().at(slot->launch.entry).percent;
    }
    emit Tallied(Active(), m_done);
    if (total > 0)
        emit Progress(static_cast<int>(qMin<qint64>(100, percents / total)));
}

void DownloadBatch::Finish() {
    // Addresses never reached after a stop (lines, and videos of a playlist) are listed too, so
    // that the summary accounts for every valid address of the batch.
    for (int entry = 0; entry < m_plan.Entries().size(); ++entry) {
        if (m_plan.Entries().at(entry).state == DownloadState::Waiting)
            SetState(entry, DownloadState::NotStarted, BatchTexts::NotStarted());
    }
    m_plan.ClearQueue();
    m_again.clear();
    m_finished = true;
    m_wait.stop();
    // The copies of the person's cookies last no longer than the batch.
    m_gate.RemoveCookieCopies();
    emit Finished();
}
