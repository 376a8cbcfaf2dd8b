#pragma once

#include "batchtools.h"
#include "diagnosticreport.h"
#include "downloadercheck.h"
#include "downloadersetup.h"
#include "jsruntimes.h"
#include "programidentity.h"
#include "toolscheck.h"
#include "toolsnotice.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class NewerRelease;
class ToolsUpdate;
class UpdateCommand;

// Quorvane's tools over a run of the program, with no window: the look at start (whether its own
// copies are whole, which downloader runs and how old it is, which JavaScript runtime there is,
// whether a newer yt-dlp is out), the offer to get them, "Update downloader", and keeping them
// current in the background. It holds the one answer to "which downloader, at which release", for
// the batches, the options menu and the report; a batch's own question to the downloader adds to
// it (Learn). What the console should say comes as lines.
class ToolsKeeper : public QObject {
    Q_OBJECT
public:
    // `fallback`: utils/vtq beside the program, which runs while Quorvane keeps no yt-dlp of its
    // own.
    explicit ToolsKeeper(QString fallback, QObject* parent = nullptr);
    ~ToolsKeeper() override;

    // utils/vtq, or what a test put in its place.
    void SetFallback(const QString& path) { m_fallback = path; }
    DownloaderSetup Setup() const { return {m_fallback, ToolsFolder()}; }
    // The program batches run.
    QString Downloader() const { return Setup().Downloader(); }
    // How long after a new yt-dlp was put in place the one before it is run for an address the new
    // one cannot extract.
    static constexpr int PreviousDays = 7;
    // What a batch started now runs, and what is known of it.
    BatchTools ForBatch() const;
    // The release of the downloader batches run, when it is the program that answered.
    QDate DownloaderRelease() const;
    // The last question to the downloader: asked at start, and after an update.
    const DownloaderCheck* Check() const { return m_check.get(); }
    // What the About window says of the downloader.
    QString Description() const;

    bool Updating() const { return m_update != nullptr; }
    bool KeepingCurrent() const { return m_quiet != nullptr; }
    // "Update downloader" may start: no update runs, in the foreground or the background, and no
    // batch.
    bool CanUpdate() const { return !m_update && !m_quiet && !m_batchRunning; }
    // The offer to get Quorvane's own tools; no tools when there is nothing to offer.
    const ToolsNotice::Offer& Offer() const { return m_offer; }

    // The look at start: the copies' check, then the downloader's version, then the runtimes and
    // whether a newer yt-dlp is out.
    void LookAtStart();
    // "Update downloader", for the tools given (none: those the command chooses).
    void GetTools(const QList<Tool>& tools = {});
    void StopUpdate();
    // "Keep the downloader current", kept whether or not the choices are remembered.
    bool KeepCurrentOn() const;
    void SetKeepCurrent(bool on);
    // A batch has started, or ended: the console is the batch's meanwhile, and a copy kept current
    // while it ran is asked its version once it is over.
    void BatchStarted();
    // `quitting`: Quorvane ends now, and asks nothing more.
    void BatchEnded(bool quitting);
    // What a question to the downloader found (a batch's own, before it gives cookies).
    void Learn(const DownloaderCheck& check);
    // The report's part of the tools: the downloader, the runtimes, ffmpeg and gpgv, and how
    // Quorvane's own copies were checked; the programs whose versions are still to be asked come
    // with the arguments to ask them with.
    void FillReport(DiagnosticReport& report, QList<DiagnosticReport::Question>& questions) const;

signals:
    // A line for the console.
    void Line(const QString& line);
    // "Update downloader" has started: the console is its own.
    void UpdateStarted();
    // The output of the downloader's own update, and its failure, as a download's.
    void UpdateOutput(const QString& text);
    void UpdateFailed(const QString& line);
    void UpdateProgress(int percent);
    // "Update downloader" is over, its advice in the console; the downloader is asked again.
    void UpdateEnded(bool succeeded);
    // Keeping current was turned on (by getting Quorvane's own copies).
    void KeepCurrentChanged(bool on);
    // The downloader was asked which version it is, or is being asked: for the About window
    // (its description) and the options menu.
    void DownloaderKnown(QDate release, bool asking, const QString& description);
    // A look at the downloader ended (Check() has the answer); after an update too.
    void DownloaderChecked();
    // "Update downloader" and what was asked after it are over.
    void UpdateFinished();
    // The offer changed, or who may update.
    void OfferChanged();
    void CommandsChanged();
    // A copy batches ran was found damaged: the one to run from now on, with its search path,
    // and why none can run when there is nothing left.
    void DownloaderSwitched(const QString& downloader, const QStringList& searchPath,
                            const QString& unusable);

private:
    void CheckTools();
    void CheckDownloader();
    void DownloaderAnswered();
    void KeepCurrent(const QList<Tool>& tools);
    void KeptCurrent();
    void UpdateDone();
    void MakeOffer();

    QString m_fallback;
    std::unique_ptr<DownloaderCheck> m_check;
    std::unique_ptr<ToolsCheck> m_tools;
    std::unique_ptr<UpdateCommand> m_update;
    std::unique_ptr<ToolsUpdate> m_quiet; // keeping the tools current in the background
    QList<Tool> m_quietNext;              // to keep current once it has ended
    std::unique_ptr<NewerRelease> m_newer;
    JsRuntimes m_runtimes;
    ToolsNotice::Offer m_offer;
    QDate m_release;             // the last release a downloader answered
    ProgramIdentity m_releaseOf; // the program that answered it
    bool m_consoleUsed = false;  // a batch or an update has written to it
    bool m_reportCheck = false;  // the next check's outcome goes to the console in full
    bool m_batchRunning = false;
};
