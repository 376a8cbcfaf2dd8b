// The addresses another start of Quorvane hands over: what a message holds, within its bounds, and
// how each line is judged.

#include "handedaddresses.h"

#include <QTest>

// Checks the text that passes between two starts from both ends: Message builds it from a list,
// and Read splits it into lines within a byte bound and a line bound, setting cut when something
// was left out. Judge then sorts a single line by kind, and Shown prepares one for printing. The
// rows at the bounds are computed from MaxBytes and MaxLines, so they follow when those change.
class TestHandedAddresses : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("cut");
        const QByteArray a = "https://youtu.be/a";
        const QByteArray b = "https://youtu.be/b";
        QTest::newRow("empty") << QByteArray() << QStringList() << false;
        // Spaces, tabs and carriage returns alone do not make a line, and dropping them does not
        // count as a cut.
        QTest::newRow("blank lines") << QByteArray("\n \r\n\t\n") << QStringList() << false;
        QTest::newRow("one, without a line end") << a << QStringList{a} << false;
        QTest::newRow("CRLF") << a + "\r\n" + b + "\r\n" << QStringList{a, b} << false;
        // The NUL is added as a char, because a string literal holding it would be read as an
        // empty C string and add nothing.
        QTest::newRow("NUL ends a line") << a + '\0' + b << QStringList{a, b} << false;
        QTest::newRow("not UTF-8")
            << QByteArray("https://youtu.be/\xff")
            << QStringList{QStringLiteral("https://youtu.be/\uFFFD")} << false;
        // Read keeps a path like other text; telling files from addresses is left to Judge.
        QTest::newRow("a file path") << QByteArray("/home/someone/video.mp4\n")
                                     << QStringList{"/home/someone/video.mp4"} << false;
        // A line the bound cuts is left out whole; the whole lines before it stay.
        QTest::newRow("overlong line")
            << a + "\n" + QByteArray(HandedAddresses::MaxBytes, 'x') << QStringList{a} << true;
        // MaxBytes - 1 characters and the line end make exactly MaxBytes, which is still within
        // the bound.
        QTest::newRow("just the bound")
            << QByteArray(HandedAddresses::MaxBytes - 1, 'x') + "\n"
            << QStringList{QString(HandedAddresses::MaxBytes - 1, QLatin1Char('x'))} << false;
        // Holds five addresses more than MaxLines, each followed by a blank line, while first
        // keeps those numbered 0 to MaxLines - 1.
        QByteArray many;
        QStringList first;
        for (int i = 0; i < HandedAddresses::MaxLines + 5; ++i) {
            const QByteArray line = "https://youtu.be/" + QByteArray::number(i);
            many += line + "\n\n";
            if (i < HandedAddresses::MaxLines)
                first << line;
        }
        QTest::newRow("too many lines") << many << first << true;
        // Ends the text just before the address numbered MaxLines, leaving exactly MaxLines of
        // them. The blank lines in between must not use up the line bound, or cut would be true
        // here.
        QTest::newRow("as many lines as taken")
            << many.left(many.indexOf("https://youtu.be/" +
                                      QByteArray::number(HandedAddresses::MaxLines) + "\n"))
            << first << false;
    }
    void read() {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, lines);
        QFETCH(bool, cut);
        const HandedAddresses read = HandedAddresses::Read(message);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.cut, cut);
    }

    void messageReadsBack() {
        const QStringList addresses{"https://youtu.be/a", "https://example.org/ü?x=1&y=2"};
        QCOMPARE(HandedAddresses::Read(HandedAddresses::Message(addresses)).lines, addresses);
        QVERIFY(HandedAddresses::Message({}).isEmpty());
    }

    void judge_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("otherSites");
        QTest::addColumn<HandedAddresses::Kind>("kind");
        using Kind = HandedAddresses::Kind;
        const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
        QTest::newRow("a video") << watch << false << Kind::Address;
        QTest::newRow("another site") << "https://example.org/v/1" << false << Kind::OtherSite;
        QTest::newRow("another site, taken") << "https://example.org/v/1" << true << Kind::Address;
        QTest::newRow("file:// address") << "file:///home/someone/a.mp4" << true << Kind::File;
        // The scheme is matched in capitals too, and one slash after it is enough.
        QTest::newRow("FILE: address") << "FILE:/tmp/a.mp4" << false << Kind::File;
        QTest::newRow("a file path") << "/home/someone/a.mp4" << true << Kind::File;
        QTest::newRow("a relative path") << "./a.mp4" << true << Kind::File;
        QTest::newRow("in the home") << "~/a.mp4" << true << Kind::File;
        QTest::newRow("a word") << "hello" << true << Kind::Refused;
        QTest::newRow("another scheme") << "ftp://example.org/a" << true << Kind::Refused;
    }
    void judge() {
        QFETCH(QString, line);
        QFETCH(bool, otherSites);
        QFETCH(HandedAddresses::Kind, kind);
        QCOMPARE(HandedAddresses::Judge(line, otherSites), kind);
    }

    // A refused line is named, but can neither flood nor rearrange the console.
    void shownSafely() {
        // The tab, the right-to-left override U+202E and the escape character each become U+FFFD;
        // the printable [2J stays.
        QCOMPARE(HandedAddresses::Shown(QStringLiteral("a\tb\u202Ec\u001B[2J")),
                 QStringLiteral("a\uFFFDb\uFFFDc\uFFFD[2J"));
        const QString shown = HandedAddresses::Shown(QString(1000, QLatin1Char('x')));
        // The one character beyond ShownLength is the ellipsis, U+2026, that marks the shortening.
        QCOMPARE(shown.size(), HandedAddresses::ShownLength + 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }
};

QTEST_GUILESS_MAIN(TestHandedAddresses)
#include "tst_handedaddresses.moc"
