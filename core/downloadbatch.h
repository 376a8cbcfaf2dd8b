#pragma once

#include "batchchoices.h"
#include "cookielinemask.h"
#include "cookiepolicy.h"
#include "downloadarguments.h"
#include "downloadentry.h"
#include "downloadlogs.h"
#include "failurereason.h"
#include "playlistlisting.h"
#include "privatefolder.h"
#include "programidentity.h"
#include "progressparser.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DownloadReport;
class DownloaderCheck;
class TProcessEx;

// One press of "Start Download": walks the address lines as the list held them then, one after
// another, checks each, runs the downloader for every valid address with the choices current when
// the batch reaches it, and accounts for each address: whether it was downloaded (the downloader
// ended with 0 and every file it reported is there), failed and why, was stopped or not started,
// or was no address at all; its title, files and whole output. A YouTube playlist or channel
// (PlaylistAddress) is listed first, and each of its videos becomes an address of its own, right
// after it, downloaded, accounted and put back on its own. It needs no widget; the windows
// show what it reports. Nothing of it sits on the stack while a download runs, so a dialog opened
// meanwhile never pauses it.
class DownloadBatch : public QObject {
    Q_OBJECT
public:
    using Choices = BatchChoices;
    using ChoicesSource = std::function<Choices()>;

    // A playlist with more videos than this is downloaded only once the person has said so.
    static constexpr int LargePlaylist = 100;
    // A playlist or channel listed inside another is listed in turn, this deep at most.
    static constexpr int MaxListDepth = 2;

    DownloadBatch(QStringList lines, QString downloader, ChoicesSource choices,
                  QObject* parent = nullptr);
    ~DownloadBatch() override;

    // The downloader's release date, so that it is given no option it does not know, and the
    // program that answered it. Cookies go only to a program known to keep them to their own
    // site: Quorvane's own copy (`own`, its files as recorded), whose release this is; any other
    // is asked by the batch itself before the first address that gets cookies, once per program
    // it runs, with the run's search path, since a launcher at utils/vtq stays the same file while
    // the yt-dlp it runs changes. The batch waits for the answer.
    void SetDownloaderRelease(QDate release, const ProgramIdentity& program = {}, bool own = false);
    // Folders before PATH for the downloader (Quorvane's own Deno and ffmpeg).
    void SetSearchPath(const QStringList& folders) { m_searchPath = folders; }
    // Another downloader (and search path) for the addresses after the one under way, which
    // finishes with what it started with: a copy judged damaged meanwhile is not run again.
    // `unusable` says why, for the addresses that cannot start with the new one.
    void SwitchDownloader(const QString& downloader, const QStringList& folders,
                          const QString& unusable);
    // What the downloader is told with --js-runtimes; empty: nothing.
    void SetJsRuntimes(const QString& runtimes) { m_jsRuntimes = runtimes; }

    // Where the cookies chosen went for the download under way (or the last one).
    CookiePolicy::Sent Cookies() const { return m_cookiesSent; }
    // What the row shows of how an address is downloaded: the kind, the quality, and the options
    // given that change what lands.
    static QString ChoiceText(const DownloadArguments::Request& request, QDate release);
    // Which options the downloader was too old for (or could not do), with what to do; no line
    // when none.
    static QStringList LeftOutText(const QList<DownloadArguments::Option>& options);

    // The number of valid addresses; a playlist listed counts as its videos.
    int Total() const { return m_total; }
    int Downloaded() const { return m_downloaded; }
    bool Stopped() const { return m_stopRequested; }
    bool Running() const { return m_started && !m_finished; }
    const QList<DownloadEntry>& Entries() const { return m_entries; }
    // "Done: N of M downloaded", then, for each valid address in order, the files it gave, or why
    // it failed (the downloader's last error message and, for a well-known cause, what to do;
    // "exit status N" when it gave none), was stopped or was not started.
    QStringList Summary() const;
    // The valid addresses that were not downloaded (failed, stopped or not started), in order.
    QStringList NotDownloaded() const;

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
    // Whether the downloader is known well enough for the choices; if not, it is asked, and the
    // batch goes on once it has answered.
    bool KnowsDownloader(const Choices& choices);
    // A question to the downloader, not yet started; `answered` takes its answer.
    DownloaderCheck* Ask(void (DownloadBatch::*answered)());
    void DownloaderAnswered();
    void LibrariesAnswered();
    CookiePolicy::Sent CookiesFor(const Choices& choices) const;
    // Whether the release known is that program's, as far as cookies go.
    bool ReleaseVouched(const ProgramIdentity& program) const;
    // The private copy of the person's cookies file for the downloader; empty, with the reason in
    // `problem`, when the file cannot be used.
    QString PrivateCookies(const QString& file, QString& problem);
    void RemoveCookieCopies();
    void DownloadOne(const QString& address, const Choices& choices);
    // Runs the downloader for the address (a download, or a listing, also of a list found in a
    // listing) into the log open.
    void Launch(const QString& address, const Choices& choices);
    // The entry the batch has reached: the next video of a playlist listed, else the line's.
    int Reached() const;
    // Goes on to the next entry.
    void Advance();
    void EndListing(int code, bool interrupted);
    // The listing of the address under way lists no further list found in it.
    void EndNesting();
    // Puts the videos listed after the playlist and goes on with the first.
    void Expand();
    void Read(const QString& chunk);
    // Of a listing's output, what is not its own lines (all of it at the end); other output as
    // it is.
    QString Unlisted(const QString& output, bool end = false);
    // What is left of the output at its end, as far as it may be shown.
    QString RestOfOutput();
    // Hands on output that may be shown (see CookieLineMask).
    void Pass(const QString& text);
    // Takes the title from the report as far as it is written, and returns what it read.
    DownloadReport ReadReport();
    void RunEnded();
    // Settles the address's state from how the downloader ended and what it reported.
    void Account(int code, bool interrupted, const DownloadReport& report);
    void SetState(DownloadState state, const QString& reason = {});
    // Why the download under way failed with the status given.
    QString Reason(int code) const;
    // Why it could not start.
    QString StartFailure() const;
    void Finish();

    const QStringList m_lines;
    QString m_downloader;
    // What SwitchDownloader() gave, for the next address.
    std::optional<std::pair<QString, QStringList>> m_switch;
    QString m_unusable; // why the downloader switched to may not start
    const ChoicesSource m_choices;
    const bool m_otherSites; // the choice at the start: what counts as an address stays put
    QDate m_release;
    ProgramIdentity m_releaseOf;   // the program that answered m_release
    bool m_releaseOwn = false;     // m_releaseOf is Quorvane's own copy, as recorded
    ProgramIdentity m_asked;       // the program this batch asked itself
    ProgramIdentity m_librariesOf; // the program asked for its Python's libraries
    bool m_mutagen = true;         // unless it is known to lack it
    std::unique_ptr<DownloaderCheck> m_versionCheck;
    CookiePolicy::Sent m_cookiesSent = CookiePolicy::Sent::NotChosen;
    CookiePolicy::Sent m_cookiesWithheld =
        CookiePolicy::Sent::NotChosen;          // the last time they were, if ever
    QList<DownloadArguments::Option> m_leftOut; // in this batch, each once
    QStringList m_searchPath;
    QString m_jsRuntimes;
    std::unique_ptr<TProcessEx> m_runner;
    QList<DownloadEntry> m_entries;
    QString m_choiceText; // the last address's, shared with the next that has the same
    QString m_folderText;
    QList<int> m_entryOfLine; // -1 for an empty line
    int m_entry = -1;         // of the download under way
    QList<int> m_queue;       // videos listed, not yet reached; they come before the next line
    bool m_fromQueue = false; // the entry reached is m_queue's first
    bool m_listing = false;   // the run under way lists a playlist
    PlaylistListing m_listed;
    // A list found in a listing, still to be listed, and how deep it lies.
    struct Nested {
        QString address;
        int depth = 0;
    };
    QList<Nested> m_nested;
    QSet<QString> m_listedLists; // of the address under way, listed or to be listed
    int m_depth = 0;             // of the listing under way: 0 for the address's own
    QString m_nestedAddress;     // of the listing under way, when it is nested
    int m_listingCode = 0;       // how the address's own listing ended
    int m_tooDeep = 0;           // lists found deeper than MaxListDepth
    CookieLineMask m_mask;
    FailureReason m_reason;
    ProgressParser m_progress;
    DownloadLog m_log;
    bool m_commandLogged = false; // the log has the command's line
    QStringList m_arguments;      // of the download under way; none before it starts
    PrivateFolder m_reports;      // the downloader's reports of what it made, one file per address
    QString m_report;             // of the download under way; empty when the downloader cannot
    QString m_workingDirectory;   // of the download under way
    QTimer m_reportPoll;          // for the title, while the download runs
    QTimer m_pause;               // between addresses, when the person set a pause
    int m_pausedBefore = -1;      // the line the last pause was for
    QHash<QString, QString> m_cookieCopies; // the person's cookies file: its private copy
    FailureReason::Cookies m_cookies = FailureReason::Cookies::None; // given to the download
    int m_index = 0;
    int m_total = 0;
    int m_number = 0;
    int m_downloaded = 0;
    bool m_started = false;
    bool m_waiting = false; // for Continue()
    bool m_asking = false;  // for DownloadAll()
    bool m_stepScheduled = false;
    bool m_stopRequested = false;
    bool m_finished = false;
};
