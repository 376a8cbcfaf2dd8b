#pragma once

#include <QLocale>
#include <QStringList>

// The program in the person's language: its own translation and Qt's (the standard dialogs and
// buttons) for the first of the system's languages that is shipped (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as the system sets them). English, the language of the source, needs none
// and is what any other language gets.
class Translations {
public:
    // The languages shipped besides English, as in the translation files' names.
    static QStringList Shipped();
    // Installs the translations for the locale's languages, in place of any installed before;
    // returns the language installed, or an empty text for English.
    static QString Install(const QLocale& locale);
    // Where the program's translation files are found: beside the program in the build tree and
    // on Windows, or in share/quorvane/translations of an installed copy.
    static QString Directory();
};
