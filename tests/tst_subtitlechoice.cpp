// The downloader's --sub-langs for each subtitle choice, checked the way yt-dlp reads it: each
// entry a regular expression that must match a language name whole, ignoring case, and an entry
// starting with "-" leaving out what it matches.

#include "subtitlechoice.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The languages of `offered` that yt-dlp takes for that --sub-langs value.
QStringList Taken(const QString& languages, const QStringList& offered) {
    QStringList taken;
    for (QString entry : languages.split(u',')) {
        const bool leaveOut = entry.startsWith(u'-');
        if (leaveOut)
            entry.remove(0, 1);
        const QRegularExpression pattern(entry == QLatin1String("all")
                                             ? QStringLiteral(".*")
                                             : QRegularExpression::anchoredPattern(entry),
                                         QRegularExpression::CaseInsensitiveOption);
        for (const QString& language : offered) {
            if (!pattern.match(language).hasMatch())
                continue;
            if (leaveOut)
                taken.removeAll(language);
            else if (!taken.contains(language))
                taken << language;
        }
    }
    return taken;
}

// Language names as YouTube gives them, uploaded and automatic.
const QStringList Offered{"de", "de-DE",   "del",     "en",    "en-GB", "en-US", "es-419",
                          "fr", "fr-CA",   "iw",      "no",    "pt",    "pt-BR", "ru",
                          "zh", "zh-Hans", "zh-Hant", "zh-CN", "zh-TW", "zh-HK", "live_chat"};

} // namespace

class TestSubtitleChoice : public QObject {
    Q_OBJECT
private slots:
    void languages_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("shown");
        const QStringList english{"en", "en-GB", "en-US"};
        QTest::newRow("none") << ""
                              << "de_DE" << QStringList() << "";
        QTest::newRow("not offered") << "xx"
                                     << "de_DE" << QStringList() << "";
        QTest::newRow("English") << "en"
                                 << "de_DE" << english << "en";
        QTest::newRow("every written language")
            << "all"
            << "de_DE" << Offered.mid(0, Offered.size() - 1) << "";
        // "de" alone would miss "de-DE"; "del" is another language.
        QTest::newRow("German window") << "window"
                                       << "de_DE" << QStringList{"de", "de-DE"} << "de";
        QTest::newRow("Austrian German window") << "window"
                                                << "de_AT" << QStringList{"de", "de-DE"} << "de";
        QTest::newRow("Spanish window") << "window"
                                        << "es_ES" << QStringList{"es-419"} << "es";
        QTest::newRow("Brazilian window") << "window"
                                          << "pt_BR" << QStringList{"pt", "pt-BR"} << "pt";
        QTest::newRow("French window") << "window"
                                       << "fr_FR" << QStringList{"fr", "fr-CA"} << "fr";
        QTest::newRow("Russian window") << "window"
                                        << "ru_RU" << QStringList{"ru"} << "ru";
        QTest::newRow("simplified Chinese window")
            << "window"
            << "zh_CN" << QStringList{"zh", "zh-Hans", "zh-CN"} << "zh";
        QTest::newRow("traditional Chinese window")
            << "window"
            << "zh_TW" << QStringList{"zh-Hant", "zh-TW", "zh-HK"} << "zh";
        QTest::newRow("Hebrew window: YouTube's older code")
            << "window"
            << "he_IL" << QStringList{"iw"} << "he";
        QTest::newRow("Norwegian window") << "window"
                                          << "nb_NO" << QStringList{"no"} << "nb";
        QTest::newRow("C locale: English") << "window"
                                           << "C" << english << "en";
    }
    void languages() {
        QFETCH(QString, key);
        QFETCH(QString, window);
        QFETCH(QStringList, taken);
        QFETCH(QString, shown);
        const QString languages = SubtitleChoice::Languages(key, window);
        QCOMPARE(Taken(languages, Offered), taken);
        if (!languages.isEmpty())
            QCOMPARE(SubtitleChoice::Shown(languages), shown);
        // An entry of its own never holds a comma, and none starts with "-" unless it leaves out.
        QVERIFY(!languages.startsWith(u'-'));
    }

    void automaticOnlyForOneLanguage() {
        QVERIFY(SubtitleChoice::Single(SubtitleChoice::Window));
        QVERIFY(SubtitleChoice::Single(SubtitleChoice::English));
        QVERIFY(!SubtitleChoice::Single(SubtitleChoice::All));
        QVERIFY(!SubtitleChoice::Single(QString()));
    }
};

QTEST_APPLESS_MAIN(TestSubtitleChoice)
#include "tst_subtitlechoice.moc"
