#pragma once

#include "batchsession.h"
#include "busycursor.h"
#include "consolewriter.h"
#include "progressview.h"
#include "reportcollector.h"
#include "toolskeeper.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>

class AddressIntake;
class BatchView;
class DesktopNotifier;
class DownloadOptions;
class DownloadsModel;
class DownloadsWindow;
class HandedAddresses;
class KeptChoices;
class LineChoices;
class TForm2;
class TrayIcon;
namespace Ui {
class TForm1;
}

// The main window: the address list, the download choices, and the console, the bar and the title
// that show what the batch (BatchSession) and Quorvane's tools (ToolsKeeper) do.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that "About software" shows.
    void SetAboutWindow(TForm2* about);
    // The downloader batches run: Quorvane's own yt-dlp when it keeps one, else utils/vtq beside
    // the program, which tests point elsewhere.
    QString Downloader() const { return m_keeper.Downloader(); }
    void SetDownloader(const QString& path) { m_keeper.SetFallback(path); }
    DownloaderSetup Setup() const { return m_keeper.Setup(); }
    bool BatchRunning() const { return m_session->Running(); }
    bool UpdateRunning() const { return m_keeper.Updating(); }
    // Whether Quorvane's own tools are being brought up to date in the background.
    bool KeepingCurrent() const { return m_keeper.KeepingCurrent(); }
    // Which downloader runs: asked a moment after the window is first shown, and after an update.
    const DownloaderCheck* Check() const { return m_keeper.Check(); }
    // Every address of this run's batches.
    DownloadsModel& Downloads() { return *m_downloads; }

    // Addresses another start of Quorvane handed over, or this one's own: at the end of the list,
    // as drops go; those refused are named in the console.
    void TakeAddresses(const HandedAddresses& handed);
    // Shown, not minimised, raised and active: for addresses handed over, the notification's
    // click and the tray's Show.
    void ComeForward();
    // Whether this Quorvane listens for other starts' addresses, for the diagnostic report.
    void SetOtherStarts(const QString& state) { m_otherStarts = state; }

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
    // "Keep the downloader current": a newer yt-dlp (and a Deno older than yt-dlp needs) is got
    // in the background at start, at most once a day.
    void MenuItem19Click(bool checked);
    // "Copy diagnostic report": the report on the clipboard, and in a window to read it, once it
    // is put together.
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
    // The diagnostic report is on the clipboard and in its window.
    void ReportShown();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BatchChoices CurrentChoices();
    // The choices of single videos of the address list, and its context menu.
    LineChoices& LinesChoices();
    // `videos`: the person's choices for some of the lines' videos.
    void StartBatch(const QStringList& lines, const VideoChoices& videos);
    // The window shows the batch that has started.
    void Hear(DownloadBatch& batch);
    void BatchEnded(DownloadBatch& batch);
    // A batch or an update runs: the button reads "Stop".
    void SetBusy(bool running);
    // Minimised, or another program's window is the active one.
    bool OutOfSight() const;
    // Shown while there is an offer the person has not put off, and no batch or update runs.
    void ShowOffer();
    // "Get yt-dlp and Deno": the tools offered, as "Update downloader" gets them.
    void noticeGetClick();
    // At start: what a batch cut short last time left, logs too old to keep, and the private
    // files of a Quorvane that was killed.
    void LookBack();
    // Downloads the addresses now, or, during a batch, puts them at the end of the list for the
    // next one.
    void DownloadAgain(const QStringList& addresses, const VideoChoices& videos);
    void UpdateStarted();
    void UpdateEnded(bool succeeded);
    // The downloader's version is being asked, or is known: the About window and the menu say so.
    void DownloaderKnown(QDate release, bool asking, const QString& description);
    // After a batch or an update: ends the program when that was asked for meanwhile.
    bool EndIfQuitting();
    // The tray's Exit: the program ends as Exit's "yes" ends it, without the question.
    void ExitFromTray();
    TrayIcon& Tray();
    // Start and update exclude each other.
    void EnableCommands();
    void ShowOutput(const QString& text);
    void ShowLine(const QString& line);
    void ShowReport(const QString& text);
    void CentreOnScreen();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<ConsoleWriter> m_console;
    std::unique_ptr<ProgressView> m_progress;
    ToolsKeeper m_keeper;
    DownloadsModel* m_downloads = nullptr;
    BatchSession* m_session = nullptr;
    ReportCollector m_report;
    AddressIntake* m_intake = nullptr;
    LineChoices* m_lineChoices = nullptr;
    BatchView* m_view = nullptr;
    bool m_offerPutOff = false; // "Not now"
    DownloadsWindow* m_downloadsWindow = nullptr;
    DownloadOptions* m_options = nullptr;
    std::unique_ptr<KeptChoices> m_kept;
    BusyCursor m_busy;
    DesktopNotifier* m_notifier = nullptr;
    TrayIcon* m_tray = nullptr;
    QPointer<TForm2> m_about;
    QElapsedTimer m_batchClock; // since the press that started the batch
    QString m_otherStarts;
    bool m_activated = false;
    QSet<QString> m_downloadAgain; // addresses of Download again, for the batch that takes them
    bool m_quitRequested = false;
    int m_quitStatus = -1; // >= 0: QuitNow() was asked
};
