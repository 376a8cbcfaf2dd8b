#include "consolewriter.h"

#include <QCoreApplication>
#include <QFont>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>

namespace {

// Beyond this much gathered text the widget gets it at once, bounding memory and delay.
constexpr qsizetype MaxPending = 1 << 20;
// A flood, more text gathered in one turn of the event loop than a screen holds, reaches the
// widget at most this often: most of it would scroll past unseen, and every insertion costs a
// layout pass and, once the console is full, letting as many old lines go. Output at a reading
// pace still shows at once.
constexpr qsizetype FloodSize = 32 * 1024;
constexpr std::chrono::milliseconds FloodInterval(100);
// A flood gathers up to MaxPending and a piece beyond: room for it at once spares growing the text
// step by step, each step a copy held beside the last.
constexpr qsizetype FloodReserve = MaxPending + 64 * 1024;
// A batch of quick addresses clears the console and shows a command line for each: that reaches
// the widget at most this often, as the progress bar does, rather than laid out and painted for
// addresses gone before anyone could read them. An address that runs longer shows at once.
constexpr std::chrono::milliseconds ClearInterval(100);

} // namespace

ConsoleWriter::ConsoleWriter(QPlainTextEdit& console)
    : m_console(console) {
    // Nothing in the console is ever undone; an undo history would keep every line it ever held.
    m_console.setUndoRedoEnabled(false);
    m_later.setSingleShot(true);
    m_later.setTimerType(Qt::PreciseTimer);
    m_later.callOnTimeout([this] { Flush(); });
}

void ConsoleWriter::Append(QStringView text) {
    m_text.Append(text);
    if (m_text.PendingSize() > MaxPending)
        Flush();
    else if (m_text.HasEdit())
        ScheduleFlush();
}

void ConsoleWriter::ScheduleFlush() {
    if (std::exchange(m_flushScheduled, true))
        return;
    QMetaObject::invokeMethod(
        &m_console, [this] { FlushWhenDue(); }, Qt::QueuedConnection);
}

void ConsoleWriter::FlushWhenDue() {
    if (m_clearPending && HoldBack(m_lastClear, ClearInterval))
        return;
    if (m_text.PendingSize() > FloodSize && HoldBack(m_lastFlush, FloodInterval)) {
        m_text.Reserve(FloodReserve);
        return;
    }
    Flush();
}

bool ConsoleWriter::HoldBack(const QElapsedTimer& last, std::chrono::milliseconds interval) {
    const auto since = std::chrono::nanoseconds(last.nsecsElapsed());
    if (!last.isValid() || since >= interval)
        return false;
    m_later.start(std::chrono::ceil<std::chrono::milliseconds>(interval - since));
    return true;
}

void ConsoleWriter::AppendLine(const QString& text) {
    Flush();
    m_text.AppendLine(text, m_console.document()->lastBlock().text().isEmpty());
    Flush();
}

void ConsoleWriter::AppendLines(QStringList lines) {
    Flush();
    bool atLineStart = m_console.document()->lastBlock().text().isEmpty();
    // Room for all at once: grown line by line, the text would be copied as it doubles.
    qsizetype size = m_text.PendingSize() + 1;
    for (const QString& line : std::as_const(lines))
        size += line.size() + 1;
    m_text.Reserve(size);
    for (const QString& line : std::as_const(lines)) {
        m_text.AppendLine(line, atLineStart);
        atLineStart = true; // the line before ended its line
    }
    lines.clear();
    Flush();
}

void ConsoleWriter::Clear() {
    m_text.Clear();
    m_trimmed = false;
    m_clearPending = true;
    ScheduleFlush();
}

void ConsoleWriter::Flush() {
    m_flushScheduled = false;
    m_later.stop();
    if (std::exchange(m_clearPending, false)) {
        // The document alone: the widget's own clear would also set up its cursor and signals
        // again.
        m_console.document()->clear();
        m_lastClear.start();
    }
    if (!m_text.HasEdit())
        return;
    ConsoleText::Edit edit = m_text.TakeEdit();
    m_lastFlush.start();
    // The downloader's output is mostly Latin text, where shaping (ligatures, kerning) changes
    // nothing worth its cost on every line; scripts that need it are still shaped. Set at the
    // first output rather than at start, where the font it needs would cost the window's start.
    if (QFont font = m_console.font(); !(font.styleStrategy() & QFont::PreferNoShaping)) {
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
        m_console.setFont(font);
    }
    // The view follows the end only while it is there: scrolled back, it stays where the person
    // put it. The insertion goes through a cursor of its own, so the person's selection stays.
    QScrollBar* scroll = m_console.verticalScrollBar();
    const bool following = scroll->value() == scroll->maximum();
    QTextCursor end(m_console.document());
    // Text of more lines than the console keeps is all the console will show: its lines before
    // those never go in.
    qsizetype cut = edit.text.size();
    for (int kept = 0; kept < MaxLines - 1 && cut > 0; ++kept)
        cut = edit.text.lastIndexOf(u'\n', cut - 1);
    if (cut > 0) {
        m_console.document()->clear();
        end.insertText(Note() + QChar::ParagraphSeparator);
        m_trimmed = true;
        // In place: a copy of the lines kept would be held beside the whole text.
        edit.text.remove(0, cut + 1);
        end.insertText(edit.text);
    } else {
        end.movePosition(QTextCursor::End);
        if (edit.replaceLastLine) {
            end.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            end.removeSelectedText();
        }
        end.insertText(edit.text);
        Trim(following);
    }
    if (!following)
        return;
    QTextCursor caret = m_console.textCursor();
    if (!caret.hasSelection()) {
        caret.movePosition(QTextCursor::End);
        m_console.setTextCursor(caret);
    }
    scroll->setValue(scroll->maximum());
}

void ConsoleWriter::Trim(bool following) {
    QTextDocument* document = m_console.document();
    if (document->blockCount() <= MaxLines)
        return;
    // The note stays first, once made; the lines after it go.
    QTextCursor cursor(document);
    if (!m_trimmed) {
        cursor.insertText(Note() + QChar::ParagraphSeparator);
        m_trimmed = true;
    }
    const QTextBlock first = document->firstBlock().next();
    cursor.setPosition(first.position());
    QTextBlock last = first;
    int lines = 0;
    for (int excess = document->blockCount() - MaxLines; excess > 1; --excess) {
        lines += last.layout() ? qMax(1, last.lineCount()) : 1;
        last = last.next();
    }
    lines += last.layout() ? qMax(1, last.lineCount()) : 1;
    cursor.setPosition(last.position() + last.length(), QTextCursor::KeepAnchor);
    QScrollBar* scroll = m_console.verticalScrollBar();
    const int place = scroll->value();
    cursor.removeSelectedText();
    // Scrolled back, the text being read stays where it is.
    if (!following)
        scroll->setValue(qMax(0, place - lines));
}

QString ConsoleWriter::Note() {
    return QCoreApplication::translate("ConsoleWriter", "(Earlier lines are in the Downloads "
                                                        "window, in the output of this address.)");
}
