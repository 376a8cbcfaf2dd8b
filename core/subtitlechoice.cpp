#include "subtitlechoice.h"

const QString SubtitleChoice::Window = QStringLiteral("window");
const QString SubtitleChoice::English = QStringLiteral("en");
const QString SubtitleChoice::All = QStringLiteral("all");

QStringList SubtitleChoice::Keys() {
    return {Window, English, All};
}

bool SubtitleChoice::Single(const QString& key) {
    return key == Window || key == English;
}

QString SubtitleChoice::Languages(const QString& key, const QString& language) {
    if (key == English)
        return QStringLiteral("en");
    if (key == All) // live chat replays are no subtitles
        return QStringLiteral("all,-live_chat");
    if (key == Window)
        return language.section(QLatin1Char('_'), 0, 0);
    return {};
}
