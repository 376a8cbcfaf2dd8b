#pragma once

#include <QString>

class QPlainTextEdit;

// Appends the downloader's output to the console box at its end, without rewriting what is
// already there, and keeps the end in view. Carriage returns behave as on a terminal: "\r\n" is
// a line break, while a lone "\r" goes back to the start of the line, so that the text after it
// replaces that line (progress updates overwrite each other). Both hold however the output is
// split into pieces.
class ConsoleWriter {
public:
    explicit ConsoleWriter(QPlainTextEdit& console);

    void Append(const QString& text);
    // Adds text as a line of its own: starts a new line first when needed and ends it.
    void AppendLine(const QString& text);
    void Clear();

private:
    void Insert(const QString& text, bool replaceLastLine);

    QPlainTextEdit& m_console;
    bool m_pendingCr = false;
};
