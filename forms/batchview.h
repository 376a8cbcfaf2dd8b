#pragma once

#include <QObject>
#include <QString>

class AddressIntake;
class BatchSession;
class BusyCursor;
class ConsoleWriter;
class DownloadBatch;
class DownloadOptions;
class ProgressView;
class QWidget;

// What the main window shows of a batch while it runs: the title ("Quorvane — 2 of 5", waiting,
// listing, asking the downloader), the console's lines of each address, the progress bar and the
// busy cursor, and the questions the batch waits for (a line that is no address, a large
// playlist), opened rather than run, so that nothing waits under them.
class BatchView : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget& window;
        ConsoleWriter& console;
        ProgressView& progress;
        BusyCursor& busy;
        const DownloadOptions& options;
        AddressIntake& intake;
        BatchSession& session;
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

private:
    void ShowInvalidLine(DownloadBatch& batch, const QString& line);
    void ListingStarting();
    void AskLargePlaylist(DownloadBatch& batch, const QString& title, int videos);
    void DownloadStarting(DownloadBatch& batch, int number);
    void Pausing(int seconds);

    Parts m_parts;
    // The line that heads the console of each video of the playlist listed last, and how many of
    // its videos are still to start.
    QString m_playlistLine;
    int m_playlistVideos = 0;
};
