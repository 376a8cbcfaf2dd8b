#pragma once

#include "batchjournal.h"
#include "busycursor.h"
#include "consolewriter.h"
#include "downloadbatch.h"
#include "downloadercheck.h"
#include "downloadersetup.h"
#include "jsruntimes.h"
#include "progressview.h"
#include "toolscheck.h"
#include "toolsnotice.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class CopyHold;
class DesktopNotifier;
class DownloadOptions;
class DownloadsModel;
class DownloadsWindow;
class KeptChoices;
class NewerRelease;
class ToolsUpdate;
class UpdateCommand;
class TForm2;
namespace Ui {
class TForm1;
}

// The main window: the address list, the download choices, and the console, the bar and the title
// that show what the download batch (DownloadBatch) does.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that "About software" shows.
    void SetAboutWindow(TForm2* about);
    // The downloader batches run: Quorvane's own yt-dlp when it keeps one, else utils/vtq beside
    // the program, which tests point elsewhere.
    QString Downloader() const { return Setup().Downloader(); }
    void SetDownloader(const QString& path) { m_downloader = path; }
    DownloaderSetup Setup() const { return {m_downloader, ToolsFolder()}; }
    bool BatchRunning() const { return m_batch != nullptr; }
    bool UpdateRunning() const { return m_update != nullptr; }
    // Whether Quorvane's own tools are being brought up to date in the background.
    bool KeepingCurrent() const { return m_quiet != nullptr; }
    // Which downloader runs: asked a moment after the window is first shown, and after an update.
    const DownloaderCheck* Check() const { return m_check.get(); }
    // Every address of this run's batches.
    DownloadsModel& Downloads() { return *m_downloads; }

    // What a person pastes into a problem report (DiagnosticReport): this Quorvane, its tools,
    // its options and the last batch's failures.
    QString DiagnosticReportText() const;

    // The user's Desktop folder; the home folder when the system has none.
    static QString SpecialFolderPath();
    static QString DefaultDownloader();

public slots:
    void FormActivate();
    void save_asChange();
    void Button1Click();
    void Button2Click();
    void MenuItem1Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    // "Update downloader": Quorvane's own copies are got or brought up to date, or the downloader
    // updates itself; then it is asked again which version it is.
    void MenuItem6Click();
    // The same for the tools given only; none: those the command chooses.
    void GetTools(const QList<Tool>& tools);
    // "Keep the downloader current": a newer yt-dlp (and a Deno older than yt-dlp needs) is got
    // in the background at start, at most once a day.
    void MenuItem19Click(bool checked);
    // "Copy diagnostic report": the report on the clipboard, and in a window to read it.
    void MenuItem20Click();
    // "Remember folder and choices", a checkable command kept between runs.
    void MenuItem8Click(bool checked);
    // "Download failed again": a batch of the addresses the last batch did not download.
    void Button3Click();
    // "Show downloads": the Downloads window.
    void MenuItem10Click();
    // "Put back unfinished addresses": what a batch cut short last time left, at the end of the
    // list.
    void MenuItem11Click();
    void startdownClick();
    // Ends the batch under way (the running downloader is stopped, no further address started),
    // or the update under way.
    void StopBatch();
    // Ends the program without asking, as on SIGTERM: the batch under way is stopped first, and
    // the program exits with the status given once its downloader is gone.
    void QuitNow(int status);
    // The session ends (log-out, shut-down): the journal of the batch under way is written now and
    // stays, whatever comes next.
    void SessionEnding();

signals:
    // A batch has ended and its summary is in the console.
    void BatchFinished();
    // The downloader has been asked which version it is (Check() tells the answer).
    void DownloaderChecked();
    // An update has ended and its outcome is in the console.
    void UpdateFinished();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DownloadBatch::Choices CurrentChoices();
    void StartBatch(const QStringList& lines);
    void ShowInvalidLine(const QString& line);
    // Options > Add copied addresses: the addresses in what the person copied, at the end of the
    // list.
    void ClipboardChanged();
    // Says which of the lines only Options > Other sites too would take, while it is off.
    void NoteOtherSites(const QStringList& lines);
    void ListingStarting(const QString& address);
    void AskLargePlaylist(const QString& title, int videos);
    void DownloadStarting(int number, const QString& address);
    void Pausing(int seconds);
    // The release of the downloader batches run, when it is the program that answered.
    QDate DownloaderRelease() const;
    // What a check of the downloader found, for the batches and the menus.
    void Learn(const DownloaderCheck& check);
    void BatchEnded();
    // A batch or an update runs: the button reads "Stop".
    void SetBusy(bool running);
    // Minimised, or another program's window is the active one.
    bool OutOfSight() const;
    void CheckDownloader();
    // Brings the tools given up to date in the background, without the update command's mode: a
    // batch may start meanwhile and runs the copy in use; one console line says how it ended.
    void KeepCurrent(const QList<Tool>& tools);
    void KeptCurrent();
    // The offer to get Quorvane's own tools, once the downloader and the runtimes are known.
    void OfferTools();
    // Shown while there is an offer the person has not put off, and no batch or update runs.
    void ShowOffer();
    // "Get yt-dlp and Deno": the tools offered, as "Update downloader" gets them.
    void noticeGetClick();
    // At start: whether Quorvane's own tools are whole (ToolsCheck).
    void CheckTools();
    // At start: what a batch cut short last time left, logs too old to keep, and the private
    // files of a Quorvane that was killed.
    void LookBack();
    // Downloads the addresses now, or, during a batch, puts them at the end of the list for the
    // next one.
    void DownloadAgain(const QStringList& addresses);
    void ShowDownloaderCheck();
    void UpdateEnded();
    // After a batch or an update: ends the program when that was asked for meanwhile.
    bool EndIfQuitting();
    // Start and update exclude each other.
    void EnableCommands();
    void ShowOutput(const QString& text);
    void ShowLine(const QString& line);
    void ExploreFolder(const QString& path);
    void CentreOnScreen();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<ConsoleWriter> m_console;
    std::unique_ptr<ProgressView> m_progress;
    std::unique_ptr<DownloadBatch> m_batch;
    std::unique_ptr<CopyHold> m_hold; // on the copies of Quorvane's own tools the batch runs
    std::unique_ptr<DownloaderCheck> m_check;
    std::unique_ptr<UpdateCommand> m_update;
    std::unique_ptr<ToolsCheck> m_tools;
    ToolsNotice::Offer m_offer;
    bool m_offerPutOff = false; // "Not now"
    DownloadsModel* m_downloads = nullptr;
    DownloadsWindow* m_downloadsWindow = nullptr;
    BatchJournal m_journal;
    JsRuntimes m_runtimes;
    std::unique_ptr<NewerRelease> m_newer;
    std::unique_ptr<ToolsUpdate> m_quiet; // keeping the tools current in the background
    QList<Tool> m_quietNext;              // to keep current once it has ended
    DownloadOptions* m_options = nullptr;
    std::unique_ptr<KeptChoices> m_kept;
    BusyCursor m_busy;
    DesktopNotifier* m_notifier = nullptr;
    QStringList m_notDownloaded; // of the last batch
    QString m_downloader;        // utils/vtq, or what a test put in its place
    QDate m_release;             // the last release a downloader answered
    ProgramIdentity m_releaseOf; // the program that answered it
    QPointer<TForm2> m_about;
    QElapsedTimer m_batchClock; // since the press that started the batch
    bool m_activated = false;
    bool m_consoleUsed = false; // a batch or an update has written to it
    // The line that heads the console of each video of the playlist listed last, and how many of
    // its videos are still to start.
    QString m_playlistLine;
    int m_playlistVideos = 0;
    bool m_reportCheck = false;      // the next check's outcome goes to the console in full
    bool m_copiedOthersSaid = false; // that copied addresses of other sites wait for the option
    bool m_quitRequested = false;
    int m_quitStatus = -1; // >= 0: QuitNow() was asked
};
