#pragma once

#include "addressrun.h"
#include "batchchoices.h"
#include "batchplan.h"
#include "cookiepolicy.h"
#include "downloadentry.h"
#include "downloadergate.h"
#include "privatefolder.h"
#include "programidentity.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DownloaderCheck;

// One press of "Start Download": walks the address lines as the list held them then (BatchPlan),
// one after another, checks each, runs the downloader for every valid address (AddressRun) with
// the choices current when the batch reaches it, once the downloader is known well enough for
// them (DownloaderGate), and accounts for each address: whether it was downloaded, failed and
// why, was stopped or not started, or was no address at all; its title, files and whole output.
// A YouTube playlist or channel (PlaylistAddress) is listed first, and each of its videos becomes
// an address of its own, right after it, downloaded, accounted and put back on its own. It needs
// no widget; the windows show what it reports. Nothing of it sits on the stack while a download
// runs, so a dialog opened meanwhile never pauses it.
class DownloadBatch : public QObject {
    Q_OBJECT
public:
    using Choices = BatchChoices;
    using ChoicesSource = std::function<Choices()>;

    // A playlist with more videos than this is downloaded only once the person has said so.
    static constexpr int LargePlaylist = 100;

    DownloadBatch(QStringList lines, QString downloader, ChoicesSource choices,
                  QObject* parent = nullptr);
    ~DownloadBatch() override;

    // The downloader's release date, so that it is given no option it does not know, and the
    // program that answered it; `own`: that is Quorvane's own copy, as recorded (see
    // DownloaderGate for who gets cookies).
    void SetDownloaderRelease(QDate release, const ProgramIdentity& program = {}, bool own = false);
    // Folders before PATH for the downloader (Quorvane's own Deno and ffmpeg).
    void SetSearchPath(const QStringList& folders);
    // Another downloader (and search path) for the addresses after the one under way, which
    // finishes with what it started with: a copy judged damaged meanwhile is not run again.
    // `unusable` says why, for the addresses that cannot start with the new one.
    void SwitchDownloader(const QString& downloader, const QStringList& folders,
                          const QString& unusable);
    // What the downloader is told with --js-runtimes; empty: nothing.
    void SetJsRuntimes(const QString& runtimes) { m_jsRuntimes = runtimes; }

    // Where the cookies chosen went for the download under way (or the last one).
    CookiePolicy::Sent Cookies() const { return m_cookiesSent; }

    // The number of valid addresses; a playlist listed counts as its videos.
    int Total() const { return m_plan.Total(); }
    int Downloaded() const { return m_plan.Downloaded(); }
    bool Stopped() const { return m_stopRequested; }
    bool Running() const { return m_started && !m_finished; }
    const QList<DownloadEntry>& Entries() const { return m_plan.Entries(); }
    // "Done: N of M downloaded", then, for each valid address in order, the files it gave, or why
    // it failed (the downloader's last error message and, for a well-known cause, what to do;
    // "exit status N" when it gave none), was stopped or was not started; then what the batch
    // left out.
    QStringList Summary() const;
    // The valid addresses that were not downloaded (failed, stopped or not started), in order.
    QStringList NotDownloaded() const { return m_plan.NotDownloaded(); }

    void Start();
    // Starts no further address; a download under way is stopped with its process group, and the
    // batch finishes once that is gone.
    void Stop();
    // Goes on after InvalidLine, once the person has seen it.
    void Continue();
    // Goes on after LargePlaylistListed: with all its videos, or with none (the playlist is then
    // not started).
    void DownloadAll(bool all);

signals:
    // The downloader's output that may be shown, piece by piece, as it is read.
    void Output(const QString& text);
    // A run failed (not one that was stopped): the console's line for it (ErrorLine).
    void RunFailed(const QString& line);
    // A line of the batch's own for the console.
    void Note(const QString& line);
    // A line that is not an address; the batch waits for Continue().
    void InvalidLine(const QString& line);
    // A playlist is being listed.
    void ListingStarting(const QString& address);
    // A playlist was listed: its videos follow it. Entries from `first` on, `count` of them, are
    // new; the ones after them moved down.
    void EntriesInserted(int first, int count);
    void Listed(const QString& title, int videos);
    // A playlist of more than LargePlaylist videos; the batch waits for DownloadAll().
    void LargePlaylistListed(const QString& title, int videos);
    // The download of the valid address `number` of Total() starts.
    void DownloadStarting(int number, const QString& address);
    void DownloadEnded(bool success);
    // The percentage of the download under way.
    void Progress(int percent);
    // The batch asks the downloader which version it is before it gives it cookies.
    void AskingDownloader();
    // It has answered, or not in time: the check says which.
    void DownloaderAsked(const DownloaderCheck& check);
    // The batch waits that long before the next address (a pause the person set).
    void Pausing(int seconds);
    // What is known of an entry has changed.
    void EntryChanged(int entry);
    void Finished();

private:
    void Step();
    void ScheduleStep();
    // Whether the batch waits before the address it has reached.
    bool Pause(const Choices& choices);
    void DownloadOne(const QString& address, const Choices& choices);
    void RunEnded();
    // A listing's videos follow the playlist, once the person has said so when they are many.
    void VideosListed(const AddressRun::Result& result);
    // Puts the videos listed after the playlist and goes on with the first.
    void Expand();
    void SetState(DownloadState state, const QString& reason = {});
    void Finish();

    BatchPlan m_plan;
    QString m_downloader;
    QStringList m_searchPath;
    // What SwitchDownloader() gave, for the next address.
    std::optional<std::pair<QString, QStringList>> m_switch;
    QString m_unusable; // why the downloader switched to may not start
    const ChoicesSource m_choices;
    QString m_jsRuntimes;
    DownloaderGate m_gate;
    std::unique_ptr<AddressRun> m_run; // of the address under way, or the one before
    PrivateFolder m_reports; // the downloader's reports and the cookie copy, for the batch
    CookiePolicy::Sent m_cookiesSent = CookiePolicy::Sent::NotChosen;
    CookiePolicy::Sent m_cookiesWithheld = CookiePolicy::Sent::NotChosen; // the last time, if ever
    QList<DownloadArguments::Option> m_leftOut; // in this batch, each once
    QList<PlaylistListing::Video> m_listed;     // of the playlist waiting for DownloadAll()
    QString m_choiceText; // the last address's, shared with the next that has the same
    QString m_folderText;
    int m_entry = -1;        // of the download under way
    QTimer m_pause;          // between addresses, when the person set a pause
    int m_pausedBefore = -1; // the entry the last pause was for
    int m_number = 0;
    bool m_started = false;
    bool m_waiting = false; // for Continue()
    bool m_asking = false;  // for DownloadAll()
    bool m_stepScheduled = false;
    bool m_stopRequested = false;
    bool m_finished = false;
};
