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
// The longest message prefix ("WARNING:"): the start of a line that is kept to tell one.
constexpr qsizetype LongestPrefix = 8;

// Whether the text holds a character at or above U+2028, where the document's own line breaks
// are: one pass that the compiler can vectorise, over text that almost never has any.
bool MayHoldDocumentBreaks(QStringView text) {
    const char16_t* characters = text.utf16();
    char16_t highest = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        highest = std::max(highest, characters[i]);
    return highest >= 0x2028;
}

// Where the last carriage return before `end` is, or -1. The returns of a line are near its end.
qsizetype LastReturn(QStringView text, qsizetype end) {
    while (--end >= 0 && text[end] != u'\r') {
    }
    return end;
}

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
    if (MayHoldDocumentBreaks(text) && std::any_of(text.begin(), text.end(), documentBreak)) {
        lineBreaks = text.toString();
        std::replace_if(lineBreaks.begin(), lineBreaks.end(), documentBreak, QLatin1Char('\n'));
        text = lineBreaks;
    }
    // Line by line, only what survives the carriage returns is kept: a line of a thousand
    // overwritten updates costs one copy of the last.
    while (!text.isEmpty()) {
        const qsizetype newline = text.indexOf(QLatin1Char('\n'));
        QStringView line = newline < 0 ? text : text.first(newline);
        text = newline < 0 ? QStringView() : text.sliced(newline + 1);

        qsizetype returns = 0;
        while (returns < line.size() && line.at(line.size() - 1 - returns) == QLatin1Char('\r'))
            ++returns;
        const QStringView core = line.first(line.size() - returns);
        if (!core.isEmpty())
            AppendWithinLine(core);
        if (returns > 0)
            m_pendingCr = true; // the next character decides: a line feed keeps the line
        if (newline >= 0) {
            m_pending += QLatin1Char('\n');
            m_pendingCr = false;
            m_head.clear();
            m_restBlank = true;
        }
    }

    if (m_pending.size() > MaxPending) {
        Flush();
    } else if (!m_flushScheduled && (!m_pending.isEmpty() || m_replaceLastLine)) {
        m_flushScheduled = true;
        QMetaObject::invokeMethod(
            &m_console, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void ConsoleWriter::AppendWithinLine(QStringView core) {
    const qsizetype lastReturn = LastReturn(core, core.size());
    const qsizetype previous = LastReturn(core, lastReturn);
    if (lastReturn >= 0 && !Blank(core.sliced(previous + 1, lastReturn - previous - 1)
                                      .sliced(qMin(LongestPrefix, lastReturn - previous - 1)))) {
        // The line before the last carriage return has text where a bare message prefix has
        // none, so that return erases it, and all before: the usual progress updates.
        EraseCurrentLine();
        AddToLine(core.sliced(lastReturn + 1));
        m_pendingCr = false;
        return;
    }
    bool returnBefore = m_pendingCr;
    for (qsizetype start = 0;;) {
        const qsizetype next = core.indexOf(QLatin1Char('\r'), start);
        if (returnBefore && !AtBarePrefix())
            EraseCurrentLine();
        AddToLine(core.sliced(start, (next < 0 ? core.size() : next) - start));
        if (next < 0)
            break;
        start = next + 1;
        returnBefore = true;
    }
    m_pendingCr = false;
}

void ConsoleWriter::AddToLine(QStringView text) {
    m_pending += text;
    const qsizetype taken = qMin(text.size(), LongestPrefix - m_head.size());
    m_head += text.first(taken);
    if (m_restBlank && !Blank(text.sliced(taken)))
        m_restBlank = false;
}

bool ConsoleWriter::AtBarePrefix() const {
    if (!m_restBlank)
        return false;
    QStringView head(m_head);
    while (head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head == QLatin1String("ERROR:") || head == QLatin1String("WARNING:");
}

bool ConsoleWriter::Blank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

void ConsoleWriter::EraseCurrentLine() {
    m_head.clear();
    m_restBlank = true;
    const qsizetype lineStart = m_pending.lastIndexOf(QLatin1Char('\n'));
    if (lineStart >= 0) {
        m_pending.truncate(lineStart + 1);
    } else {
        m_pending.clear();
        m_replaceLastLine = true; // the line began before what has gathered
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
    m_head.clear();
    m_restBlank = true;
    Flush();
}

void ConsoleWriter::Clear() {
    m_pending.clear();
    m_head.clear();
    m_restBlank = true;
    m_replaceLastLine = false;
    m_pendingCr = false;
    m_console.clear();
}

void ConsoleWriter::Flush() {
    m_flushScheduled = false;
    if (m_pending.isEmpty() && !m_replaceLastLine)
        return;
    // The view follows the end only while it is there: scrolled back, it stays where the person
    // put it. The insertion goes through a cursor of its own, so the person's selection stays.
    QScrollBar* scroll = m_console.verticalScrollBar();
    const bool following = scroll->value() == scroll->maximum();
    QTextCursor end(m_console.document());
    end.movePosition(QTextCursor::End);
    if (m_replaceLastLine) {
        end.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        end.removeSelectedText();
    }
    end.insertText(m_pending);
    m_pending.clear();
    m_replaceLastLine = false;
    if (!following)
        return;
    QTextCursor caret = m_console.textCursor();
    if (!caret.hasSelection()) {
        caret.movePosition(QTextCursor::End);
        m_console.setTextCursor(caret);
    }
    scroll->setValue(scroll->maximum());
}
