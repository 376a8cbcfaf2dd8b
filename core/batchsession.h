#pragma once

#include "batchjournal.h"
#include "batchtools.h"
#include "copyhold.h"
#include "downloadbatch.h"

#include <QObject>
#include <QStringList>

#include <memory>

class DownloadsModel;

// One press of Start Download, as long as it lasts, with what goes with it: the batch, its journal,
// its rows in the Downloads list and the hold on the copies of Quorvane's own tools it runs. It
// keeps the rules of how a batch ends when Quorvane goes: a stop of the person's offers nothing
// again; quitting, a signal or the session's end keep the journal for the next start.
class BatchSession : public QObject {
    Q_OBJECT
public:
    using Tools = BatchTools;

    explicit BatchSession(DownloadsModel& downloads, QObject* parent = nullptr);
    ~BatchSession() override;

    // Starts a batch of the lines; the window hears it before it runs its first step. None while
    // one runs. `again`: addresses downloaded again, which no archive skips.
    DownloadBatch* Start(const QStringList& lines, const Tools& tools,
                         DownloadBatch::ChoicesSource choices, const VideoChoices& videos = {},
                         const QSet<QString>& again = {});
    DownloadBatch* Batch() const { return m_batch.get(); }
    bool Running() const { return m_batch != nullptr; }
    // The person's stop: the batch stops, and nothing of it is offered at the next start.
    void Stop();
    // Quorvane goes (Exit answered yes, a signal): the batch stops, and its journal stays.
    void Quit();
    // The session ends (log-out, shut-down): the journal is on the disk now and stays, whatever
    // comes next, also should the batch go on.
    void SessionEnding();
    // The valid addresses of the last batch that were not downloaded, in order.
    QStringList NotDownloaded() const { return m_notDownloaded; }
    // Their choices, for those that have one.
    VideoChoices NotDownloadedChoices() const { return m_notDownloadedChoices; }
    // What the last batch did when the site pushed back, and why it stopped by itself.
    QStringList LastActions() const { return m_lastActions; }

    // At start: removes logs too old to keep and the private files of a Quorvane that was killed,
    // and takes what batches cut short last time left, which come into the Downloads list.
    BatchJournal::Recovered LookBack();

    // Lets the Downloads list follow the batch's entries.
    static void Show(DownloadBatch& batch, DownloadsModel& downloads);

signals:
    // The batch has started; its signals may be heard now.
    void Started(DownloadBatch& batch);
    // The batch has ended (its summary is whole); it goes once this returns.
    void Ended(DownloadBatch& batch);

private:
    void BatchFinished();

    DownloadsModel& m_downloads;
    std::unique_ptr<DownloadBatch> m_batch;
    std::unique_ptr<CopyHold> m_hold;
    BatchJournal m_journal;
    QStringList m_notDownloaded;
    VideoChoices m_notDownloadedChoices;
    QStringList m_lastActions;
};
