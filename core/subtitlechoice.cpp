#include "subtitlechoice.h"

#include <QLocale>
#include <QRegularExpression>

const QString SubtitleChoice::Window = QStringLiteral("window");
const QString SubtitleChoice::English = QStringLiteral("en");
const QString SubtitleChoice::All = QStringLiteral("all");

namespace {

// The downloader takes each entry of --sub-langs as a regular expression that must match a whole
// language name, and sites name a language with its region or script too ("de-DE", "en-GB",
// "pt-BR"): so a language is asked for with any of them.
QString AnyVariant(const QString& codes) {
    return codes + QStringLiteral("(-.*)?");
}

} // namespace

QStringList SubtitleChoice::Keys() {
    return {Window, English, All};
}

bool SubtitleChoice::Single(const QString& key) {
    return key == Window || key == English;
}

QString SubtitleChoice::Languages(const QString& key, const QString& language) {
    if (key == English)
        return AnyVariant(QStringLiteral("en"));
    if (key == All) // live chat replays are no subtitles
        return QStringLiteral("all,-live_chat");
    if (key != Window)
        return {};
    const QLocale locale(language);
    switch (locale.language()) {
    case QLocale::C:
    case QLocale::AnyLanguage:
        return AnyVariant(QStringLiteral("en"));
    case QLocale::Chinese:
        // YouTube names Chinese by its script ("zh-Hans", "zh-Hant") or a region ("zh-CN",
        // "zh-TW"); the window's script decides which of the two writings it is.
        return locale.script() == QLocale::TraditionalHanScript
                   ? QStringLiteral("zh-(Hant|TW|HK|MO).*")
                   : QStringLiteral("zh(-(Hans|CN|SG).*)?");
    case QLocale::Hebrew: // YouTube still uses the older code
        return AnyVariant(QStringLiteral("(he|iw)"));
    case QLocale::NorwegianBokmal: // YouTube names Norwegian "no"
        return AnyVariant(QStringLiteral("(nb|no)"));
    default:
        break;
    }
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    const QString first = language.section(QLatin1Char('_'), 0, 0);
    return code.match(first).hasMatch() ? AnyVariant(first) : AnyVariant(QStringLiteral("en"));
}

QString SubtitleChoice::Shown(const QString& languages) {
    if (languages.startsWith(All))
        return {};
    static const QRegularExpression code(QStringLiteral("[a-z]{2,3}"));
    return code.match(languages).captured();
}
