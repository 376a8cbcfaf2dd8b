#include "consolewriter.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

ConsoleWriter::ConsoleWriter(QPlainTextEdit& console)
    : m_console(console) {}

void ConsoleWriter::Append(const QString& text) {
    // Works out what this piece leaves on screen before touching the document, so that a
    // thousand overwriting updates in one read cost one insertion.
    QString added;
    added.reserve(text.size());
    bool replaceLastLine = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r')) {
            m_pendingCr = true;
            continue;
        }
        if (m_pendingCr && c != QLatin1Char('\n')) {
            const qsizetype lineStart = added.lastIndexOf(QLatin1Char('\n'));
            if (lineStart >= 0) {
                added.truncate(lineStart + 1);
            } else {
                added.clear();
                replaceLastLine = true; // the line began before this piece
            }
        }
        m_pendingCr = false;
        added += c;
    }
    Insert(added, replaceLastLine);
}

void ConsoleWriter::AppendLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    // A pending carriage return is dropped: the line it would have erased stays in view.
    m_pendingCr = false;
    if (!m_console.document()->lastBlock().text().isEmpty())
        line.prepend(QLatin1Char('\n'));
    Insert(line + QLatin1Char('\n'), false);
}

void ConsoleWriter::Clear() {
    m_pendingCr = false;
    m_console.clear();
}

void ConsoleWriter::Insert(const QString& text, bool replaceLastLine) {
    if (text.isEmpty() && !replaceLastLine)
        return;
    QTextCursor end(m_console.document());
    end.movePosition(QTextCursor::End);
    if (replaceLastLine) {
        end.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    end.insertText(text);
    m_console.setTextCursor(end);
    m_console.verticalScrollBar()->setValue(m_console.verticalScrollBar()->maximum());
}
