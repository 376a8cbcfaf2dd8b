#pragma once

#include "addressrun.h"
#include "batchchoices.h"
#include "batchplan.h"
#include "cookiepolicy.h"
#include "downloadentry.h"
#include "downloadergate.h"
#include "privatefolder.h"
#include "programidentity.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DownloaderCheck;

// One press of "Start Download": walks the address lines as the list held them then (BatchPlan),
// one after another (or a few at once, as the person chose: they start in order), checks each, runs
// the downloader for every valid address (AddressRun) with the choices current when the batch
// reaches it, once the downloader is known well enough for them (DownloaderGate), and accounts for
// each address: whether it was downloaded, failed and why, was stopped or not started, or was no
// address at all; its title, files and whole output. A YouTube playlist or channel
// (PlaylistAddress) is listed first, and each of its videos becomes an address of its own, right
// after it, downloaded, accounted and put back on its own. It needs no widget; the windows show
// what it reports. Nothing of it sits on the stack while a download runs, so a dialog opened
// meanwhile never pauses it.
class DownloadBatch : public QObject {
    Q_OBJECT
public:
    using Choices = BatchChoices;
    using ChoicesSource = std::function<Choices()>;

    // A playlist with more videos than this is downloaded only once the person has said so.
    static constexpr int LargePlaylist = 100;
    // When the site limits the session, the batch waits this long the first time, twice as long
    // each time after, up to the longest; then spaces the rest of its downloads.
    static constexpr int LimitWaitSeconds = 15 * 60;
    static constexpr int LongestLimitWaitSeconds = 60 * 60;
    static constexpr int AfterLimitPauseSeconds =
        15; // the pause menu's first value of 10 s or more
    // When the network is gone, the batch tries the address again this often, for so long once.
    static constexpr int NetworkRetrySeconds = 30;
    static constexpr int NetworkWaitSeconds = 10 * 60;

    // `videos`: what the person chose for some of the lines' videos alone, by address.
    DownloadBatch(QStringList lines, QString downloader, ChoicesSource choices,
                  const VideoChoices& videos = {}, QObject* parent = nullptr);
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
    // The yt-dlp cache of Quorvane's own (--cache-dir), which a download the site refused is run
    // again with cleared; empty: none, and no clear.
    void SetCacheFolder(const QString& folder) { m_cacheFolder = folder; }
    // Where the archives of the downloaded videos are, one for each kind, for
    // Options > Skip videos already downloaded; `never`: addresses to download whatever they say
    // (Download again). Empty: none.
    void SetArchiveFolder(const QString& folder, const QSet<QString>& never = {});
    // Quorvane's own yt-dlp before the one that runs, and the two versions: an address the new one
    // cannot extract runs once more with it, and it runs the rest of the batch if it lands one.
    void SetPreviousDownloader(const QString& program, const QString& version,
                               const QString& current);

    // Where the cookies chosen went for the download started last.
    CookiePolicy::Sent Cookies() const { return m_cookiesSent; }

    // The number of valid addresses; a playlist listed counts as its videos.
    int Total() const { return m_plan.Total(); }
    int Downloaded() const { return m_plan.Downloaded(); }
    // Whose file was there already, and was not downloaded again: no failure.
    int AlreadyThere() const { return m_plan.AlreadyThere(); }
    // Skipped as downloaded before (the archive of their kind): no failure either.
    int AlreadyDownloaded() const { return m_plan.AlreadyDownloaded(); }
    // Valid addresses that came to an end, whichever way.
    int Done() const { return m_done; }
    // Downloads (and listings) under way now: more than one with Options > Downloads at once.
    int Active() const;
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
    // The choices of those that have one.
    VideoChoices NotDownloadedChoices() const { return m_plan.NotDownloadedChoices(); }
    // What the batch did when the site pushed back, a line each; none when nothing.
    QStringList Actions() const;
    // Why the batch stopped by itself (a full disk, a folder closed, the network gone); empty
    // when it did not.
    QString Halted() const { return m_halted; }

    void Start();
    // Starts no further address; every download under way is stopped with its process group, and
    // the batch finishes once they are gone.
    void Stop();
    // Goes on after InvalidLine, once the person has seen it.
    void Continue();
    // Goes on after LargePlaylistListed: with all its videos, or with none (the playlist is then
    // not started).
    void DownloadAll(bool all);
    // Ends a wait for the site or the network at once: the address is tried again now.
    void ContinueNow();
    // Goes on after SignInWanted: with cookies from the browser named (chosen meanwhile), the
    // address runs again; with none named, it fails with the reason.
    void SignIn(const QString& browser);

signals:
    // The downloader's output that may be shown, piece by piece, as it is read: of the address
    // started last, when several run at once (each keeps its whole log).
    void Output(const QString& text);
    // A run failed (not one that was stopped): the console's line for it (ErrorLine); of the
    // address started last, as Output.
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
    // The percentage of the download under way; with several at once, of the whole batch.
    void Progress(int percent);
    // With several at once: how many run now, and how many of Total() are done.
    void Tallied(int running, int done);
    // The batch asks the downloader which version it is before it gives it cookies.
    void AskingDownloader();
    // It has answered, or not in time: the check says which.
    void DownloaderAsked(const DownloaderCheck& check);
    // The batch waits that long before the next address (a pause the person set).
    void Pausing(int seconds);
    // The batch waits that long before it tries the address again (the site limits the session,
    // or the network is gone), and says why; ContinueNow() ends the wait.
    void Waiting(int seconds, const QString& why);
    // The site wants the person signed in, and no cookies were given: the batch waits for
    // SignIn().
    void SignInWanted(const QString& address);
    // The batch stops by itself at the address: the addresses after would fail the same way. Not
    // a stop of the person's: its journal stays.
    void Halting(const QString& why, const QString& address);
    // What is known of an entry has changed.
    void EntryChanged(int entry);
    void Finished();

private:
    // What starts: the address reached, or one that runs again.
    struct Launch {
        int entry = -1;
        int number = 0; // as DownloadStarting gave it (kept when it runs again); none for a listing
        bool listing = false;
        bool alone = false;    // only once nothing else runs, and nothing else until it ends
        bool previous = false; // it runs Quorvane's previous yt-dlp
        bool clearCache = false;
    };
    // A download (or a playlist's listing) under way, or ended and freed at the next step.
    struct Slot {
        std::unique_ptr<AddressRun> run;
        Launch launch;
        CookiePolicy::Sent cookies = CookiePolicy::Sent::NotChosen;
        bool ended = false;
    };

    void Step();
    void ScheduleStep();
    // The choices of the moment for the next start.
    Choices Current();
    // Whether the batch waits before the address it has reached.
    bool Pause(const Choices& choices);
    void DownloadOne(const Launch& start, const Choices& choices);
    void RunEnded(Slot& slot);
    // Whether the batch acts on how the run failed (runs it again, waits, asks, or stops) rather
    // than going on; each cause acts once per address.
    bool ActOn(Slot& slot, const AddressRun::Result& result);
    // The address runs again, now or after a wait (one under way already holds it).
    void RunAgain(const Slot& slot, int waitSeconds = 0, const QString& why = {},
                  bool alone = false, bool clearCache = false);
    // Ends a wait under way before its time.
    void EndWait();
    void Halt(const Slot& slot, const QString& why);
    // How long a wait for the site or the network lasts (the tests' hook makes it short).
    static int WaitMs(int seconds);
    // A listing's videos follow the playlist, once the person has said so when they are many.
    void VideosListed(const Slot& slot, const AddressRun::Result& result);
    // Puts the videos listed after the playlist and goes on with the first.
    void Expand();
    // The playlist being listed is done with: the batch goes on past it.
    void PassListing();
    void SetState(int entry, DownloadState state, const QString& reason = {});
    // With several at once: the title's counts and the whole batch's progress.
    void Tally();
    void Finish();

    BatchPlan m_plan;
    QString m_downloader;
    QStringList m_searchPath;
    // What SwitchDownloader() gave, for the next address.
    std::optional<std::pair<QString, QStringList>> m_switch;
    QString m_unusable; // why the downloader switched to may not start
    const ChoicesSource m_choices;
    QString m_jsRuntimes;
    QString m_cacheFolder;
    QString m_archiveFolder;
    bool m_archiveMade = false; // the folder is there, made once a batch
    QSet<QString> m_neverSkipped;
    QString m_previous; // Quorvane's own yt-dlp before the one that runs
    QString m_previousVersion;
    QString m_currentVersion;
    DownloaderGate m_gate;
    std::vector<std::unique_ptr<Slot>> m_runs;
    const Slot* m_console = nullptr; // the run started last, whose lines the console shows
    QList<Launch> m_again;           // addresses that run again, before the next one
    int m_atOnce = 1;                // as the person chose at the last start
    int m_done = 0;                  // valid addresses that came to an end
    int m_reportsMade = 0;           // a report file of its own for each run
    PrivateFolder m_reports;         // the downloader's reports and the cookie copy, for the batch
    CookiePolicy::Sent m_cookiesSent = CookiePolicy::Sent::NotChosen;
    CookiePolicy::Sent m_cookiesWithheld = CookiePolicy::Sent::NotChosen; // the last time, if ever
    QList<DownloadArguments::Option> m_leftOut; // in this batch, each once
    int m_listing = -1; // the playlist entry being listed, or waiting for DownloadAll()
    QList<PlaylistListing::Video> m_listed; // of the playlist waiting for DownloadAll()
    QString m_choiceText; // the last address's, shared with the next that has the same
    QString m_folderText;
    // What the batch did when the site pushed back.
    QHash<int, QList<FailureReason::Cause>> m_acted; // by entry: each cause once
    QTimer m_wait;                                   // for the site or the network
    int m_waitSeconds = 0;                           // of the wait under way
    qint64* m_waitedFor = nullptr;                   // the count it adds to
    int m_limitWaits = 0;                            // waits for the site's limit
    qint64 m_limitWaitedSeconds = 0;
    qint64 m_networkWaitedSeconds = 0; // at most NetworkWaitSeconds, once
    bool m_networkBack = false;        // the network came back after a wait: no second one
    bool m_afterLimit = false;         // the rest of the batch is spaced
    int m_cacheClears = 0;
    bool m_signInAsked = false; // once a batch
    bool m_askingSignIn = false;
    QString m_signedInWith;        // the browser chosen when the site asked
    AddressRun::Result m_held;     // the failure held while the person is asked
    Launch m_heldStart;            // and how its address runs again
    bool m_previousLanded = false; // the previous yt-dlp ran the rest of the batch
    QString m_halted;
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
