#include "playlistlisting.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString EntryMark = QStringLiteral("quorvane-entry ");
const QString PlaylistMark = QStringLiteral("quorvane-playlist ");
// What the downloader prints for a field the entry lacks.
const QString Missing = QStringLiteral("NA");

// The strings of a JSON array; empty when the text is not one.
QStringList Strings(const QString& text) {
    QStringList strings;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array())
        strings << (value.isString() && value.toString() != Missing ? value.toString() : QString());
    return strings;
}

} // namespace

const QString PlaylistListing::EntryTemplate =
    EntryMark + QStringLiteral("[%(url)j,%(id)j,%(title)j]");
const QString PlaylistListing::PlaylistTemplate = PlaylistMark + QStringLiteral("[%(title)j]");

void PlaylistListing::Reset() {
    m_partial.clear();
    m_videos.clear();
    m_addresses.clear();
    m_title.clear();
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
        const QStringList fields = Strings(line.mid(PlaylistMark.size()));
        if (!fields.isEmpty() && !fields.constFirst().isEmpty())
            m_title = fields.constFirst();
        return true;
    }
    if (!line.startsWith(EntryMark))
        return false;
    const QStringList fields = Strings(line.mid(EntryMark.size()));
    if (fields.size() != 3)
        return true;
    // An entry listed flat names its page; one that gives only its id is a YouTube video.
    QString address = fields.at(0);
    if (!address.startsWith(QLatin1String("http")) && !fields.at(1).isEmpty())
        address = QStringLiteral("https://www.youtube.com/watch?v=") + fields.at(1);
    if (address.startsWith(QLatin1String("http")) && !m_addresses.contains(address)) {
        m_addresses.insert(address);
        m_videos << Video{address, fields.at(2)};
    }
    return true;
}
