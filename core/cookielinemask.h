#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

// Hides what the downloader prints of a cookies.txt line. A line of that file it cannot read is
// quoted whole in its warning or error, value and all: with its tabs as they are, or in Python's
// form, where each tab shows as "\t". Such a line has several tabs (a cookie line has six) and a
// TRUE or FALSE field between two of them, which no other line the downloader prints has; it is
// shown up to its first separator (the cookie's domain), and the rest gives way to a note. Output
// arrives in pieces, so a line that holds a tab, or a backslash that may begin one, is held back
// until it ends; any other text passes at once. The log keeps the output as it was, in a file only
// its owner can read.
class CookieLineMask {
    Q_DECLARE_TR_FUNCTIONS(CookieLineMask)

public:
    // A line longer than this is decided on without waiting for its end.
    static constexpr qsizetype MaxHeld = 64 * 1024;

    // Takes output as it arrives; returns what may be shown of it now.
    QString Feed(QStringView text);
    // What was held back, at the end of the output.
    QString Finish();
    void Reset();

    // The text, read whole, with every line that quotes a cookie line hidden.
    static QString Masked(QStringView text);
    // Whether a line (without its line break) quotes a line of a cookies.txt file.
    static bool QuotesCookie(QStringView line);

private:
    // The line, hidden from its first separator on.
    static QString Hide(QStringView line);
    QString TakeLine(QStringView line);

    QString m_held;        // the start of a line that may still turn out to quote a cookie
    bool m_hiding = false; // the rest of the current line is hidden
};
