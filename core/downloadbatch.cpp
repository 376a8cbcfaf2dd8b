#include "downloadbatch.h"

#include "batchtexts.h"
#include "downloadarguments.h"
#include "playlistaddress.h"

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
                             QObject* parent)
    : QObject(parent)
    , m_plan(std::move(lines), choices().otherSites)
    , m_downloader(std::move(downloader))
    , m_choices(std::move(choices)) {
    m_gate.SetProgram(m_downloader, m_searchPath);
    connect(&m_gate, &DownloaderGate::AskingDownloader, this, &DownloadBatch::AskingDownloader);
    connect(&m_gate, &DownloaderGate::DownloaderAsked, this, &DownloadBatch::DownloaderAsked);
    connect(&m_gate, &DownloaderGate::Ready, this, &DownloadBatch::ScheduleStep);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &DownloadBatch::ScheduleStep);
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
    return summary;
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
    m_gate.Stop();     // nor a downloader asked for its version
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
    if (m_finished || m_waiting)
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
    m_pause.start(std::chrono::seconds(choices.pauseSeconds));
    emit Pausing(choices.pauseSeconds);
    return true;
}

void DownloadBatch::DownloadOne(const QString& address, const Choices& choices) {
    m_entry = m_plan.Reached();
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
    setup.request.jsRuntimes = m_jsRuntimes;
    setup.listing = listing;
    setup.unusable = m_unusable;
    DownloadArguments::Request& request = setup.request;
    QString problem;
    if (m_cookiesSent != CookiePolicy::Sent::Given) {
        request.cookiesFromBrowser.clear();
        request.cookiesFile.clear();
    } else if (!request.cookiesFromBrowser.isEmpty()) {
        setup.cookies = FailureReason::Cookies::Browser;
    } else if (!request.cookiesFile.isEmpty()) {
        setup.cookies = FailureReason::Cookies::File;
        request.cookiesFile =
            m_gate.PrivateCookies(request.cookiesFile, ReportFolder(m_reports), problem);
    }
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
    entry.choice = Shared(m_choiceText, BatchTexts::Choice(choices, leftOut));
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
        emit DownloadStarting(++m_number, address);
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
    if (m_run->Listing()) {
        VideosListed(result);
        return;
    }
    entry.files = result.files;
    entry.size = result.size;
    const bool success = result.state == DownloadState::Downloaded;
    emit DownloadEnded(success);
    if (success)
        m_plan.CountDownloaded();
    SetState(result.state, result.reason);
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
    // The copies of the person's cookies last no longer than the batch.
    m_gate.RemoveCookieCopies();
    emit Finished();
}
