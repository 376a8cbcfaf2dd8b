#include "videochoice.h"

#include <QRegularExpression>

namespace {

// What a format selector takes as a name or a language without reading an operator into it.
bool Plain(const QString& text, const QString& allowed, int longest) {
    if (text.isEmpty() || text.size() > longest)
        return false;
    for (QChar c : text) {
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) &&
            !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) &&
            !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !allowed.contains(c))
            return false;
    }
    return true;
}

constexpr int LongestSeconds = 1000 * 3600;

QString Padded(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString VideoChoice::Selector(const QString& fallback) const {
    QStringList choices;
    if (Joined()) {
        const QString joined = format + QStringLiteral("+ba");
        if (!audioLanguage.isEmpty())
            choices << joined + QStringLiteral("[language^=") + audioLanguage + u']';
        choices << joined;
    }
    choices << format;
    if (!fallback.isEmpty())
        choices << fallback;
    return choices.join(u'/');
}

bool VideoChoice::Selectable(const QString& format) {
    return Plain(format, QStringLiteral("_.-="), 64);
}

QString VideoChoice::Time(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(Padded(minutes), Padded(seconds % 60));
    return QStringLiteral("%1:%2").arg(minutes).arg(Padded(seconds % 60));
}

std::optional<int> VideoChoice::ParseTime(const QString& text) {
    static const QRegularExpression time(
        QStringLiteral("^\\s*(?:(?:(\\d{1,4}):)?([0-5]?\\d):)?(\\d{1,7})\\s*$"));
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool parts = match.hasCaptured(2);
    const qint64 seconds = match.captured(3).toLongLong();
    // Past a minute's colon, seconds stay under 60.
    if (parts && (seconds > 59 || match.captured(3).size() > 2))
        return std::nullopt;
    const qint64 total =
        match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60 + seconds;
    if (total > LongestSeconds)
        return std::nullopt;
    return static_cast<int>(total);
}

QString VideoChoice::Sections() const {
    const auto full = [](int seconds) {
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(Padded(seconds / 60 % 60), Padded(seconds % 60));
    };
    return u'*' + full(from) + u'-' + full(to);
}

QString VideoChoice::NamePart() const {
    return QStringLiteral(" [%1–%2]").arg(Time(from), Time(to)).replace(u':', u'-');
}

QJsonObject VideoChoice::ToJson() const {
    QJsonObject json;
    if (HasFormat()) {
        json.insert(QStringLiteral("format"), format);
        json.insert(QStringLiteral("audioOnly"), audioOnly);
        json.insert(QStringLiteral("withAudio"), withAudio);
        if (!audioLanguage.isEmpty())
            json.insert(QStringLiteral("audioLanguage"), audioLanguage);
        if (!container.isEmpty())
            json.insert(QStringLiteral("container"), container);
        json.insert(QStringLiteral("formatText"), formatText);
    }
    if (HasClip()) {
        json.insert(QStringLiteral("from"), from);
        json.insert(QStringLiteral("to"), to);
        json.insert(QStringLiteral("exactCut"), exactCut);
    }
    return json;
}

VideoChoice VideoChoice::FromJson(const QJsonObject& json) {
    VideoChoice choice;
    const QString format = json.value(QStringLiteral("format")).toString();
    if (json.contains(QStringLiteral("format"))) {
        choice.format = format;
        choice.audioOnly = json.value(QStringLiteral("audioOnly")).toBool();
        choice.withAudio = json.value(QStringLiteral("withAudio")).toBool();
        choice.audioLanguage = json.value(QStringLiteral("audioLanguage")).toString();
        choice.container = json.value(QStringLiteral("container")).toString();
        choice.formatText = json.value(QStringLiteral("formatText")).toString().left(200);
        const bool container = choice.container.isEmpty() ||
                               choice.container == QLatin1String("mp4") ||
                               choice.container == QLatin1String("mkv");
        if (!Selectable(format) || !container ||
            (json.contains(QStringLiteral("audioLanguage")) &&
             !Plain(choice.audioLanguage, QStringLiteral("-"), 16)))
            return {};
    }
    if (json.contains(QStringLiteral("from")) || json.contains(QStringLiteral("to"))) {
        const QJsonValue from = json.value(QStringLiteral("from"));
        const QJsonValue to = json.value(QStringLiteral("to"));
        choice.from = from.toInt(-1);
        choice.to = to.toInt(-1);
        choice.exactCut = json.value(QStringLiteral("exactCut")).toBool();
        if (!from.isDouble() || !to.isDouble() || !choice.HasClip() || choice.to > LongestSeconds)
            return {};
    }
    return choice;
}
