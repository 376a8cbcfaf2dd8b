/*
 * Turns the lines into entries up front, then walks them by index: Reach picks between the queue
 * of listed videos and the next line, Reached names the entry, and Advance leaves it behind.
 * Expand puts a playlist's videos in behind it and shifts the indexes the lines hold. The states
 * and reasons set in the entries come back as the summary and as the addresses not downloaded.
 */
#include "batchplan.h"

#include "addresscheck.h"
#include "batchtexts.h"

BatchPlan::BatchPlan(QStringList lines, bool otherSites, const VideoChoices& videos)
    : m_lines(std::move(lines))
    , m_otherSites(otherSites) {
    for (const QString& line : m_lines) {
        if (line.isEmpty()) {
            m_entryOfLine << -1;
            continue;
        }
        DownloadEntry entry;
        entry.address = line;
        // A line given twice gets two entries and counts twice; both find the same choice, as it
        // is looked up by address.
        if (const auto video = videos.constFind(line); video != videos.cend() && !video->IsEmpty())
            entry.video = std::make_shared<const VideoChoice>(*video);
        if (AddressCheck::Accepts(line, m_otherSites))
            ++m_total;
        else
            entry.state = DownloadState::Incorrect;
        m_entryOfLine << static_cast<int>(m_entries.size());
        m_entries << entry;
    }
}

// A queued video skips the check. By then m_index stands on the line after the playlist, which may
// be past the last one, so it must not be read.
bool BatchPlan::LineAccepted() const {
    return m_fromQueue || AddressCheck::Accepts(m_lines.at(m_index), m_otherSites);
}

int BatchPlan::Reached() const {
    return m_fromQueue ? m_queue.constFirst() : m_entryOfLine.at(m_index);
}

// m_fromQueue is cleared even while videos still wait, so Reach has to come before the next
// Reached.
void BatchPlan::Advance() {
    if (m_fromQueue)
        m_queue.removeFirst();
    else
        ++m_index;
    m_fromQueue = false;
}

// With the playlist at entry 2 and three videos, these become entries 3 to 5, a line at entry 3
// moves to 6, and a total of 5 becomes 7. An empty listing takes one off the total. Inserting may
// move the entries, so a reference got from Entry() must not be used after this call.
int BatchPlan::Expand(int entry, const QList<PlaylistListing::Video>& videos) {
    const int count = static_cast<int>(videos.size());
    const int first = entry + 1;
    for (int i = 0; i < count; ++i) {
        DownloadEntry video;
        video.address = videos.at(i).address;
        video.title = videos.at(i).title;
        m_entries.insert(first + i, video);
    }
    // The entries after the playlist moved down.
    for (int& line : m_entryOfLine) {
        if (line >= first)
            line += count;
    }
    Advance();
    // Listed from a line, so no other videos wait.
    for (int i = 0; i < count; ++i)
        m_queue << first + i;
    m_total += count - 1;
    return first;
}

QStringList BatchPlan::Summary() const {
    QStringList summary{BatchTexts::Done(m_downloaded, m_total, m_alreadyDownloaded)};
    for (const DownloadEntry& entry : m_entries) {
        switch (entry.state) {
        case DownloadState::Downloaded:
            for (const QString& file : entry.files)
                summary << entry.address + QLatin1String(": ") + file;
            break;
        case DownloadState::AlreadyThere:
            for (const QString& file : entry.files)
                summary << entry.address + QLatin1String(": ") + BatchTexts::AlreadyThere(file);
            break;
        case DownloadState::AlreadyDownloaded:
            summary << entry.address + QLatin1String(": ") + BatchTexts::AlreadyDownloaded();
            break;
        case DownloadState::Failed:
        case DownloadState::Stopped:
        case DownloadState::NotStarted:
            summary << entry.address + QLatin1String(": ") + entry.reason;
            break;
        default:
            break;
        }
    }
    return summary;
}

namespace {

// Shared by the two methods below, so that the choices belong to the same entries as the
// addresses.
bool NotDownloadedEntry(const DownloadEntry& entry) {
    return entry.state == DownloadState::Failed || entry.state == DownloadState::Stopped ||
           entry.state == DownloadState::NotStarted;
}

} // namespace

QStringList BatchPlan::NotDownloaded() const {
    QStringList addresses;
    for (const DownloadEntry& entry : m_entries) {
        if (NotDownloadedEntry(entry))
            addresses << entry.address;
    }
    return addresses;
}

VideoChoices BatchPlan::NotDownloadedChoices() const {
    VideoChoices choices;
    for (const DownloadEntry& entry : m_entries) {
        if (entry.video && NotDownloadedEntry(entry))
            choices.insert(entry.address, *entry.video);
    }
    return choices;
}
