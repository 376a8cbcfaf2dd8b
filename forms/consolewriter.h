#pragma once

#include "consoletext.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QPlainTextEdit;

// Shows the downloader's output in the console box by the terminal rules of ConsoleText: each
// piece is added at the end, without rewriting what is already there, and the end stays in view
// while the view is at the end. Like a terminal's scroll-back, the console keeps the most recent
// MaxLines lines (the whole output is in the download's log): the first time it lets lines go it
// says so in its first line, and a reader scrolled back keeps the place being read.
//
// Pieces that arrive in one burst are gathered and reach the widget in one insertion, once the
// event loop turns (or sooner when much has gathered), since each insertion costs a layout pass.
// A flood of output reaches it at most ten times a second, and so do the fresh starts of a batch of
// quick addresses, each cleared and shown anew.
class ConsoleWriter {
public:
    static constexpr int MaxLines = 10'000;

    explicit ConsoleWriter(QPlainTextEdit& console);

    void Append(QStringView text);
    // Adds text as a line of its own: starts a new line first when needed and ends it.
    void AppendLine(const QString& text);
    // As AppendLine for each, in one insertion: thousands of lines (a large batch's summary)
    // cost the widget one layout pass, not one each.
    // They are let go before the widget gets them, so that they are not held twice meanwhile.
    void AppendLines(QStringList lines);
    // Empties the console at its next flush, so that an address that follows at once is shown
    // in the same pass.
    void Clear();
    // Puts what has gathered into the widget now.
    void Flush();

private:
    void ScheduleFlush();
    // Flushes now, or a moment later in a flood of output or a run of quick clears.
    void FlushWhenDue();
    // Has the flush wait for what is left of `interval` since `last`; whether any was left.
    bool HoldBack(const QElapsedTimer& last, std::chrono::milliseconds interval);
    // Lets the oldest lines go, beyond MaxLines.
    void Trim(bool following);
    // The first line once lines have gone.
    static QString Note();

    QPlainTextEdit& m_console;
    ConsoleText m_text;
    bool m_flushScheduled = false;
    QTimer m_later; // a flush held back by FlushWhenDue()
    QElapsedTimer m_lastFlush;
    bool m_clearPending = false;
    QElapsedTimer m_lastClear; // since a clear last reached the widget
    bool m_trimmed = false;    // since the console was last cleared
};
