#pragma once

#include <QString>

class QPlainTextEdit;

// Appends the downloader's output to the console box at its end, without rewriting what is
// already there, and keeps the end in view. "\r\n" is a line break even when a read ends
// between the two characters.
class ConsoleWriter {
public:
    explicit ConsoleWriter(QPlainTextEdit& console);

    void Append(const QString& text);
    // Adds text as a line of its own: starts a new line first when needed and ends it.
    void AppendLine(const QString& text);
    void Clear();

private:
    void Insert(const QString& text);

    QPlainTextEdit& m_console;
    bool m_pendingCr = false;
};
