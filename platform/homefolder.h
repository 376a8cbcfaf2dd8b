#pragma once

#include <QStringList>

// How the user's home folder may be written in a path that a program prints: with either
// separator, resolved through a link, in Python's repr() form (each backslash doubled) and, on
// Windows, in its 8.3 short form; and whether the system tells names apart by case (Windows does
// not).
class HomeFolder {
public:
    static QStringList Spellings();
    static Qt::CaseSensitivity NameCase();
};
