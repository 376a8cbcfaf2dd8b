#pragma once

#include <QString>
#include <QStringList>

// The subtitles a person may ask for (Options > Subtitles), by key as they are kept: none, the
// window's language, English, or every written language; and the downloader's --sub-langs for each.
class SubtitleChoice {
public:
    static const QString Window;  // "window"
    static const QString English; // "en"
    static const QString All;     // "all"

    // The keys offered, after "none" (an empty key).
    static QStringList Keys();
    // Whether `key` asks for one language, the one automatic subtitles may be added for.
    static bool Single(const QString& key);
    // The downloader's --sub-langs for the key, with `language` the window's (a QLocale name such
    // as "de_DE"); empty for none or a key not offered.
    // Each language is a regular expression that takes in its regional and script variants.
    static QString Languages(const QString& key, const QString& language);
    // The language that Languages() asks for, as a code such as "de" to show; empty for every
    // language.
    static QString Shown(const QString& languages);
};
