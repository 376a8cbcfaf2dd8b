#include "consolewriter.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// Feeds pieces to a fresh console and returns its text.
static QString Write(const QStringList& pieces) {
    QPlainTextEdit edit;
    ConsoleWriter console(edit);
    for (const QString& piece : pieces)
        console.Append(piece);
    console.Flush();
    return edit.toPlainText();
}

class TestConsole : public QObject {
    Q_OBJECT
private slots:
    void terminalLines_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("screen");
        QTest::newRow("plain") << "a\nb\n"
                               << "a\nb\n";
        QTest::newRow("crlf is a line break") << "a\r\nb\r\n"
                                              << "a\nb\n";
        QTest::newRow("lone cr overwrites") << "50%\r60%\r70%"
                                            << "70%";
        QTest::newRow("shorter text replaces the whole line") << "100 percent\r5%"
                                                              << "5%";
        QTest::newRow("cr at the very end keeps the line") << "a\nbc\r"
                                                           << "a\nbc";
        QTest::newRow("cr before a line break keeps the line") << "x\r\r\ny"
                                                               << "x\ny";
        QTest::newRow("cr at the start of a line") << "a\n\rb"
                                                   << "a\nb";
        QTest::newRow("earlier lines stay") << "one\ntwo\rTWO\nthree"
                                            << "one\nTWO\nthree";
        QTest::newRow("cr after an error prefix keeps it") << "ERROR: \r[download] Got error\n"
                                                           << "ERROR: [download] Got error\n";
        QTest::newRow("cr after a warning prefix keeps it") << "WARNING:\r\r x"
                                                            << "WARNING: x";
        QTest::newRow("cr after a message erases it") << "ERROR: gone\rnew"
                                                      << "new";
        QTest::newRow("prefix after a progress line")
            << "[download]  50.0% of 1.00MiB at 1.00MiB/s\rERROR: \rfailed\n"
            << "ERROR: failed\n";
        QTest::newRow("spaces after a prefix, however many") << "\rERROR: \r          \r\r\rx"
                                                             << "ERROR:           x";
        QTest::newRow("a longer word is no prefix") << "ERRORS: \rx"
                                                    << "x";
        QTest::newRow("other controls are kept") << QString("a\tb\x01"
                                                            "c")
                                                 << QString("a\tb\x01"
                                                            "c");
    }
    // The same screen however the output is split into pieces.
    void terminalLines() {
        QFETCH(QString, output);
        QFETCH(QString, screen);
        QCOMPARE(Write({output}), screen);
        QStringList single;
        for (const QChar c : output)
            single << QString(c);
        QCOMPARE(Write(single), screen);
        for (qsizetype cut = 1; cut < output.size(); ++cut)
            QCOMPARE(Write({output.left(cut), output.mid(cut)}), screen);
    }

    void appendLineStartsAndEndsALine() {
        QPlainTextEdit edit;
        ConsoleWriter console(edit);
        console.Append(QStringLiteral("[download]  45.0%\r"));
        console.AppendLine(QStringLiteral("Error ! Exception calling x\r\n\r\nDetails: y\r\n"));
        console.AppendLine(QStringLiteral("Stopped."));
        QCOMPARE(edit.toPlainText(), QStringLiteral("[download]  45.0%\nError ! Exception calling "
                                                    "x\n\nDetails: y\nStopped.\n"));
        console.Clear();
        console.AppendLine(QStringLiteral("Error ! "));
        QCOMPARE(edit.toPlainText(), QStringLiteral("Error ! \n"));
    }

    // Many lines at once (a large batch's summary) show exactly as they would one by one, also
    // when they are more than the console keeps.
    void appendLinesIsAppendLineForEach_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("count");
        QTest::newRow("after a partial line") << "[download]  45.0%\r" << 3;
        QTest::newRow("after a full line") << "done\n" << 3;
        QTest::newRow("more than the console keeps") << "a\nb\n" << ConsoleWriter::MaxLines + 5;
    }
    void appendLinesIsAppendLineForEach() {
        QFETCH(QString, before);
        QFETCH(int, count);
        QStringList lines{QStringLiteral("Done: 1 of 2 downloaded"), QStringLiteral("x\r\n\r\ny\n"),
                          QString()};
        for (int i = 0; lines.size() < count; ++i)
            lines << QStringLiteral("https://youtu.be/v%1: file %1").arg(i);
        const auto shown = [&](bool atOnce) {
            QPlainTextEdit edit;
            ConsoleWriter console(edit);
            console.Append(before);
            if (atOnce) {
                console.AppendLines(lines);
            } else {
                for (const QString& line : std::as_const(lines))
                    console.AppendLine(line);
            }
            return edit.toPlainText();
        };
        QCOMPARE(shown(true), shown(false));
    }

    // The view follows new output only while it is at the end; scrolled back it stays, and a
    // selection survives new output.
    // Like a terminal's scroll-back: the most recent lines stay, the first says where the rest is,
    // and a reader scrolled back keeps reading the same lines.
    void keepsTheMostRecentLines() {
        QPlainTextEdit edit;
        edit.resize(300, 100);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        ConsoleWriter console(edit);
        const auto write = [&](int from, int to) {
            for (int i = from; i < to; i += 100) {
                QString lines;
                for (int j = i; j < qMin(to, i + 100); ++j)
                    lines += QStringLiteral("line %1\n").arg(j);
                console.Append(lines);
                console.Flush();
            }
        };
        write(0, 12'000);
        const QTextDocument* document = edit.document();
        QCOMPARE(document->blockCount(), ConsoleWriter::MaxLines);
        QVERIFY(document->firstBlock().text().contains("Downloads window"));
        QCOMPARE(document->firstBlock().next().text(), QStringLiteral("line 2002"));
        QCOMPARE(document->lastBlock().previous().text(), QStringLiteral("line 11999"));

        // Scrolled back: the line at the top of the view stays there while lines go.
        QScrollBar* scroll = edit.verticalScrollBar();
        scroll->setValue(scroll->maximum() / 2);
        const QString read = edit.cursorForPosition(QPoint(5, 5)).block().text();
        write(12'000, 12'500);
        QCOMPARE(edit.cursorForPosition(QPoint(5, 5)).block().text(), read);
        QCOMPARE(document->blockCount(), ConsoleWriter::MaxLines);
        // The carriage-return rules hold across the trim.
        console.Append(QStringLiteral("[download]  10%\r[download]  20%"));
        console.Flush();
        QCOMPARE(document->lastBlock().text(), QStringLiteral("[download]  20%"));
        console.Clear();
        write(0, 10);
        QVERIFY(!edit.toPlainText().contains("Downloads window"));
    }

    // A flood of output may reach the widget later and in larger pieces, but none of it is left
    // behind once it stops, and a line at a reading pace after it shows at the next turn.
    void floodIsShownWhole() {
        QPlainTextEdit edit;
        ConsoleWriter console(edit);
        int line = 0;
        const auto flood = [&] {
            QString lines;
            while (lines.size() < 40 * 1024)
                lines += QStringLiteral("[download] line %1\n").arg(line++);
            console.Append(lines);
        };
        for (int i = 0; i < 4; ++i) {
            flood();
            QCoreApplication::processEvents();
        }
        const QString last = QStringLiteral("[download] line %1\n").arg(line - 1);
        QTRY_VERIFY(edit.toPlainText().endsWith(last));
        QCOMPARE(edit.document()->blockCount(), line + 1);
        console.Append(QStringLiteral("[download] 100%\n"));
        QCoreApplication::processEvents();
        QVERIFY(edit.toPlainText().endsWith(last + QStringLiteral("[download] 100%\n")));
    }

    // A batch of quick addresses clears the console for each; whenever a clear reaches the
    // widget, whatever came before it is gone, and a line Quorvane adds itself shows at once.
    void clearsShowTheLatestAddressOnly() {
        QPlainTextEdit edit;
        ConsoleWriter console(edit);
        console.Append(QStringLiteral("old output\n"));
        console.Flush();
        for (int address = 1; address <= 5; ++address) {
            console.Clear();
            console.Append(QStringLiteral("Executing: %1\r\n[download]  50%").arg(address));
            console.Append(QStringLiteral("\r[download] 100%\n"));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(edit.toPlainText(), QStringLiteral("Executing: 5\n[download] 100%\n"));

        console.Clear();
        console.Append(QStringLiteral("Executing: 6\r\n"));
        console.AppendLine(QStringLiteral("Stopped."));
        QCOMPARE(edit.toPlainText(), QStringLiteral("Executing: 6\nStopped.\n"));
        console.Clear();
        console.AppendLine(QStringLiteral("Done"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("Done\n"));
    }

    void viewFollowsTheEndOnlyWhileThere() {
        QPlainTextEdit edit;
        edit.resize(300, 100);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        ConsoleWriter console(edit);
        QScrollBar* scroll = edit.verticalScrollBar();
        const auto write = [&](int from) {
            for (int i = from; i < from + 100; ++i)
                console.Append(QStringLiteral("line %1\n").arg(i));
            console.Flush();
        };
        write(0);
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), scroll->maximum());

        QTextCursor selection(edit.document());
        selection.setPosition(20);
        selection.setPosition(45, QTextCursor::KeepAnchor);
        edit.setTextCursor(selection);
        const QString selected = edit.textCursor().selectedText();
        scroll->setValue(10);
        write(100);
        QCOMPARE(scroll->value(), 10);
        QCOMPARE(edit.textCursor().selectedText(), selected);

        scroll->setValue(scroll->maximum());
        write(200);
        QCOMPARE(scroll->value(), scroll->maximum());
        QCOMPARE(edit.textCursor().selectedText(), selected);
        QVERIFY(edit.toPlainText().endsWith(QLatin1String("line 299\n")));
    }
};

QTEST_MAIN(TestConsole)
#include "tst_console.moc"
