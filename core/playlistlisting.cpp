#include "playlistlisting.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace {

const QString EntryMark = QStringLiteral("quorvane-entry ");
const QString PlaylistMark = QStringLiteral("quorvane-playlist ");
// What the downloader prints for a field the entry lacks.
const QString Missing = QStringLiteral("NA");
constexpr qsizetype EntryFields = 5;

// The strings of a JSON array; nothing when the text is not one. A field that is missing, null or
// no string is empty.
std::optional<QStringList> Strings(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList strings;
    for (const QJsonValue& value : document.array())
        strings << (value.isString() && value.toString() != Missing ? value.toString() : QString());
    return strings;
}

// Whether an entry is itself a list: a YouTube playlist or channel (tab), or any playlist.
bool IsList(const QString& extractor, const QString& type) {
    return extractor == QLatin1String("YoutubeTab") ||
           extractor == QLatin1String("YoutubePlaylist") || type == QLatin1String("playlist") ||
           type == QLatin1String("multi_video");
}

} // namespace

const QString PlaylistListing::EntryTemplate =
    EntryMark + QStringLiteral("[%(url)j,%(id)j,%(title)j,%(ie_key)j,%(_type)j]");
const QString PlaylistListing::PlaylistTemplate = PlaylistMark + QStringLiteral("[%(title)j]");

void PlaylistListing::Reset() {
    *this = PlaylistListing();
}

void PlaylistListing::Continue() {
    m_partial.clear();
    m_continued = true;
}

QString PlaylistListing::Feed(const QString& chunk) {
    m_partial += chunk;
    QString others;
    qsizetype start = 0;
    for (qsizetype end; (end = m_partial.indexOf(QLatin1Char('\n'), start)) >= 0; start = end + 1) {
        const QString line = m_partial.mid(start, end + 1 - start);
        if (!Take(line.trimmed()))
            others += line;
    }
    m_partial.remove(0, start);
    return others;
}

QString PlaylistListing::Finish() {
    const QString rest = std::exchange(m_partial, QString());
    return Take(rest.trimmed()) ? QString() : rest;
}

bool PlaylistListing::Take(const QString& line) {
    if (line.startsWith(PlaylistMark)) {
        const QStringList fields = Strings(line.mid(PlaylistMark.size())).value_or(QStringList());
        if (!m_continued && !fields.isEmpty() && !fields.constFirst().isEmpty())
            m_title = fields.constFirst();
        return true;
    }
    if (!line.startsWith(EntryMark))
        return false;
    const std::optional<QStringList> fields = Strings(line.mid(EntryMark.size()));
    if (!fields || fields->size() != EntryFields) {
        ++m_unreadable;
        return true;
    }
    const QString& id = fields->at(1);
    // An entry listed flat names its page; one that gives only its id is a YouTube video.
    QString address = fields->at(0);
    if (IsList(fields->at(3), fields->at(4))) {
        const QString key = id.isEmpty() ? address : id;
        if (address.startsWith(QLatin1String("http")) && !m_listSeen.contains(key)) {
            m_listSeen.insert(key);
            m_lists << List{address, id};
        }
        return true;
    }
    if (!address.startsWith(QLatin1String("http")) && !id.isEmpty())
        address = QStringLiteral("https://www.youtube.com/watch?v=") + id;
    if (address.startsWith(QLatin1String("http")) && !m_addresses.contains(address)) {
        m_addresses.insert(address);
        m_videos << Video{address, fields->at(2)};
    }
    return true;
}
