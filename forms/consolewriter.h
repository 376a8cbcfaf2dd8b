#pragma once

#include <QString>

class QPlainTextEdit;

// Appends the downloader's output to the console box at its end, without rewriting what is
// already there, and keeps the end in view while the view is at the end. Carriage returns behave as
// on a terminal: "\r\n" is a line break, while a lone "\r" goes back to the start of the line, so
// that the text after it replaces that line (progress updates overwrite each other). Both hold
// however the output is split into pieces.
//
// Pieces that arrive in one burst are gathered and reach the widget in one insertion, once the
// event loop turns (or sooner when much has gathered), since each insertion costs a layout pass.
class ConsoleWriter {
public:
    explicit ConsoleWriter(QPlainTextEdit& console);

    void Append(QStringView text);
    // Adds text as a line of its own: starts a new line first when needed and ends it.
    void AppendLine(const QString& text);
    void Clear();
    // Puts what has gathered into the widget now.
    void Flush();

private:
    // Adds a piece of a line without its line break and trailing carriage returns.
    void AppendWithinLine(QStringView core);
    void AddToLine(QStringView text);
    // Whether the current line is a message prefix alone, spaces after it aside.
    bool AtBarePrefix() const;
    static bool Blank(QStringView text);
    // Back to the start of the line: the text that follows replaces it.
    void EraseCurrentLine();

    QPlainTextEdit& m_console;
    QString m_pending;              // text not yet in the widget
    bool m_replaceLastLine = false; // the widget's last line is to go before m_pending is added
    bool m_pendingCr = false;
    bool m_flushScheduled = false;
    QString m_head;          // the start of the current line, as long as a message prefix
    bool m_restBlank = true; // and all after it is spaces
};
