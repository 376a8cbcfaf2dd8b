#include "addresscheck.h"

#include <QTest>

using Verdict = AddressCheck::Verdict;
Q_DECLARE_METATYPE(AddressCheck::Verdict)

class TestAddressCheck : public QObject {
    Q_OBJECT

private slots:
    // The address pattern, unchanged by Other sites too.
    void addressCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("full watch address")
            << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true;
        QTest::newRow("http") << "http://www.youtube.com/watch?v=a" << true;
        QTest::newRow("no scheme") << "www.youtube.com/watch?v=a" << true;
        QTest::newRow("bare host") << "youtube.com/watch?v=a" << true;
        QTest::newRow("short link") << "https://youtu.be/a" << true;
        QTest::newRow("short link, no scheme") << "youtu.be/x" << true;
        QTest::newRow("text after the path") << "https://youtu.be/a?t=10 trailing words" << true;
        QTest::newRow("any character after www") << "https://wwwXyoutube.com/a" << true;
        QTest::newRow("mobile host") << "https://m.youtube.com/watch?v=a" << false;
        QTest::newRow("scheme in capitals") << "HTTPS://www.youtube.com/watch?v=a" << false;
        QTest::newRow("host in capitals") << "https://www.YouTube.com/watch?v=a" << false;
        QTest::newRow("leading space") << " https://youtu.be/a" << false;
        QTest::newRow("two w") << "ww.youtube.com/a" << false;
        QTest::newRow("four w") << "wwww.youtube.com/a" << false;
        QTest::newRow("stops after slash") << "https://www.youtube.com/" << false;
        QTest::newRow("short link stops after slash") << "youtu.be/" << false;
        QTest::newRow("no slash") << "https://youtu.be" << false;
        QTest::newRow("other site") << "https://vimeo.com/123" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("line break after slash") << "youtu.be/\n" << true;
    }
    void addressCheck() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(AddressCheck::IsValidUrl(text), valid);
    }

    void lineCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one") << "a" << 1;
        QTest::newRow("two, last line empty") << "a\nb\n" << 2;
        QTest::newRow("empty line inside") << "a\n\nb" << 3;
        QTest::newRow("only a line break") << "\n" << 1;
        QTest::newRow("two empty lines at the end") << "a\n\n" << 2;
    }
    void lineCount() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QCOMPARE(AddressCheck::CountLines(text), lines);
    }

    // Other sites too: a web address, whole, as it is copied out of a browser. Off, such a line
    // is told apart from text that is no address at all.
    void otherSites_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Verdict>("off");
        QTest::addColumn<Verdict>("on");
        const Verdict address = Verdict::Address;
        const Verdict other = Verdict::OtherSite;
        const Verdict none = Verdict::NotAddress;
        QTest::newRow("the pattern's") << "https://youtu.be/a" << address << address;
        QTest::newRow("the pattern's, text after it")
            << "youtu.be/a and more" << address << address;
        QTest::newRow("https") << "https://vimeo.com/123" << other << address;
        QTest::newRow("http, port, query, fragment")
            << "http://127.0.0.1:8080/clip.mp4?x=1#t=5" << other << address;
        QTest::newRow("scheme in capitals") << "HTTPS://Example.COM/v" << other << address;
        QTest::newRow("host alone") << "https://example.org" << other << address;
        QTest::newRow("mobile host") << "https://m.youtube.com/watch?v=a" << other << address;
        QTest::newRow("international host") << "https://пример.рф/видео" << other << address;
        QTest::newRow("letters beyond ASCII in the path")
            << "https://de.example.org/wiki/Müller" << other << address;
        QTest::newRow("encoded") << "https://example.org/a%20b" << other << address;
        QTest::newRow("user and password") << "https://u:p@example.org/v" << other << address;
        QTest::newRow("IPv6 host") << "http://[::1]:8000/v.mp4" << other << address;
        QTest::newRow("no scheme") << "vimeo.com/123" << none << none;
        QTest::newRow("ftp") << "ftp://example.org/v.mp4" << none << none;
        QTest::newRow("file") << "file:///home/me/v.mp4" << none << none;
        QTest::newRow("javascript") << "javascript:alert(1)" << none << none;
        QTest::newRow("no host") << "https:///v" << none << none;
        QTest::newRow("scheme alone") << "https://" << none << none;
        QTest::newRow("one slash") << "https:/example.org/v" << none << none;
        QTest::newRow("space inside") << "https://example.org/a b" << none << none;
        QTest::newRow("leading space") << " https://example.org/v" << none << none;
        QTest::newRow("trailing space") << "https://example.org/v " << none << none;
        QTest::newRow("tab") << "https://example.org/v\t" << none << none;
        QTest::newRow("no-break space") << "https://example.org/v\u00a0" << none << none;
        QTest::newRow("line separator") << "https://example.org/a\u2028b" << none << none;
        QTest::newRow("control character") << "https://example.org/a\x01" << none << none;
        QTest::newRow("zero-width space") << "https://example.org/\u200bv" << none << none;
        QTest::newRow("in a sentence") << "see https://example.org/v" << none << none;
        QTest::newRow("in angle brackets") << "<https://example.org/v>" << none << none;
        QTest::newRow("bad port") << "https://example.org:99999/v" << none << none;
        QTest::newRow("space in the host") << "https://exa mple.org/v" << none << none;
        QTest::newRow("empty") << "" << none << none;
    }
    void otherSites() {
        QFETCH(QString, line);
        QFETCH(Verdict, off);
        QFETCH(Verdict, on);
        QCOMPARE(AddressCheck::Judge(line, false), off);
        QCOMPARE(AddressCheck::Judge(line, true), on);
        QCOMPARE(AddressCheck::Accepts(line, true), on == Verdict::Address);
    }

    // Copied text: the lines that pass and the list lacks, each once, at the end in order.
    void copiedAddresses_data() {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("otherSites");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one address")
            << "https://youtu.be/a" << QStringList() << false << QStringList{"https://youtu.be/a"};
        QTest::newRow("spaces and line breaks around it")
            << "  https://youtu.be/a \r\n"
            << QStringList() << false << QStringList{"https://youtu.be/a"};
        QTest::newRow("several, with text between")
            << "Watch these:\nhttps://youtu.be/a\n\nhttps://youtu.be/b\u2029thanks" << QStringList()
            << false << QStringList{"https://youtu.be/a", "https://youtu.be/b"};
        QTest::newRow("already in the list")
            << "https://youtu.be/a\nhttps://youtu.be/b" << QStringList{"x", "https://youtu.be/a"}
            << false << QStringList{"https://youtu.be/b"};
        QTest::newRow("in the list with spaces around it")
            << "https://youtu.be/a" << QStringList{" https://youtu.be/a "} << false
            << QStringList();
        QTest::newRow("twice in what is copied")
            << "https://youtu.be/a\nhttps://youtu.be/a" << QStringList() << false
            << QStringList{"https://youtu.be/a"};
        QTest::newRow("another site, off")
            << "https://vimeo.com/1\nhttps://youtu.be/a" << QStringList() << false
            << QStringList{"https://youtu.be/a"};
        QTest::newRow("another site, on")
            << "https://vimeo.com/1\nhttps://youtu.be/a" << QStringList() << true
            << QStringList{"https://vimeo.com/1", "https://youtu.be/a"};
        QTest::newRow("a sentence with an address in it")
            << "see https://vimeo.com/1 here" << QStringList() << true << QStringList();
        QTest::newRow("nothing but text")
            << "hello\nworld" << QStringList() << true << QStringList();
        QTest::newRow("empty") << "" << QStringList{"https://youtu.be/a"} << true << QStringList();
    }
    void copiedAddresses() {
        QFETCH(QString, copied);
        QFETCH(QStringList, list);
        QFETCH(bool, otherSites);
        QFETCH(QStringList, added);
        QCOMPARE(AddressCheck::NewAddresses(copied, list, otherSites), added);
    }
};

QTEST_GUILESS_MAIN(TestAddressCheck)
#include "tst_addresscheck.moc"
