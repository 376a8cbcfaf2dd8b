#pragma once

#include "downloadentry.h"
#include "downloadhistory.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QSet>

// Every address of this run's batches, one row each, for the Downloads window: the address, its
// title once known, the kind and quality it was downloaded with, where it stands (waiting,
// downloading and how far, downloaded, failed and why, stopped, not started, no address, a playlist
// listed), the size and the files it gave. Rows follow their batch as it goes, and the videos of a
// playlist come in as rows of their own after it; a batch that is over keeps its rows.
// Addresses that a batch cut short by a crash left unfinished come in as rows of their own.
// Each address that ends goes into the history (DownloadHistory); the rows of earlier runs come
// after this run's once the history is read, newest first, and the history can be cleared.
class DownloadsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        AddressColumn,
        TitleColumn,
        ChoiceColumn,
        StateColumn,
        SizeColumn,
        FileColumn,
        EndedColumn,
        ColumnCount
    };
    // Beyond the display: what the window acts on, and what it sorts by.
    enum Role {
        SortRole = Qt::UserRole,
        AddressRole, // the address
        FilesRole,   // the files it gave (a QStringList)
        FolderRole,  // the target folder it was downloaded into
        LogRole,     // the file of its whole output
        DownloadedRole,
        RecoveredRole, // left unfinished by a batch cut short last time
        VideoRole,     // what the person chose for the video alone (VideoChoice::ToJson)
        StateRole,     // the DownloadState, as an int
        EarlierRole,   // a row of an earlier run's, from the history
        // Higher for newer: this run's batches, the latest first, each in its own order; then
        // the addresses left unfinished last time; then the history, newest first.
        OrderRole,
    };

    // `history`: the file of the history; empty for DownloadHistory::Path().
    explicit DownloadsModel(QObject* parent = nullptr, const QString& history = {});

    // Adds a batch's entries as rows; returns the key its changes come with (BatchSession tells
    // them).
    int AddBatch(const QList<DownloadEntry>& entries);
    // What is known of the entry of that batch has changed.
    void SetEntry(int batch, int entry, const DownloadEntry& value);
    // Entries came in at `first` of that batch (a playlist's videos); the ones after them moved
    // down.
    void InsertEntries(int batch, int first, const QList<DownloadEntry>& entries);
    // Adds rows for addresses a batch cut short last time did not finish.
    // `videos`: the person's choices for some of their videos.
    void AddRecovered(const QStringList& addresses, const VideoChoices& videos = {});
    QStringList Recovered() const;
    VideoChoices RecoveredVideos() const;
    bool HasRecovered() const { return m_recoveredRows > 0; }
    // The rows of addresses recovered are put back into the list: they are no longer offered.
    void ForgetRecovered();
    // The addresses of the batch followed last, as they stand.
    QList<DownloadEntry> LastBatch() const;

    // Reads the history, once; its rows come in with HistoryRead().
    void LoadHistory();
    bool HistoryReading() const { return m_historyReading; }
    // Empties the history and takes the rows of earlier runs away; this run's rows stay while it
    // lasts.
    void ClearHistory();
    int EarlierRows() const { return static_cast<int>(m_earlier.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // The history has been read: what the person is told of it (DownloadHistory::Notes).
    void HistoryRead(const QStringList& notes);

private:
    struct Row {
        DownloadEntry entry;
        bool recovered = false;
        QDateTime ended; // once it came to its end
        int batch = 0;   // its batch's key; 0 for none
    };
    struct Followed {
        int key = 0;
        int firstRow = 0;
        int rows = 0;
    };

    QString StateText(const Row& row) const;
    QString StateText(const DownloadEntry& entry) const;
    QVariant Sortable(int row, int column) const;
    const Row& At(int row) const;
    void TakeHistory(const DownloadHistory::Read& read);

    DownloadHistory m_history;
    QList<Row> m_rows;    // this run's
    QList<Row> m_earlier; // from the history, newest first
    QSet<QString> m_recoveredAddresses;
    bool m_historyAsked = false;
    bool m_historyReading = false;
    bool m_historyCleared = false; // while it was read
    QList<Followed> m_batches;
    int m_recoveredRows = 0; // asked after every change, so counted rather than looked for
    int m_lastKey = 0;
};
