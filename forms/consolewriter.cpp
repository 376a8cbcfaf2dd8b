#include "consolewriter.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

ConsoleWriter::ConsoleWriter(QPlainTextEdit& console)
    : m_console(console) {}

void ConsoleWriter::Append(const QString& text) {
    if (text.isEmpty())
        return;
    QString lines;
    lines.reserve(text.size() + 1);
    qsizetype i = 0;
    if (m_pendingCr) {
        m_pendingCr = false;
        lines += QLatin1Char('\n');
        if (text.front() == QLatin1Char('\n'))
            i = 1;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r')) {
            lines += c;
        } else if (i + 1 == text.size()) {
            m_pendingCr = true; // the next read tells whether a line feed follows
        } else {
            lines += QLatin1Char('\n');
            if (text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        }
    }
    Insert(lines);
}

void ConsoleWriter::AppendLine(const QString& text) {
    QString line = text;
    if (m_pendingCr ||
        (!m_console.document()->isEmpty() && !m_console.document()->lastBlock().text().isEmpty()))
        line.prepend(QLatin1Char('\n'));
    m_pendingCr = false;
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Insert(line + QLatin1Char('\n'));
}

void ConsoleWriter::Clear() {
    m_pendingCr = false;
    m_console.clear();
}

void ConsoleWriter::Insert(const QString& text) {
    if (text.isEmpty())
        return;
    QTextCursor end(m_console.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    m_console.setTextCursor(end);
    m_console.verticalScrollBar()->setValue(m_console.verticalScrollBar()->maximum());
}
