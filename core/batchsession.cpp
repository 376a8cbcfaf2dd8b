#include "batchsession.h"

#include "batchtexts.h"
#include "downloadlogs.h"
#include "downloadsmodel.h"
#include "privatefolder.h"

#include <QFileInfo>

BatchSession::BatchSession(DownloadsModel& downloads, QObject* parent)
    : QObject(parent)
    , m_downloads(downloads) {}

BatchSession::~BatchSession() {
    // What ends while the session goes reports to no one.
    if (m_batch)
        m_batch->disconnect(this);
}

void BatchSession::Show(DownloadBatch& batch, DownloadsModel& downloads) {
    const int key = downloads.AddBatch(batch.Entries());
    connect(&batch, &DownloadBatch::EntryChanged, &downloads, [&downloads, &batch, key](int entry) {
        downloads.SetEntry(key, entry, batch.Entries().at(entry));
    });
    connect(&batch, &DownloadBatch::EntriesInserted, &downloads,
            [&downloads, &batch, key](int first, int count) {
                downloads.InsertEntries(key, first, batch.Entries().mid(first, count));
            });
}

DownloadBatch* BatchSession::Start(const QStringList& lines, const Tools& tools,
                                   DownloadBatch::ChoicesSource choices, const VideoChoices& videos,
                                   const QSet<QString>& again) {
    if (m_batch)
        return nullptr;
    m_batch = std::make_unique<DownloadBatch>(lines, tools.downloader, std::move(choices), videos);
    DownloadBatch& batch = *m_batch;
    batch.SetSearchPath(tools.searchPath);
    batch.SetJsRuntimes(tools.jsRuntimes);
    batch.SetDownloaderRelease(tools.release, tools.releaseOf, tools.own);
    batch.SetCacheFolder(tools.cacheFolder);
    batch.SetArchiveFolder(tools.archiveFolder, again);
    if (!tools.previous.isEmpty())
        batch.SetPreviousDownloader(tools.previous, tools.previousVersion, tools.currentVersion);
    // No update's clean-up removes a copy the batch runs, in this Quorvane or another.
    m_hold = std::make_unique<CopyHold>(
        tools.toolsRoot, QStringList{QFileInfo(tools.downloader).path()} + tools.searchPath);
    Show(batch, m_downloads);
    m_journal.Follow([&batch]() -> const QList<DownloadEntry>& { return batch.Entries(); });
    connect(&batch, &DownloadBatch::DownloadEnded, this, [this] { m_journal.Changed(); });
    // A playlist listed gives way to its videos.
    connect(&batch, &DownloadBatch::EntriesInserted, this, [this] { m_journal.Changed(); });
    // A batch that stops by itself (a full disk, the network gone) keeps its journal.
    connect(&batch, &DownloadBatch::Halting, this,
            [this](const QString&, const QString& address) { m_journal.KeepHalted(address); });
    connect(&batch, &DownloadBatch::Finished, this, &BatchSession::BatchFinished);
    emit Started(batch);
    batch.Start();
    return &batch;
}

BatchJournal::Recovered BatchSession::LookBack() {
    DownloadLogs::Prune();
    PrivateFolder::Sweep();
    const BatchJournal::Recovered recovered = BatchJournal::Recover();
    m_downloads.AddRecovered(recovered.addresses, recovered.videos);
    return recovered;
}

void BatchSession::Stop() {
    if (!m_batch)
        return;
    m_journal.Keep(false);
    m_batch->Stop();
}

void BatchSession::Quit() {
    if (!m_batch)
        return;
    m_journal.Keep(true);
    m_batch->Stop();
}

void BatchSession::SessionEnding() {
    // The process may be ended any moment now, or the log-out cancelled and the batch go on.
    if (m_batch)
        m_journal.Keep(true);
}

void BatchSession::BatchFinished() {
    m_journal.Ended(m_batch->Stopped());
    m_notDownloaded = m_batch->NotDownloaded();
    m_notDownloadedChoices = m_batch->NotDownloadedChoices();
    m_lastActions = m_batch->Actions();
    if (!m_batch->Halted().isEmpty())
        m_lastActions << BatchTexts::Halted(m_batch->Halted());
    m_hold.reset();
    // It is still emitting the signal that brought us here.
    DownloadBatch* batch = m_batch.release();
    batch->deleteLater();
    emit Ended(*batch);
}
