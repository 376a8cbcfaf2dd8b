// How files are named: the patterns offered, and the custom ones refused because the file would
// land outside the chosen folder or yt-dlp would expand something in them.

#include "filenamepattern.h"

#include <QTest>

// Puts patterns through FileNamePattern::Refuses, which answers with a reason, or with an empty
// string when the pattern is taken. Each table row holds a fragment of the expected reason, so a
// row shows which check refused without fixing the full wording. The built-in templates then go
// through the same check, which ties Template, Refuses and NamesTheVideo together: a change to one
// has to agree with the others.
class TestFileNamePattern : public QObject {
    Q_OBJECT
private slots:
    void customPatterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("refused"); // a word of the reason; empty: taken
        QTest::newRow("fields") << "%(uploader)s - %(title)s [%(id)s].%(ext)s"
                                << "";
        QTest::newRow("a date and a default") << "%(upload_date>%Y)s %(title|untitled)s.%(ext)s"
                                              << "";
        // Two spaces: a pattern of nothing but blanks counts as empty.
        QTest::newRow("empty") << "  "
                               << "empty";
        QTest::newRow("a folder of its own") << "%(uploader)s/%(title)s.%(ext)s"
                                             << "/ or";
        QTest::newRow("a Windows folder") << "%(uploader)s\\%(title)s.%(ext)s"
                                          << "/ or";
        // The dots are refused even with no separator after them.
        QTest::newRow("above the folder") << "..%(title)s.%(ext)s"
                                          << "\"..\"";
        QTest::newRow("a drive") << "C:%(title)s.%(ext)s"
                                 << "absolute";
        QTest::newRow("home") << "~%(title)s.%(ext)s"
                              << "~, $NAME";
        QTest::newRow("a variable") << "$HOME %(title)s.%(ext)s"
                                    << "~, $NAME";
        QTest::newRow("a variable in braces") << "${HOME}%(title)s.%(ext)s"
                                              << "~, $NAME";
        QTest::newRow("a Windows variable") << "%USERPROFILE% %(title)s.%(ext)s"
                                            << "~, $NAME";
        QTest::newRow("no type") << "%(title)s.mp4"
                                 << "%(ext)s";
        // The %Y%m%d part has text between percent signs, as %USERPROFILE% does, but it stands
        // inside a field's parentheses and must not be taken for a variable.
        QTest::newRow("a date's format within a field")
            << "%(upload_date>%Y%m%d)s %(title)s.%(ext)s"
            << "";
        // A digit follows the dollar sign, so $5 is taken where $HOME is refused.
        QTest::newRow("a price is no variable") << "%(title)s $5.%(ext)s"
                                                << "";
    }
    void customPatterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, refused);
        const QString why = FileNamePattern::Refuses(pattern);
        // Every string contains the empty string, so without this branch a row that expects
        // acceptance would pass even when the pattern is refused.
        if (refused.isEmpty())
            QCOMPARE(why, QString());
        else
            QVERIFY2(why.contains(refused), qPrintable(why));
    }

    // The patterns offered are all taken, and only the first and those that hold the id tell
    // one video from another.
    void patternsOffered() {
        using Kind = FileNamePattern::Kind;
        for (const Kind kind : {Kind::TitleId, Kind::Title, Kind::DateTitle})
            QCOMPARE(FileNamePattern::Refuses(FileNamePattern::Template(kind)), QString());
        QVERIFY(FileNamePattern::NamesTheVideo(FileNamePattern::Template(Kind::TitleId)));
        QVERIFY(!FileNamePattern::NamesTheVideo(FileNamePattern::Template(Kind::Title)));
        QCOMPARE(FileNamePattern::Template(Kind::Custom, "%(id)s.%(ext)s"),
                 QStringLiteral("%(id)s.%(ext)s"));
    }
};

QTEST_GUILESS_MAIN(TestFileNamePattern)
#include "tst_filenamepattern.moc"
