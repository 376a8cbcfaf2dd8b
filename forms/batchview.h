#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class AddressIntake;
class BatchSession;
class BusyCursor;
class ConsoleWriter;
class DownloadBatch;
class DownloadOptions;
class ProgressView;
class QLabel;
class QPushButton;
class QWidget;

// What the main window shows of a batch while it runs: the title ("Quorvane — 2 of 5", or
// "2 running, 5 of 20 done" with several at once; waiting, listing, asking the downloader), the
// console's lines of each address (the one started last), the progress bar and the
// busy cursor, the questions the batch waits for (a line that is no address, a large playlist,
// the site's wish to have the person signed in), opened rather than run, so that nothing waits
// under them, and a wait for the site or the network in the strip below the console, with the time
// left, "Continue now" and "Stop".
class BatchView : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget& window;
        ConsoleWriter& console;
        ProgressView& progress;
        BusyCursor& busy;
        DownloadOptions& options;
        AddressIntake& intake;
        BatchSession& session;
        // The strip below the console, and its two buttons.
        QWidget& strip;
        QLabel& stripText;
        QPushButton& continueNow;
        QPushButton& stop;
    };
    explicit BatchView(const Parts& parts, QObject* parent = nullptr);

    // The window's name: "Quorvane", and "(test build)" in a build with the test hooks, which the
    // environment may point at another release server.
    static QString WindowName();
    static const QString Title;

    // Shows the batch that has started.
    void Hear(DownloadBatch& batch);
    // The batch has ended: the console sums it up. Returns the summary's first line.
    QString Ended(DownloadBatch& batch);
    // Whether the strip below the console is the batch's, for a wait.
    bool ShowsWait() const { return !m_waiting.isNull(); }

private:
    void ShowInvalidLine(DownloadBatch& batch, const QString& line);
    void ListingStarting();
    void AskLargePlaylist(DownloadBatch& batch, const QString& title, int videos);
    void DownloadStarting(DownloadBatch& batch, int number);
    void Pausing(int seconds);
    void Waiting(DownloadBatch& batch, int seconds, const QString& why);
    // Shows the time left of the wait, once a second, until it is over.
    void ShowWait();
    void EndWait();
    void AskSignIn(DownloadBatch& batch);

    Parts m_parts;
    // The line that heads the console of each video of the playlist listed last, and how many of
    // its videos are still to start.
    QString m_playlistLine;
    int m_playlistVideos = 0;
    // A wait for the site or the network: until when, why, and for which batch.
    QDeadlineTimer m_waitEnd;
    QString m_waitWhy;
    QPointer<DownloadBatch> m_waiting;
    QTimer m_waitTick;
    QString m_continueText; // the strip's buttons' own captions, for when the wait is over
    QString m_stopText;
};
