// What the console may show of the downloader's output when a line quotes a cookies.txt line: the
// line up to its quote, never the cookie, however the output is split into reads.

#include "cookielinemask.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Hidden = u" [the rest of this line of the cookies file is hidden]"_s;
// As Python's repr() shows a line of the file: each tab as "\t".
const QString Repr = uR"('.youtube.com\tTRUE\t/\tTRUE\t99999\tSID\tSECRET\n')"_s;
const QString Tabs = u".a.com\tTRUE\t/\tFALSE\t0\tN\tSECRET\tmore"_s;

} // namespace

class TestCookieLineMask : public QObject {
    Q_OBJECT

private slots:
    void masked_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        QTest::newRow("yt-dlp's error, Python's form")
            << "ERROR: invalid Netscape format cookies file '/tmp/c.txt': " + Repr + "\n"
            << "ERROR: invalid Netscape format cookies file '/tmp/c.txt': '.youtube.com" + Hidden +
                   "\n";
        QTest::newRow("a warning, tabs as they are")
            << "[info] a\nWARNING: skipping cookie file entry due to invalid length 8: " + Tabs +
                   "\r\n[download]  5.0%\r"
            << "[info] a\nWARNING: skipping cookie file entry due to invalid length 8: .a.com" +
                   Hidden + "\r\n[download]  5.0%\r";
        QTest::newRow("no line break at the end")
            << "WARNING: x " + Repr << "WARNING: x '.youtube.com" + Hidden;
        QTest::newRow("a Windows path with \\t in it")
            << uR"([download] Destination: C:\tmp\test\tv\tapes\talks\title.mp4)"_s
               "\n"
            << uR"([download] Destination: C:\tmp\test\tv\tapes\talks\title.mp4)"_s
               "\n";
        QTest::newRow("a table with tabs") << u"a\tb\tc\td\te\tf\n"_s << u"a\tb\tc\td\te\tf\n"_s;
        QTest::newRow("plain progress")
            << u"[download]  45.3% of 10MiB\r"_s << u"[download]  45.3% of 10MiB\r"_s;
    }
    void masked() {
        QFETCH(QString, output);
        QFETCH(QString, shown);
        QCOMPARE(CookieLineMask::Masked(output), shown);
        // However the output is split into reads, the same is shown, and no piece shown holds
        // the cookie.
        for (qsizetype first = 0; first <= output.size(); ++first) {
            for (qsizetype second = first; second <= output.size(); second += 7) {
                CookieLineMask mask;
                QStringList pieces{mask.Feed(QStringView(output).first(first)),
                                   mask.Feed(QStringView(output).sliced(first, second - first)),
                                   mask.Feed(QStringView(output).sliced(second)), mask.Finish()};
                QCOMPARE(pieces.join(QString()), shown);
                for (const QString& piece : pieces)
                    QVERIFY2(!piece.contains(u"SECRET"_s), qPrintable(piece));
            }
        }
    }

    // Text that cannot be part of a cookie passes at once, mid-line too: progress is not held up.
    void plainTextIsNotHeldBack() {
        CookieLineMask mask;
        QCOMPARE(mask.Feed(u"[download]  4"_s), u"[download]  4"_s);
        QCOMPARE(mask.Feed(u"5.0% of 10MiB\r[dow"_s), u"5.0% of 10MiB\r[dow"_s);
        // A tab may begin a quote: held until its line ends.
        QCOMPARE(mask.Feed(u"nload]\tx"_s), QString());
        QCOMPARE(mask.Feed(u"\n"_s), u"nload]\tx\n"_s);
    }

    // A line longer than can be held is decided on at once, and the rest of it follows suit.
    void aVeryLongQuote() {
        const QString value(CookieLineMask::MaxHeld + 10, u'S');
        const QString line =
            u"ERROR: x: '.a.com\\tTRUE\\t/\\tFALSE\\t0\\tN\\t"_s + value + u"'\n"_s;
        CookieLineMask mask;
        QString shown = mask.Feed(QStringView(line).first(CookieLineMask::MaxHeld + 20));
        shown += mask.Feed(QStringView(line).sliced(CookieLineMask::MaxHeld + 20));
        shown += mask.Finish();
        QCOMPARE(shown, u"ERROR: x: '.a.com"_s + Hidden + u"\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestCookieLineMask)
#include "tst_cookielinemask.moc"
