#pragma once

#include <QString>
#include <QStringView>

// The console's terminal rules, without the widget: turns the downloader's output into what the
// console is to show. Carriage returns behave as on a terminal: "\r\n" is a line break, while a
// lone "\r" goes back to the start of the line, so that the text after it replaces that line
// (progress updates overwrite each other), except after a bare message prefix ("ERROR: \r..."),
// which stays. All of this holds however the output is split into pieces.
//
// What is appended gathers until the view takes it (TakeEdit), so that a burst of pieces reaches
// the widget in one insertion: only what survives the carriage returns is kept.
class ConsoleText {
public:
    // What the view does to show what has gathered: remove its last line first when asked, then
    // add the text at its end.
    struct Edit {
        bool replaceLastLine = false;
        QString text;
    };

    void Append(QStringView text);
    // Adds text as a line of its own: starts a new line first unless the view's last line is
    // empty (`atLineStart`), and ends it. Take what has gathered before calling this.
    void AppendLine(const QString& text, bool atLineStart);
    void Clear();

    bool HasEdit() const { return !m_pending.isEmpty() || m_replaceLastLine; }
    qsizetype PendingSize() const { return m_pending.size(); }
    void Reserve(qsizetype size) { m_pending.reserve(size); }
    Edit TakeEdit();

private:
    // Adds a piece of a line without its line break and trailing carriage returns.
    void AppendWithinLine(QStringView core);
    void AddToLine(QStringView text);
    // Whether the current line is a message prefix alone, spaces after it aside.
    bool AtBarePrefix() const;
    static bool Blank(QStringView text);
    // Back to the start of the line: the text that follows replaces it.
    void EraseCurrentLine();

    QString m_pending;              // text the view does not have yet
    bool m_replaceLastLine = false; // the view's last line is to go before m_pending is added
    bool m_pendingCr = false;
    QString m_head;          // the start of the current line, as long as a message prefix
    bool m_restBlank = true; // and all after it is spaces
};
