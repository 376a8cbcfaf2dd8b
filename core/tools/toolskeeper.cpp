#include "toolskeeper.h"

#include "newerrelease.h"
#include "releasesource.h"
#include "rememberedchoices.h"
#include "signaturecheck.h"
#include "toolsupdate.h"
#include "updatecommand.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStandardPaths>

// The texts moved here from the main window, whose context they keep.
class KeeperTexts {
    Q_DECLARE_TR_FUNCTIONS(TForm1)
    friend class ToolsKeeper;
};

ToolsKeeper::ToolsKeeper(QString fallback, QObject* parent)
    : QObject(parent)
    , m_fallback(std::move(fallback)) {
    connect(&m_runtimes, &JsRuntimes::Finished, this, &ToolsKeeper::MakeOffer);
}

ToolsKeeper::~ToolsKeeper() {
    // What ends while the keeper goes reports to no one.
    for (QObject* worker :
         std::initializer_list<QObject*>{m_check.get(), m_update.get(), m_quiet.get()}) {
        if (worker)
            worker->disconnect(this);
    }
}

BatchTools ToolsKeeper::ForBatch() const {
    const DownloaderSetup setup = Setup();
    BatchTools tools;
    tools.downloader = setup.Downloader();
    tools.searchPath = setup.SearchPath();
    tools.jsRuntimes = setup.JsRuntimes(m_runtimes.Result());
    tools.release = DownloaderRelease();
    tools.releaseOf = m_releaseOf;
    tools.own = setup.OwnDownloaderAsRecorded();
    tools.toolsRoot = setup.Tools().Root();
    // Cleared when a site refuses a video's data, so never the person's own yt-dlp cache.
    tools.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        QStringLiteral("/Quorvane/yt-dlp");
    tools.archiveFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Quorvane/archive");
    // A new yt-dlp may break what the one before did: that one stays at hand for a week.
    const ToolsFolder& folder = setup.Tools();
    const std::optional<ToolsFolder::Copy> previous = folder.Previous(Tool::YtDlp);
    const QDateTime installed = folder.InstalledAt(Tool::YtDlp);
    if (previous && installed.isValid() &&
        installed.daysTo(QDateTime::currentDateTime()) < PreviousDays) {
        tools.previous = previous->program;
        tools.previousVersion = previous->version;
        tools.currentVersion = folder.Current(Tool::YtDlp)->version;
    }
    return tools;
}

QDate ToolsKeeper::DownloaderRelease() const {
    if (m_release.isValid() && m_releaseOf == ProgramIdentity::Of(Downloader()))
        return m_release;
    return {};
}

QString ToolsKeeper::Description() const {
    return m_check ? m_check->Description() : QString();
}

void ToolsKeeper::LookAtStart() {
    CheckTools();
    CheckDownloader();
}

void ToolsKeeper::CheckTools() {
    m_tools = std::make_unique<ToolsCheck>(Setup());
    connect(m_tools.get(), &ToolsCheck::Damaged, this, [this](Tool tool, const QStringList& lines) {
        for (const QString& line : lines)
            emit Line(line);
        // A batch under way finishes the address it runs; the next ones take the verdict, and
        // fail with it where there is nothing else to run.
        const DownloaderSetup setup = Setup();
        emit DownloaderSwitched(setup.Downloader(), setup.SearchPath(),
                                QFileInfo::exists(setup.Downloader()) ? QString()
                                                                      : lines.join(u' '));
        // The downloader asked was that copy: the one that runs now is asked.
        if (tool == Tool::YtDlp && m_check && !m_check->Running() &&
            m_check->Downloader() != Downloader())
            CheckDownloader();
    });
    m_tools->Start();
}

void ToolsKeeper::CheckDownloader() {
    // Asked anew each time: an update may have put Quorvane's own downloader in place meanwhile.
    const DownloaderSetup setup = Setup();
    if (m_check && m_check->Running())
        return;
    m_check = std::make_unique<DownloaderCheck>(setup.Downloader(), setup.OwnDownloader());
    connect(m_check.get(), &DownloaderCheck::Finished, this, &ToolsKeeper::DownloaderAnswered);
    emit DownloaderKnown({}, true, m_check->Description());
    m_check->Start();
}

void ToolsKeeper::Learn(const DownloaderCheck& check) {
    m_release = check.Release();
    m_releaseOf = check.Identity();
    if (check.Downloader() == Downloader())
        emit DownloaderKnown(DownloaderRelease(), false, check.Description());
}

void ToolsKeeper::DownloaderAnswered() {
    m_release = m_check->Release();
    m_releaseOf = m_check->Identity();
    // Also when the program asked is no longer the one batches run (its copy was found damaged
    // meanwhile): the menu then knows no release.
    emit DownloaderKnown(DownloaderRelease(), false, m_check->Description());
    if (m_tools)
        m_tools->Heard(*m_check);
    const QStringList notice = m_check->Notice(QDate::currentDate());
    // At start the console says what needs doing, unless a batch has begun to use it; after an
    // update it says which downloader there is now.
    const bool afterUpdate = std::exchange(m_reportCheck, false);
    if (afterUpdate)
        emit Line(m_check->Description());
    if (afterUpdate || !m_consoleUsed) {
        for (const QString& line : notice)
            emit Line(line);
    }
    if (afterUpdate) // what was got since counts for the offer
        m_runtimes.Start();
    if (!afterUpdate && !m_newer) {
        // Once, at start: which runtime yt-dlp can use, and whether a newer yt-dlp is out.
        m_runtimes.Start();
        m_newer = std::make_unique<NewerRelease>(ToolsFolder());
        connect(m_newer.get(), &NewerRelease::Found, this, [this](const QString& tag) {
            if (KeepCurrentOn()) {
                KeepCurrent({Tool::YtDlp});
                return;
            }
            if (!m_consoleUsed)
                emit Line(KeeperTexts::tr("yt-dlp %1 is out: About > Update downloader installs "
                                          "it.")
                              .arg(tag));
        });
        m_newer->Look(QDateTime::currentDateTimeUtc());
        // yt-dlp needs a newer Deno from time to time: Quorvane's own is brought up to it.
        const std::optional<ToolsFolder::Copy> deno = ToolsFolder().Current(Tool::Deno);
        if (KeepCurrentOn() && deno &&
            !JsRuntimes::DenoNewEnough(deno->version.mid(deno->version.startsWith(u'v') ? 1 : 0)))
            KeepCurrent({Tool::Deno});
    }
    MakeOffer();
    emit DownloaderChecked();
    if (afterUpdate)
        emit UpdateFinished();
}

bool ToolsKeeper::KeepCurrentOn() const {
    return RememberedChoices::KeepCurrent();
}

void ToolsKeeper::SetKeepCurrent(bool on) {
    RememberedChoices::SetKeepCurrent(on);
}

void ToolsKeeper::BatchStarted() {
    m_consoleUsed = true;
    m_batchRunning = true;
    emit OfferChanged();
}

void ToolsKeeper::BatchEnded(bool quitting) {
    m_batchRunning = false;
    emit OfferChanged();
    // A copy kept current while the batch ran is asked its version now.
    if (!quitting && m_check && !m_check->Running() && m_check->Downloader() != Downloader())
        CheckDownloader();
}

void ToolsKeeper::KeepCurrent(const QList<Tool>& tools) {
    if (m_quiet) { // one at a time: the tools asked for meanwhile come after it
        for (const Tool tool : tools) {
            if (!m_quietNext.contains(tool))
                m_quietNext << tool;
        }
        return;
    }
    if (m_update)
        return;
    m_quiet = std::make_unique<ToolsUpdate>(ToolsFolder(), tools);
    connect(m_quiet.get(), &ToolsUpdate::Finished, this, &ToolsKeeper::KeptCurrent);
    emit CommandsChanged();
    m_quiet->Start();
}

void ToolsKeeper::KeptCurrent() {
    if (m_quiet->Succeeded()) {
        const ToolsFolder tools;
        QStringList copies;
        for (const Tool tool : {Tool::YtDlp, Tool::Deno}) {
            if (const auto copy = tools.Current(tool))
                copies << ReleaseSource::For(tool).name + QLatin1Char(' ') + copy->version;
        }
        emit Line(KeeperTexts::tr("Kept current in the background: %1 in use from the next batch "
                                  "on.")
                      .arg(copies.join(QStringLiteral(", "))));
    } else {
        emit Line(KeeperTexts::tr("Keeping the downloader current failed: %1 The copy in use "
                                  "stays; About > Update downloader tries again.")
                      .arg(m_quiet->Failure()));
    }
    // It is still emitting the signal that brought us here.
    m_quiet.release()->deleteLater();
    if (!m_quietNext.isEmpty()) {
        KeepCurrent(std::exchange(m_quietNext, {}));
        return;
    }
    emit CommandsChanged();
    // The new copy is asked its version, as after an update; a batch under way keeps its own.
    if (!m_batchRunning)
        CheckDownloader();
}

void ToolsKeeper::MakeOffer() {
    if (!m_check || m_check->Running() || !m_runtimes.Done())
        return;
    m_offer = ToolsNotice::For(*m_check, Setup(), m_runtimes.Result(), QDate::currentDate());
    emit OfferChanged();
}

void ToolsKeeper::GetTools(const QList<Tool>& tools) {
    if (!CanUpdate())
        return;
    m_consoleUsed = true;
    m_update = std::make_unique<UpdateCommand>(Setup());
    if (!tools.isEmpty())
        m_update->SetTools(tools);
    connect(m_update.get(), &UpdateCommand::Output, this, &ToolsKeeper::UpdateOutput);
    connect(m_update.get(), &UpdateCommand::RunFailed, this, &ToolsKeeper::UpdateFailed);
    connect(m_update.get(), &UpdateCommand::Line, this, &ToolsKeeper::Line);
    connect(m_update.get(), &UpdateCommand::Progress, this, &ToolsKeeper::UpdateProgress);
    connect(m_update.get(), &UpdateCommand::Finished, this, &ToolsKeeper::UpdateDone);
    emit UpdateStarted();
    emit CommandsChanged();
    m_update->Start();
}

void ToolsKeeper::StopUpdate() {
    if (m_update)
        m_update->Stop();
}

void ToolsKeeper::UpdateDone() {
    const bool succeeded = m_update->Succeeded();
    // Choosing Quorvane's own copies is choosing to have them kept current.
    if (succeeded && m_update->OwnCopies()) {
        SetKeepCurrent(true);
        emit KeepCurrentChanged(true);
    }
    for (const QString& line : m_update->Advice())
        emit Line(line);
    // It is still emitting the signal that brought us here.
    m_update.release()->deleteLater();
    emit CommandsChanged();
    emit UpdateEnded(succeeded);
    m_reportCheck = true;
    CheckDownloader();
}

void ToolsKeeper::FillReport(DiagnosticReport& report,
                             QList<DiagnosticReport::Question>& questions) const {
    const DownloaderSetup setup = Setup();
    DiagnosticReport::Program downloader{QStringLiteral("Downloader"), setup.Downloader(), {}, {}};
    QStringList notes{setup.OwnDownloader() ? QStringLiteral("Quorvane's own")
                                            : QStringLiteral("utils/vtq")};
    if (m_check && m_check->Downloader() == downloader.path) {
        downloader.version = m_check->Version();
        if (m_check->Release().isValid())
            notes << QStringLiteral("%1 days old").arg(m_check->AgeDays(QDate::currentDate()));
        else if (m_check->Running())
            notes << QStringLiteral("being asked its version");
        else if (m_check->Result() != DownloaderCheck::Outcome::Answered)
            notes << m_check->Description();
    }
    downloader.note = notes.join(QStringLiteral(", "));
    report.programs << downloader;

    const QString tools = setup.Tools().Root();
    const auto ownOrNot = [&tools](const QString& path) {
        return path.startsWith(tools) ? QStringLiteral("Quorvane's own") : QString();
    };
    const JsRuntimes::Found& runtimes = m_runtimes.Result();
    if (runtimes.deno || !runtimes.node) {
        const auto deno = runtimes.deno.value_or(JsRuntimes::Runtime{});
        report.programs << DiagnosticReport::Program{QStringLiteral("JavaScript runtime (Deno)"),
                                                     deno.path, deno.version, ownOrNot(deno.path)};
    }
    if (runtimes.node)
        report.programs << DiagnosticReport::Program{QStringLiteral("JavaScript runtime (Node.js)"),
                                                     runtimes.node->path,
                                                     runtimes.node->version,
                                                     {}};
    if (const auto own = setup.Tools().Current(Tool::Ffmpeg)) {
        report.programs << DiagnosticReport::Program{
            QStringLiteral("ffmpeg"), own->program, own->version, QStringLiteral("Quorvane's own")};
    } else {
        questions << DiagnosticReport::Question{static_cast<int>(report.programs.size()),
                                                {QStringLiteral("-version")}};
        report.programs << DiagnosticReport::Program{
            QStringLiteral("ffmpeg"),
            QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
            {},
            {}};
    }
    questions << DiagnosticReport::Question{static_cast<int>(report.programs.size()),
                                            {QStringLiteral("--version")}};
    report.programs << DiagnosticReport::Program{
        QStringLiteral("gpgv"), SignatureCheck::Program(), {}, {}};
    report.checks = setup.Tools().CheckedLines();
}
