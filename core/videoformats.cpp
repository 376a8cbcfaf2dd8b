#include "videoformats.h"

#include "videochoice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A codec as yt-dlp names it, "none" and missing alike empty.
QString Codec(const QJsonValue& value) {
    const QString codec = value.toString();
    return codec == QLatin1String("none") ? QString() : codec;
}

// As yt-dlp compares codecs for a container: the first part, without noughts ("av01.0.08M" is
// "av1").
QString Family(const QString& codec) {
    return codec.section(u'.', 0, 0).remove(u'0').toLower();
}

} // namespace

QString VideoFormats::Format::Picture() const {
    if (resolution.isEmpty() || fps <= 0)
        return resolution;
    return QStringLiteral("%1 %2fps").arg(resolution).arg(qRound(fps));
}

QString VideoFormats::Format::Text() const {
    QStringList parts;
    if (!resolution.isEmpty())
        parts << Picture();
    QStringList codecs;
    for (const QString& codec : {videoCodec, audioCodec}) {
        if (!codec.isEmpty())
            codecs << codec.section(u'.', 0, 0);
    }
    if (!codecs.isEmpty())
        parts << codecs.join(QStringLiteral(" + "));
    if (!language.isEmpty() && AudioOnly())
        parts << language;
    return parts.join(QStringLiteral(", "));
}

bool VideoFormats::Read(const QByteArray& json) {
    *this = VideoFormats();
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(json.trimmed(), &problem);
    const QJsonObject video = document.object();
    if (!document.isObject()) {
        m_error = tr("The downloader's answer could not be read.");
        return false;
    }
    const QString type = video.value(QStringLiteral("_type")).toString();
    if (type == QLatin1String("playlist") || type == QLatin1String("multi_video")) {
        m_error = tr("This address is a playlist or a channel, not one video.");
        return false;
    }
    m_title = video.value(QStringLiteral("title")).toString();
    m_duration = qMax(0, qRound(video.value(QStringLiteral("duration")).toDouble()));
    const QJsonArray formats = video.value(QStringLiteral("formats")).toArray();
    // yt-dlp lists them worst first.
    for (qsizetype i = formats.size() - 1; i >= 0; --i) {
        const QJsonObject object = formats.at(i).toObject();
        Format format;
        format.id = object.value(QStringLiteral("format_id")).toString();
        format.videoCodec = Codec(object.value(QStringLiteral("vcodec")));
        format.audioCodec = Codec(object.value(QStringLiteral("acodec")));
        // Storyboards and the like have neither.
        if (format.id.isEmpty() || (format.videoCodec.isEmpty() && format.audioCodec.isEmpty()))
            continue;
        const int width = object.value(QStringLiteral("width")).toInt();
        const int height = object.value(QStringLiteral("height")).toInt();
        if (!format.videoCodec.isEmpty())
            format.resolution = width > 0 && height > 0
                                    ? QStringLiteral("%1x%2").arg(width).arg(height)
                                    : object.value(QStringLiteral("resolution")).toString();
        format.fps = object.value(QStringLiteral("fps")).toDouble();
        format.container = object.value(QStringLiteral("ext")).toString();
        format.size = static_cast<qint64>(object.value(QStringLiteral("filesize")).toDouble());
        if (format.size <= 0)
            format.size =
                static_cast<qint64>(object.value(QStringLiteral("filesize_approx")).toDouble());
        format.bitrate = object.value(QStringLiteral("tbr")).toDouble();
        format.language = object.value(QStringLiteral("language")).toString();
        format.note = object.value(QStringLiteral("format_note")).toString();
        format.selectable = VideoChoice::Selectable(format.id);
        (format.AudioOnly() ? m_audio : m_video) << format;
    }
    if (m_video.isEmpty() && m_audio.isEmpty()) {
        m_error = tr("The downloader lists no formats for this video.");
        return false;
    }
    for (const QJsonValue& value : video.value(QStringLiteral("chapters")).toArray()) {
        const QJsonObject object = value.toObject();
        Chapter chapter;
        chapter.start = qMax(0, qRound(object.value(QStringLiteral("start_time")).toDouble()));
        chapter.end = qRound(object.value(QStringLiteral("end_time")).toDouble());
        chapter.title = object.value(QStringLiteral("title")).toString();
        if (chapter.end > chapter.start)
            m_chapters << chapter;
    }
    return true;
}

QStringList VideoFormats::Languages() const {
    QStringList languages;
    for (const Format& format : m_audio) {
        if (!format.language.isEmpty() && !languages.contains(format.language))
            languages << format.language;
    }
    return languages;
}

const VideoFormats::Format* VideoFormats::BestAudio(const QString& language) const {
    const auto found =
        std::find_if(m_audio.cbegin(), m_audio.cend(), [&language](const Format& format) {
            return language.isEmpty() || format.language.startsWith(language);
        });
    return found == m_audio.cend() ? nullptr : &*found;
}

QString VideoFormats::Container(const Format& video, const Format* audio) {
    static const QStringList Mp4{QStringLiteral("av1"),  QStringLiteral("hevc"),
                                 QStringLiteral("avc1"), QStringLiteral("mp4a"),
                                 QStringLiteral("ac-4"), QStringLiteral("h264"),
                                 QStringLiteral("aacl"), QStringLiteral("ec-3")};
    const QString sound = audio ? audio->audioCodec : video.audioCodec;
    return Mp4.contains(Family(video.videoCodec)) && Mp4.contains(Family(sound))
               ? QStringLiteral("mp4")
               : QStringLiteral("mkv");
}
