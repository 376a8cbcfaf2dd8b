#include "batchjournal.h"

#include "addresscheck.h"
#include "statefolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

// What marks a journal as one of ours, and its layout.
const QString Marker = QStringLiteral("quorvane-journal");
constexpr int Layout = 1;
// A journal larger than this is no journal of ours.
constexpr qint64 MaxSize = 64 * 1024 * 1024;

QString Base() {
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// The addresses in a journal, and the choices of their videos; nothing when it is not one of
// ours.
std::optional<QStringList> Read(const QString& path, VideoChoices& videos) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSize)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject journal = document.object();
    if (!document.isObject() || journal.value(Marker).toInt() != Layout ||
        !journal.value(QStringLiteral("addresses")).isArray())
        return std::nullopt;
    QStringList addresses;
    for (const QJsonValue& address : journal.value(QStringLiteral("addresses")).toArray()) {
        if (!address.isString())
            return std::nullopt;
        // What a batch can have taken, Other sites too or not; putting back checks the option.
        if (AddressCheck::Accepts(address.toString(), true))
            addresses << address.toString();
    }
    // A choice that is not sound is dropped; its address downloads with the batch's choices.
    const QJsonObject choices = journal.value(QStringLiteral("videos")).toObject();
    for (const QString& address : addresses) {
        const VideoChoice video = VideoChoice::FromJson(choices.value(address).toObject());
        if (!video.IsEmpty())
            videos.insert(address, video);
    }
    return addresses;
}

} // namespace

BatchJournal::BatchJournal()
    : m_path(Folder() + QLatin1Char('/') + Base())
    , m_lock(m_path + QStringLiteral(".lock")) {
    m_path += QStringLiteral(".json");
    m_lock.setStaleLockTime(0);
}

BatchJournal::~BatchJournal() {
    // Quorvane ends with the batch under way (the session ends, or the process is told to go):
    // what it has not downloaded stays for the next start.
    if (m_running)
        WritePending();
}

QString BatchJournal::Folder() {
    return StateFolder::Path() + QStringLiteral("/journals");
}

bool BatchJournal::WritePending() {
    VideoChoices videos;
    const QStringList pending = Pending(&videos);
    return Write(pending, videos);
}

QStringList BatchJournal::Pending(VideoChoices* videos) const {
    QStringList addresses;
    if (!m_entries)
        return addresses;
    for (const DownloadEntry& entry : m_entries()) {
        switch (entry.state) {
        case DownloadState::Waiting:
        case DownloadState::Downloading:
        case DownloadState::Stopped:
        case DownloadState::NotStarted:
            addresses << entry.address;
            break;
        case DownloadState::Failed:
            if (entry.address != m_halted)
                continue;
            addresses << entry.address;
            break;
        default:
            continue;
        }
        if (videos && entry.video)
            videos->insert(entry.address, *entry.video);
    }
    return addresses;
}

void BatchJournal::Follow(Entries entries) {
    m_entries = std::move(entries);
    m_running = true;
    m_keep = false;
    m_halted.clear();
    WritePending();
    // Each write is flushed to the disk, which costs more than a quick address; so the changes of
    // a moment go in one write. Until then a crash would offer back an address that was already
    // downloaded, which the downloader then finds there: more, never fewer.
    m_flush.setSingleShot(true);
    m_flush.setInterval(FlushDelay);
    m_flush.disconnect();
    QObject::connect(&m_flush, &QTimer::timeout, [this] {
        QElapsedTimer cost;
        cost.start();
        WritePending();
        // The journal of a large batch costs more to write: the next write waits accordingly, so
        // that writing stays a small share of the batch's time however many addresses it has.
        m_flush.setInterval(
            std::max(FlushDelay, std::chrono::milliseconds(cost.elapsed() * FlushSpacingPerCost)));
    });
}

void BatchJournal::Changed() {
    if (m_running && !m_flush.isActive())
        m_flush.start();
}

void BatchJournal::Ended(bool stopped) {
    m_flush.stop();
    // Run to its end, or stopped by the person: nothing is left to offer.
    if (m_keep && stopped)
        WritePending();
    else
        Remove();
    m_keep = false;
    m_running = false;
    m_entries = {};
}

void BatchJournal::KeepHalted(const QString& address) {
    m_halted = address;
    Keep(true);
}

void BatchJournal::Keep(bool keep) {
    m_keep = keep;
    if (keep && m_running) {
        m_flush.stop();
        WritePending();
    }
}

bool BatchJournal::Write(const QStringList& pending, const VideoChoices& videos) {
    if (pending.isEmpty()) {
        Remove();
        return true;
    }
    // Held from the first journal on, as long as this Quorvane runs: its journal is never taken
    // for one left by a crash. Not at start, where the lock's flush to the disk would hold up
    // every start, also those that run no batch.
    if (!m_lock.isLocked() && QDir().mkpath(Folder()))
        m_lock.tryLock(0);
    QJsonObject journal{{Marker, Layout},
                        {QStringLiteral("addresses"), QJsonArray::fromStringList(pending)}};
    QJsonObject choices;
    for (auto video = videos.cbegin(); video != videos.cend(); ++video)
        choices.insert(video.key(), video->ToJson());
    if (!choices.isEmpty())
        journal.insert(QStringLiteral("videos"), choices);
    QSaveFile file(m_path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(journal).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
}

void BatchJournal::Remove() {
    QFile::remove(m_path);
}

BatchJournal::Recovered BatchJournal::Recover() {
    Recovered recovered;
    const QDir folder(Folder());
    for (const QString& name :
         folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Time)) {
        const QString path = folder.filePath(name);
        QLockFile lock(path.chopped(5) + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // its Quorvane runs
        if (const std::optional<QStringList> addresses = Read(path, recovered.videos)) {
            recovered.addresses << *addresses;
            QFile::remove(path);
        } else {
            // Kept for a look, under a name no later start reads again.
            const QString aside = path + QStringLiteral(".unreadable");
            QFile::remove(aside);
            if (!QFile::rename(path, aside))
                QFile::remove(path);
            recovered.unreadable << QDir::toNativeSeparators(aside);
        }
        lock.unlock();
    }
    // A Quorvane killed while no batch ran leaves its lock alone: it goes once that Quorvane is.
    for (const QString& name : folder.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (QFileInfo::exists(folder.filePath(name.chopped(5) + QStringLiteral(".json"))))
            continue;
        QLockFile lock(folder.filePath(name));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
    recovered.addresses.removeDuplicates();
    return recovered;
}
