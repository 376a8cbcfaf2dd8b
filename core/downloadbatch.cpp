#include "downloadbatch.h"

#include "batchtexts.h"
#include "downloadarguments.h"
#include "playlistaddress.h"
#include "targetfolder.h"
#include "testhooks.h"

#include <QDir>
#include <QFileInfo>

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
    if (m_run && m_run->Busy()) {
        m_run->Stop(); // the batch finishes at its RunEnded
        return;
    }
    m_waiting = false; // a line still on show no longer holds the batch up
    m_pause.stop();    // nor does a pause
    EndWait();         // nor a wait for the site or the network
    m_gate.Stop();     // nor a downloader asked for its version
    // An address whose failure the person is asked about is stopped, and offered again.
    if (std::exchange(m_askingSignIn, false))
        SetState(DownloadState::Stopped, BatchTexts::Stopped());
    // A playlist waiting for the person's answer is put back whole.
    if (std::exchange(m_asking, false))
        SetState(DownloadState::Stopped, BatchTexts::Stopped());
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
    SetState(DownloadState::NotStarted,
             BatchTexts::NotWanted(static_cast<int>(std::exchange(m_listed, {}).size())));
    m_plan.Advance();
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
        RunAgain();
        return;
    }
    DownloadEntry& entry = m_plan.Entry(m_entry);
    entry.command = m_held.command;
    SetState(DownloadState::Failed, m_held.reason);
    m_plan.Advance();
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

void DownloadBatch::Step() {
    m_stepScheduled = false;
    m_run.reset(); // the run of the address before: freed before the next is looked at
    if (m_finished || m_waiting || m_wait.isActive() || m_askingSignIn)
        return;
    // A question to the downloader before is answered first: the next step takes the switch.
    if (m_switch && !m_gate.Asking()) {
        std::tie(m_downloader, m_searchPath) = *std::exchange(m_switch, std::nullopt);
        m_gate.SetProgram(m_downloader, m_searchPath);
    }
    if (m_stopRequested || m_plan.AtEnd()) {
        Finish();
        return;
    }
    // The videos of a playlist listed come before the next line.
    m_plan.Reach();
    if (!m_plan.LineAccepted()) {
        m_waiting = true;
        emit InvalidLine(m_plan.Line());
        return;
    }
    const QString address = m_plan.Entries().at(m_plan.Reached()).address;
    Choices choices = m_choices();
    choices.mutagen = m_gate.Mutagen();
    // After the site's limit, the rest of the batch goes slower.
    if (m_afterLimit) {
        choices.pauseSeconds = qMax(choices.pauseSeconds, AfterLimitPauseSeconds);
        choices.sleepRequests = qMax(choices.sleepRequests, 1);
    }
    if (!Pause(choices) && m_gate.Knows(choices))
        DownloadOne(address, choices);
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

void DownloadBatch::DownloadOne(const QString& address, const Choices& choices) {
    m_entry = m_plan.Reached();
    // An address run again keeps its number.
    const bool again = std::exchange(m_retry, -1) == m_entry;
    DownloadEntry& entry = m_plan.Entry(m_entry);
    // A playlist's videos are listed first; a video of one is never a playlist itself.
    const bool listing = !m_plan.FromQueue() && PlaylistAddress::ListsVideos(address);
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
    setup.request.clearCache = std::exchange(m_clearCache, false);
    setup.listing = listing;
    setup.unusable = m_unusable;
    DownloadArguments::Request& request = setup.request;
    QString problem;
    setup.cookies = m_gate.GiveCookies(
        m_cookiesSent, request, [this] { return ReportFolder(m_reports); }, problem);
    // The downloader reports the title and its files in a file of our own, where it can.
    const QString reports = listing ? QString() : ReportFolder(m_reports);
    if (!reports.isEmpty() && DownloadArguments::Reports(setup.release))
        request.reportFile =
            QDir::toNativeSeparators(reports + QStringLiteral("/%1.report").arg(m_number + 1));
    // The run plans its arguments once; the row and the summary say what they left out.
    m_run = std::make_unique<AddressRun>(std::move(setup));
    AddressRun* run = m_run.get();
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
    if (listing)
        emit ListingStarting(address);
    else
        emit DownloadStarting(again ? m_number : ++m_number, address);
    if (m_stopRequested || !problem.isEmpty()) {
        // Stopped by a handler of the signal, the address is not started; without a copy of the
        // cookies file, it fails with the reason, and the batch goes on.
        m_run.reset();
        emit DownloadEnded(false);
        if (!problem.isEmpty()) {
            SetState(DownloadState::Failed, problem);
            m_plan.Advance();
        }
        ScheduleStep();
        return;
    }
    SetState(DownloadState::Downloading);
    entry.log = run->OpenLog();
    connect(run, &AddressRun::Output, this, &DownloadBatch::Output);
    connect(run, &AddressRun::RunFailed, this, &DownloadBatch::RunFailed);
    connect(run, &AddressRun::Note, this, &DownloadBatch::Note);
    connect(run, &AddressRun::Progress, this, [this](int percent) {
        m_plan.Entry(m_entry).percent = percent;
        emit Progress(percent);
        emit EntryChanged(m_entry);
    });
    connect(run, &AddressRun::Title, this, [this](const QString& title) {
        m_plan.Entry(m_entry).title = title;
        emit EntryChanged(m_entry);
    });
    connect(run, &AddressRun::Ended, this, &DownloadBatch::RunEnded);
    run->Start();
}

void DownloadBatch::RunEnded() {
    const AddressRun::Result& result = m_run->Outcome();
    if (result.interrupted)
        m_stopRequested = true; // stopped by the person, or the application is quitting
    DownloadEntry& entry = m_plan.Entry(m_entry);
    entry.command = result.command;
    if (std::exchange(m_previousTried, false)) {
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
    if (ActOn(result))
        return;
    if (m_run->Listing()) {
        VideosListed(result);
        return;
    }
    entry.files = result.files;
    entry.size = result.size;
    const bool success = result.state == DownloadState::Downloaded;
    // A file that was there is no failure, but no download either.
    emit DownloadEnded(success || result.state == DownloadState::AlreadyThere);
    if (success)
        m_plan.CountDownloaded();
    else if (result.state == DownloadState::AlreadyThere)
        m_plan.CountAlreadyThere();
    SetState(result.state, result.reason);
    m_plan.Advance();
    ScheduleStep();
}

bool DownloadBatch::ActOn(const AddressRun::Result& result) {
    using Cause = FailureReason::Cause;
    if (result.state != DownloadState::Failed || m_stopRequested)
        return false;
    DownloadEntry& entry = m_plan.Entry(m_entry);
    QList<Cause>& acted = m_acted[m_entry];
    const auto once = [&acted, &result] {
        if (acted.contains(result.cause))
            return false;
        acted << result.cause;
        return true;
    };
    switch (result.cause) {
    case Cause::MediaForbidden:
        // Stale player data, most often: yt-dlp's maintainers advise clearing its cache first.
        if (m_cacheFolder.isEmpty() || m_run->Listing() || !once())
            return false;
        ++m_cacheClears;
        m_clearCache = true;
        entry.note = BatchTexts::CacheCleared();
        emit DownloadEnded(false);
        emit Note(BatchTexts::ClearingCache());
        RunAgain();
        return true;
    case Cause::SignIn:
        if (m_cookiesSent != CookiePolicy::Sent::NotChosen || m_signInAsked)
            return false;
        m_signInAsked = true;
        m_askingSignIn = true;
        m_held = result;
        emit DownloadEnded(false);
        SetState(DownloadState::Waiting);
        emit SignInWanted(entry.address);
        return true;
    case Cause::RateLimited: {
        if (!once())
            return false;
        const int seconds =
            qMin(LimitWaitSeconds << qMin(m_limitWaits, 8), LongestLimitWaitSeconds);
        ++m_limitWaits;
        m_limitWaitedSeconds += seconds;
        m_waitedFor = &m_limitWaitedSeconds;
        m_afterLimit = true;
        emit DownloadEnded(false);
        RunAgain(seconds, BatchTexts::LimitWait());
        return true;
    }
    case Cause::NetworkDown:
        emit DownloadEnded(false);
        if (m_networkBack || m_networkWaitedSeconds >= NetworkWaitSeconds) {
            SetState(DownloadState::Failed, result.reason);
            Halt(BatchTexts::NetworkGone(NetworkWaitSeconds / 60));
            return true;
        }
        m_networkWaitedSeconds += NetworkRetrySeconds;
        m_waitedFor = &m_networkWaitedSeconds;
        RunAgain(NetworkRetrySeconds, BatchTexts::NetworkWait());
        return true;
    case Cause::NoSpace:
    case Cause::NotWritable: {
        // Only when the folder itself takes no more: the message may come from elsewhere.
        const QString why = TargetFolder::Refuses(entry.folder, result.cause);
        if (why.isEmpty())
            return false;
        emit DownloadEnded(false);
        SetState(DownloadState::Failed, result.reason);
        Halt(why);
        return true;
    }
    case Cause::ExtractorBroken:
        if (m_previous.isEmpty() || m_previousLanded || !once())
            return false;
        emit DownloadEnded(false);
        emit Note(BatchTexts::PreviousTrying(m_currentVersion, m_previousVersion));
        std::swap(m_downloader, m_previous);
        m_gate.SetProgram(m_downloader, m_searchPath);
        m_previousTried = true;
        RunAgain();
        return true;
    case Cause::Other:
        break;
    }
    return false;
}

void DownloadBatch::RunAgain(int waitSeconds, const QString& why) {
    m_retry = m_entry;
    m_pausedBefore = m_entry; // no pause of the person's on top
    SetState(DownloadState::Waiting);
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

void DownloadBatch::Halt(const QString& why) {
    m_halted = why;
    emit Halting(why, m_plan.Entry(m_entry).address);
    m_stopRequested = true; // the addresses after it are not started
    m_plan.Advance();
    ScheduleStep();
}

void DownloadBatch::VideosListed(const AddressRun::Result& result) {
    const bool listed = result.state == DownloadState::Listed;
    emit DownloadEnded(listed);
    if (listed && !m_stopRequested) {
        DownloadEntry& playlist = m_plan.Entry(m_entry);
        playlist.title = result.title.isEmpty() ? playlist.address : result.title;
        emit EntryChanged(m_entry);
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
        SetState(DownloadState::Stopped, BatchTexts::Stopped());
    else
        SetState(DownloadState::Failed, result.reason);
    m_plan.Advance();
    ScheduleStep();
}

void DownloadBatch::Expand() {
    const QList<PlaylistListing::Video> videos = std::exchange(m_listed, {});
    const int count = static_cast<int>(videos.size());
    const int first = m_plan.Expand(m_entry, videos);
    emit EntriesInserted(first, count);
    m_plan.Entry(m_entry).videos = count;
    SetState(DownloadState::Listed);
    emit Listed(m_plan.Entries().at(m_entry).title, count);
    ScheduleStep();
}

void DownloadBatch::SetState(DownloadState state, const QString& reason) {
    DownloadEntry& entry = m_plan.Entry(m_entry);
    entry.state = state;
    entry.reason = reason;
    emit EntryChanged(m_entry);
}

void DownloadBatch::Finish() {
    // Addresses never reached after a stop (lines, and videos of a playlist) are listed too, so
    // that the summary accounts for every valid address of the batch.
    for (m_entry = 0; m_entry < m_plan.Entries().size(); ++m_entry) {
        if (m_plan.Entries().at(m_entry).state == DownloadState::Waiting)
            SetState(DownloadState::NotStarted, BatchTexts::NotStarted());
    }
    m_plan.ClearQueue();
    m_entry = -1;
    m_finished = true;
    m_wait.stop();
    // The copies of the person's cookies last no longer than the batch.
    m_gate.RemoveCookieCopies();
    emit Finished();
}
