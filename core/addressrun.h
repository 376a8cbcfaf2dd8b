#pragma once

#include "cookielinemask.h"
#include "downloadarguments.h"
#include "downloadentry.h"
#include "downloadlogs.h"
#include "failurereason.h"
#include "playlistlisting.h"
#include "progressparser.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

class DownloadReport;
class TProcessEx;

// One address's run of the downloader, from its start to its result: a download, or the listing
// of a playlist or channel, with the playlists and channels found among its entries listed in
// turn (two deep at most, each once). Its output is read as it comes: the listing's own lines as
// the downloader wrote them, what may be shown through the cookie mask, the reason of a failure,
// the progress; all of it goes into the address's log, and a download's report gives its title
// and files. Downloaded means a file: the downloader ended with 0 and every file it reported is
// there.
class AddressRun : public QObject {
    Q_OBJECT
public:
    // A playlist or channel listed inside another is listed in turn, this deep at most.
    static constexpr int MaxListDepth = 2;

    struct Setup {
        QString downloader;
        QStringList searchPath;
        // The address and the choices, the cookies as the batch gives them.
        DownloadArguments::Request request;
        QDate release; // of the downloader, so that it is given no option it does not know
        FailureReason::Cookies cookies = FailureReason::Cookies::None;
        bool listing = false; // the address is a playlist's, listed first
        QString unusable;     // why the downloader may not start, when that is known
    };
    // How the run ended.
    struct Result {
        // Downloaded, Failed or Stopped; Listed for a listing that gave videos.
        DownloadState state = DownloadState::Failed;
        QString reason;           // of a failure, with what to do; of a stop
        bool interrupted = false; // stopped by the person, or Quorvane quits
        QString title;
        QStringList files; // a download's, once downloaded
        qint64 size = 0;
        QList<PlaylistListing::Video> videos; // a listing's, each once
        // Of a failed run: the downloader, then its exact arguments.
        QStringList command;
        // Of a failed run: the downloader's last error message, and what it calls for.
        QString message;
        FailureReason::Cause cause = FailureReason::Cause::Other;
    };

    explicit AddressRun(Setup setup, QObject* parent = nullptr);
    ~AddressRun() override;

    // What the run's downloader is given, asked for once as the run is made.
    const DownloadArguments::Plan& Plan() const { return m_plan; }
    // Opens the address's log; returns its path.
    QString OpenLog();
    // Starts the downloader.
    void Start();
    // Ends the downloader and all it started; Ended() follows.
    void Stop();
    // Whether the downloader runs.
    bool Running() const;
    // Whether the run has started and not ended: the downloader runs, or its log is being closed.
    bool Busy() const;
    bool Listing() const { return m_setup.listing; }
    // What the run was asked for, with its address.
    const DownloadArguments::Request& Request() const { return m_setup.request; }
    const Result& Outcome() const { return m_result; }

signals:
    // Output that may be shown, piece by piece, as it is read.
    void Output(const QString& text);
    // The downloader could not be run, or died (not when stopped): the console's line for it.
    void RunFailed(const QString& line);
    // A line of the run's own for the console.
    void Note(const QString& line);
    void Progress(int percent);
    void Title(const QString& title);
    // The run is over: Outcome() says how, and the log is whole.
    void Ended();

private:
    // Runs the downloader as the plan says, for the address (the run's own, or a list found in
    // its listing).
    void Launch(const DownloadArguments::Plan& plan);
    void Read(const QString& chunk);
    // Of a listing's output, what is not its own lines (all of it at the end); other output as
    // it is.
    QString Unlisted(const QString& output, bool end = false);
    // What is left of the output at its end, as far as it may be shown.
    QString RestOfOutput();
    void Pass(const QString& chunk);
    // Takes the title from the report as far as it is written, and returns what it read.
    DownloadReport ReadReport();
    void RunEnded();
    void EndDownload(int code, bool interrupted);
    void DownloadEnded(int code, bool interrupted);
    void EndListing(int code, bool interrupted);
    void ListingEnded();
    // Why the run failed with the status given.
    QString Reason(int code) const;
    void End();

    const Setup m_setup;
    const DownloadArguments::Plan m_plan;
    std::unique_ptr<TProcessEx> m_runner;
    QStringList m_command; // the downloader and the arguments of its first run
    QString m_workingDirectory;
    CookieLineMask m_mask;
    FailureReason m_reason;
    ProgressParser m_progress;
    int m_percent = 0;
    PlaylistListing m_listed;
    DownloadLog m_log;
    bool m_commandLogged = false; // the log has the command's line of the run under way
    QTimer m_reportPoll;          // for the title, while the download runs
    QString m_title;
    bool m_alreadyThere = false; // the downloader found the file there
    bool m_recorded = false;     // or the video in the archive
    QString m_tail;              // of the output before, where its words may have begun
    // A list found in the listing, still to be listed, and how deep it lies.
    struct Nested {
        QString address;
        int depth = 0;
    };
    QList<Nested> m_nested;
    QSet<QString> m_listedLists; // listed or to be listed
    int m_depth = 0;             // of the listing under way: 0 for the address's own
    QString m_nestedAddress;     // of the listing under way, when it is nested
    int m_listingCode = 0;       // how the address's own listing ended
    int m_tooDeep = 0;           // lists found deeper than MaxListDepth
    Result m_result;
    bool m_started = false;
    bool m_ended = false;
};
