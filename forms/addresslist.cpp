#include "addresslist.h"

#include "addresscheck.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QStringList AddressList::Lines(const QPlainTextEdit& list) {
    // Counted on the list's own lines: toPlainText() would also break a line at a line separator
    // (U+2028) inside it.
    const QTextDocument* document = list.document();
    const int count = AddressCheck::CountLines(
        document->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    QStringList lines;
    lines.reserve(count);
    for (QTextBlock block = document->begin(); block.isValid() && lines.size() < count;
         block = block.next())
        lines << block.text();
    return lines;
}

void AddressList::Add(QPlainTextEdit& list, const QStringList& addresses) {
    QTextCursor end(list.document());
    end.movePosition(QTextCursor::End);
    const QString last = list.document()->lastBlock().text();
    end.insertText((last.isEmpty() ? QString() : QStringLiteral("\n")) +
                   addresses.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    list.setTextCursor(end);
}
