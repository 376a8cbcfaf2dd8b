#include "consolewriter.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Beyond this much gathered text the widget gets it at once, bounding memory and delay.
constexpr qsizetype MaxPending = 1 << 20;

} // namespace

ConsoleWriter::ConsoleWriter(QPlainTextEdit& console)
    : m_console(console) {}

void ConsoleWriter::Append(QStringView text) {
    // The document starts a new line at these as well; taken as line breaks here, a carriage
    // return erases just the line that the console shows as the current one.
    const auto documentBreak = [](QChar c) {
        return c == QChar::ParagraphSeparator || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1;
    };
    QString lineBreaks;
    if (std::any_of(text.begin(), text.end(), documentBreak)) {
        lineBreaks = text.toString();
        std::replace_if(lineBreaks.begin(), lineBreaks.end(), documentBreak, QLatin1Char('\n'));
        text = lineBreaks;
    }
    while (!text.isEmpty()) {
        if (m_pendingCr && text.front() != QLatin1Char('\r')) {
            m_pendingCr = false;
            if (text.front() != QLatin1Char('\n')) {
                // Back to the start of the line: the text that follows replaces it.
                const qsizetype lineStart = m_pending.lastIndexOf(QLatin1Char('\n'));
                if (lineStart >= 0) {
                    m_pending.truncate(lineStart + 1);
                } else {
                    m_pending.clear();
                    m_replaceLastLine = true; // the line began before what has gathered
                }
            }
        }
        const qsizetype cr = text.indexOf(QLatin1Char('\r'));
        const qsizetype run = cr < 0 ? text.size() : cr;
        m_pending += text.first(run);
        if (cr < 0)
            break;
        m_pendingCr = true;
        text = text.sliced(cr + 1);
    }

    if (m_pending.size() > MaxPending) {
        Flush();
    } else if (!m_flushScheduled && (!m_pending.isEmpty() || m_replaceLastLine)) {
        m_flushScheduled = true;
        QMetaObject::invokeMethod(&m_console, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void ConsoleWriter::AppendLine(const QString& text) {
    Flush();
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    // A pending carriage return is dropped: the line it would have erased stays in view.
    m_pendingCr = false;
    if (!m_console.document()->lastBlock().text().isEmpty())
        line.prepend(QLatin1Char('\n'));
    m_pending = line + QLatin1Char('\n');
    Flush();
}

void ConsoleWriter::Clear() {
    m_pending.clear();
    m_replaceLastLine = false;
    m_pendingCr = false;
    m_console.clear();
}

void ConsoleWriter::Flush() {
    m_flushScheduled = false;
    if (m_pending.isEmpty() && !m_replaceLastLine)
        return;
    QTextCursor end(m_console.document());
    end.movePosition(QTextCursor::End);
    if (m_replaceLastLine) {
        end.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    end.insertText(m_pending);
    m_pending.clear();
    m_replaceLastLine = false;
    m_console.setTextCursor(end);
    m_console.verticalScrollBar()->setValue(m_console.verticalScrollBar()->maximum());
}
