// The downloader's arguments for every choice, option and downloader release, without running
// anything.

#include "downloadarguments.h"
#include "hostileinput.h"
#include "qualitycatalogue.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Compares the argument lists that DownloadArguments::Build and Listing give for a Request and a
// downloader release with lists written out in full, so a changed order fails as surely as a
// changed option. LeftOut is checked beside Build where a release is too old for something asked
// for. Most expectations are put together from the constants here, the selector below and a row's
// own additions, with the address last. Rows often come in pairs, on the day an option is first
// used and the day before, to fix the limit exactly. No test starts a program or leaves state for
// another.
const QString Address = QStringLiteral("https://youtu.be/abc");
const QString Folder = QStringLiteral("/tmp/q");
// The separator is the platform's own, so on Windows the template follows a backslash.
// Expectations that wrote "/" here would fail there.
const QString Output = Folder + QDir::separator() + QStringLiteral("%(title)s-%(id)s.%(ext)s");

// Both places of the height are filled by the one arg() call. For "720" the choice is an mp4
// picture of at most 720 lines with m4a sound, and failing that the best single file within the
// same limit.
QString Selector(const QString& height) {
    return QStringLiteral("bestvideo[height<=%1][ext=mp4]+bestaudio[ext=m4a]/best[height<=%1]")
        .arg(height);
}

} // namespace

// QTest runs each slot once for every row of the slot with the same name and _data at its end. The
// columns are fetched by name and type, so a column that is renamed or retyped must be changed in
// both.
class TestDownloadArguments : public QObject {
    Q_OBJECT
private slots:
    // The rows come from the catalogue itself, so a quality added there is tested without a change
    // here.
    void everyQuality_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("arguments");
        const QList<QualityOption>& all = QualityCatalogue::All();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QualityOption& option = all[i];
            // The level means two things: the height limit of a video, and the value of
            // --audio-quality for sound. The format is passed on for audio alone, in lower case,
            // so "MP3" becomes "mp3"; a video's is fixed by the selector.
            const QStringList arguments = option.kind == QLatin1String("video")
                                              ? QStringList{"-o",
                                                            Output,
                                                            "-f",
                                                            Selector(option.level),
                                                            "--no-playlist",
                                                            "--ignore-config",
                                                            Address}
                                              : QStringList{"--extract-audio",
                                                            "--audio-format",
                                                            option.format.toLower(),
                                                            "--audio-quality",
                                                            option.level,
                                                            "-o",
                                                            Output,
                                                            "--no-playlist",
                                                            "--ignore-config",
                                                            Address};
            // The row carries the index, which the test looks up again in the same list. It is
            // cast because the column was declared as int and QTest insists on the exact type.
            QTest::newRow(option.label) << int(i) << arguments;
        }
    }
    void everyQuality() {
        QFETCH(int, option);
        QFETCH(QStringList, arguments);
        const QualityOption& chosen = QualityCatalogue::All().at(option);
        QCOMPARE(
            DownloadArguments::Build({chosen.kind, chosen.format, chosen.level, Folder, Address}),
            arguments);
    }

    // Options > Other sites too: another site's address may offer one file of a height yt-dlp
    // does not know, or streams of other types; the limit holds where the height is known. Audio
    // and the pattern's addresses keep their arguments.
    void otherSitesVideoTakesWhatTheLimitAllows_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("format");
        const QString other = QStringLiteral("https://media.example.org/clip.mp4");
        // The "?" in height<=?720 also lets through a format whose height is not known. The usual
        // selector is still tried first, so a site that does offer mp4 and m4a gives the same
        // result as the pattern's addresses.
        QTest::newRow("another site, video")
            << other << "video"
            << QStringList{"-f", Selector("720") + "/best[height<=?720]/bestvideo[height<=?720]"
                                                   "+bestaudio"};
        QTest::newRow("the pattern's, video")
            << Address << "video" << QStringList{"-f", Selector("720")};
        // An empty list stands for no -f at all: the sound is extracted from whatever the
        // downloader picks by itself.
        QTest::newRow("another site, audio") << other << "audio" << QStringList();
    }
    void otherSitesVideoTakesWhatTheLimitAllows() {
        QFETCH(QString, address);
        QFETCH(QString, kind);
        QFETCH(QStringList, format);
        const QStringList arguments =
            DownloadArguments::Build({kind, kind == "video" ? "MP4" : "MP3",
                                      kind == "video" ? "720" : "5", Folder, address});
        // indexOf gives -1 where there is no -f. That case is kept apart because mid() with a
        // negative start would not give the empty list the audio row expects.
        const qsizetype f = arguments.indexOf("-f");
        QCOMPARE(f < 0 ? QStringList() : arguments.mid(f, 2), format);
        QCOMPARE(arguments.constLast(), address);
    }

    // The answer is an empty list, not a partial command, so a caller can tell that there is
    // nothing to run.
    void unknownKindGivesNothing() {
        QCOMPARE(DownloadArguments::Build({"subtitles", "MP4", "720", Folder, Address}),
                 QStringList());
    }

    // The further options, in their one order before the address, each left out for a downloader
    // too old to know it.
    void furtherOptions_data() {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("cookies");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("sleep");
        QTest::addColumn<QString>("runtimes");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("added");
        // The title before the download and each final file after it, as JSON strings.
        const auto reported = [](const QString& file) {
            // Each --print-to-file takes two values, a template and the file, and both write to
            // the same file. The j conversion writes JSON, so a line break in a title is escaped
            // and cannot split a record. The path is asked for after the move because only then is
            // it the final one.
            return QStringList{"--print-to-file", "before_dl:title %(title)j",    file,
                               "--print-to-file", "after_move:file %(filepath)j", file};
        };
        // The cookie pair has to stay first: the row for an unknown version takes all.mid(2),
        // which drops exactly "--cookies-from-browser" and "firefox" and keeps the rest in order.
        const QStringList all =
            QStringList{"--cookies-from-browser", "firefox",       "--sleep-requests", "1",
                        "--js-runtimes",          "deno:/opt/deno"} +
            reported("/s/report");
        QTest::newRow("none") << ""
                              << ""
                              << "" << 0 << "" << QDate() << QStringList();
        QTest::newRow("all, current downloader")
            << "firefox"
            << ""
            << "/s/report" << 1 << "deno:/opt/deno" << QDate(2026, 12, 6) << all;
        // A version not known is taken as current, so that an option it lacks fails loudly; but
        // cookies go only to a downloader known to keep them to their own site.
        QTest::newRow("all, version not known: no cookies")
            << "firefox"
            << ""
            << "/s/report" << 1 << "deno:/opt/deno" << QDate() << all.mid(2);
        // One release can lack some options and know others: the cookies and the runtime go, while
        // the pause and the report stay in their usual places.
        QTest::newRow("Debian 12's: no cookies (CVE-2023-35934), no --js-runtimes")
            << "firefox"
            << ""
            << "/s/report" << 1 << "deno:/opt/deno" << QDate(2023, 3, 4)
            << QStringList{"--sleep-requests", "1"} + reported("/s/report");
        // The limit includes the day itself, and it holds for a cookies file as it does for a
        // browser. The next row, one day earlier, gets no cookies.
        QTest::newRow("the day cookies became safe to give")
            << ""
            << "/home/me/cookies.txt"
            << "" << 0 << "" << QDate(2023, 7, 6)
            << QStringList{"--cookies", "/home/me/cookies.txt"};
        QTest::newRow("a cookies file, the day before")
            << ""
            << "/home/me/cookies.txt"
            << "" << 0 << "" << QDate(2023, 7, 5) << QStringList();
        QTest::newRow("the day --js-runtimes came")
            << ""
            << ""
            << "" << 0 << "node" << QDate(2025, 11, 12) << QStringList{"--js-runtimes", "node"};
        // Only the report is lost. A caller that relies on it gets neither title nor final path
        // from so old a downloader.
        QTest::newRow("before --print-to-file")
            << ""
            << ""
            << "/s/report" << 5 << "" << QDate(2022, 2, 2) << QStringList{"--sleep-requests", "5"};
        // The browser would already be left out by the later rule for cookies, as in the Debian
        // row. What this older release shows in addition is that the pause is left out too.
        QTest::newRow("before --cookies-from-browser and --sleep-requests")
            << "chrome"
            << ""
            << "" << 5 << "" << QDate(2021, 2, 1) << QStringList();
        // Only one source of cookies is passed on. The file is ignored, not added after the
        // browser.
        QTest::newRow("a browser wins over a file")
            << "firefox:default"
            << "/home/me/cookies.txt"
            << "" << 0 << "" << QDate(2026, 12, 6)
            << QStringList{"--cookies-from-browser", "firefox:default"};
        // Each value is a list element of its own directly after its option, so it is taken as
        // that option's value whatever it begins with. "-o x" stays one element in spite of its
        // space, as no shell splits the list.
        QTest::newRow("values that look like options stay values")
            << "--exec=x"
            << ""
            << "-o x" << 1 << "--js-runtimes" << QDate(2026, 12, 6)
            << QStringList{"--cookies-from-browser", "--exec=x",     "--sleep-requests", "1",
                           "--js-runtimes",          "--js-runtimes"} +
                   reported("-o x");
    }
    void furtherOptions() {
        QFETCH(QString, browser);
        QFETCH(QString, cookies);
        QFETCH(QString, report);
        QFETCH(int, sleep);
        QFETCH(QString, runtimes);
        QFETCH(QDate, release);
        QFETCH(QStringList, added);
        // The five values are kind, format, level, folder and address, in that order. The fields
        // not named keep their defaults, and each further option is then set by name.
        DownloadArguments::Request request{"video", "MP4", "720", Folder, Address};
        request.cookiesFromBrowser = browser;
        request.cookiesFile = cookies;
        request.reportFile = report;
        request.sleepRequests = sleep;
        request.jsRuntimes = runtimes;
        // The further options go after --ignore-config and before the address. A new option that
        // Build puts among these first ones would fail every row, even the one that asks for
        // nothing.
        const QStringList plain{
            "-o", Output, "-f", Selector("720"), "--no-playlist", "--ignore-config"};
        QCOMPARE(DownloadArguments::Build(request, release), plain + added + QStringList{Address});
    }

    // The options of the Options menu over both kinds and downloader releases: in their one
    // order before the address, subtitles in video alone, each left out (and named as such) for
    // a downloader too old to know it.
    void menuOptions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subtitles");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("leftOut"); // S: subtitles, A: automatic ones, T: tags
        // The pattern takes the language with or without a region: "de" matches, and so does
        // "de-AT", but "den" does not, because anything after "de" must begin with a hyphen.
        const QString german = QStringLiteral("de(-.*)?");
        const QStringList subtitles{"--embed-subs", "--sub-langs", german};
        // Automatic subtitles must be asked for as files to be written before they can be
        // embedded. no-keep-subs then has those files removed, so that they do not stay beside the
        // video. The usual subtitle options follow unchanged.
        const QStringList automatic =
            QStringList{"--write-subs", "--write-auto-subs", "--compat-options", "no-keep-subs"} +
            subtitles;
        const QStringList tags{"--embed-metadata", "--embed-thumbnail"};
        // Chapters are asked for in videos alone; audio gets the shorter list even from a
        // downloader that knows the option.
        const QStringList chapters = tags + QStringList{"--embed-chapters"};
        const QDate current(2026, 12, 6);
        const QDate debian(2023, 3, 4);
        QTest::newRow("video, none") << "video"
                                     << "" << false << false << 0 << current << QStringList() << "";
        QTest::newRow("audio, none") << "audio"
                                     << "" << false << false << 0 << current << QStringList() << "";
        QTest::newRow("video, a limit")
            << "video"
            << "" << false << false << 2 << current << QStringList{"--limit-rate", "2M"} << "";
        // The speed limit is passed on even to this old release and is not named as left out. The
        // number is in megabytes, so 10 becomes "10M".
        QTest::newRow("audio, a limit, an old downloader")
            << "audio"
            << "" << false << false << 10 << QDate(2021, 3, 1) << QStringList{"--limit-rate", "10M"}
            << "";
        QTest::newRow("video, subtitles")
            << "video" << german << false << false << 0 << debian << subtitles << "";
        QTest::newRow("video, every language")
            << "video"
            << "all,-live_chat" << false << false << 0 << current
            << QStringList{"--embed-subs", "--sub-langs", "all,-live_chat"} << "";
        QTest::newRow("video, automatic subtitles")
            << "video" << german << true << false << 0 << debian << automatic << "";
        // Subtitles are dropped here because of the kind, not the release, so the last column is
        // empty: LeftOut names only what a newer downloader would have done.
        QTest::newRow("audio: no subtitles")
            << "audio" << german << true << false << 0 << current << QStringList() << "";
        QTest::newRow("video, tags: chapters too")
            << "video"
            << "" << false << true << 0 << debian << chapters << "";
        QTest::newRow("audio, tags: no chapters")
            << "audio"
            << "" << false << true << 0 << debian << tags << "";
        // An unset date leaves nothing out. The row also fixes the order of the groups: the speed
        // limit, the subtitles, then the tags.
        QTest::newRow("video, all, version not known: taken as current")
            << "video" << german << true << true << 5 << QDate()
            << QStringList{"--limit-rate", "5M"} + automatic + chapters << "";
        QTest::newRow("the day no-keep-subs came")
            << "video" << german << true << false << 0 << QDate(2021, 8, 10) << automatic << "";
        // Without no-keep-subs the automatic subtitles are given up, but not the uploaded ones.
        // The person still gets those, and only "A" is named.
        QTest::newRow("before no-keep-subs: uploaded subtitles alone")
            << "video" << german << true << false << 0 << QDate(2021, 8, 9) << subtitles << "A";
        QTest::newRow("the day --sub-langs took patterns")
            << "video" << german << false << false << 0 << QDate(2021, 4, 22) << subtitles << "";
        // Automatic subtitles depend on the others, so when the language pattern cannot be used
        // both are lost and both are named, "S" before "A".
        QTest::newRow("before: no subtitles") << "video" << german << true << false << 0
                                              << QDate(2021, 4, 21) << QStringList() << "SA";
        // --embed-metadata embedded chapters itself until --embed-chapters came.
        QTest::newRow("before --embed-chapters")
            << "video"
            << "" << false << true << 0 << QDate(2021, 9, 1) << tags << "";
        // The tags count as one option: without --embed-metadata the thumbnail is not asked for
        // either. The speed limit beside them is not affected.
        QTest::newRow("before --embed-metadata") << "audio"
                                                 << "" << false << true << 1 << QDate(2021, 6, 22)
                                                 << QStringList{"--limit-rate", "1M"} << "T";
    }
    void menuOptions() {
        QFETCH(QString, kind);
        QFETCH(QString, subtitles);
        QFETCH(bool, automatic);
        QFETCH(bool, tags);
        QFETCH(int, limit);
        QFETCH(QDate, release);
        QFETCH(QStringList, added);
        QFETCH(QString, leftOut);
        const bool video = kind == QLatin1String("video");
        DownloadArguments::Request request{kind, video ? "MP4" : "MP3", video ? "720" : "5", Folder,
                                           Address};
        request.subtitles = subtitles;
        request.automaticSubtitles = automatic;
        request.tags = tags;
        request.limitMegabytes = limit;
        request.sleepRequests = 1; // the options go after those there were before them
        const QStringList plain = video ? QStringList{"-o",
                                                      Output,
                                                      "-f",
                                                      Selector("720"),
                                                      "--no-playlist",
                                                      "--ignore-config"}
                                        : QStringList{"--extract-audio",
                                                      "--audio-format",
                                                      "mp3",
                                                      "--audio-quality",
                                                      "5",
                                                      "-o",
                                                      Output,
                                                      "--no-playlist",
                                                      "--ignore-config"};
        // The pause set above stands between the plain arguments and the row's own, which proves
        // that the menu's options follow the session's and do not merely come somewhere before the
        // address.
        const QStringList expected =
            plain + QStringList{"--sleep-requests", "1"} + added + QStringList{Address};
        QCOMPARE(DownloadArguments::Build(request, release), expected);
        // Whatever is neither kind of subtitles is written as "T". That holds because this request
        // asks for no clip and no SponsorBlock; a row that did would need letters of its own.
        QString left;
        for (DownloadArguments::Option option : DownloadArguments::LeftOut(request, release))
            left += option == DownloadArguments::Option::Subtitles            ? u'S'
                    : option == DownloadArguments::Option::AutomaticSubtitles ? u'A'
                                                                              : u'T';
        QCOMPARE(left, leftOut);
    }

    // A file-name pattern of the person's: in place of the template, after the folder as always,
    // with names trimmed; the first pattern is given as it always was.
    void fileNames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("expected"); // from -o to --ignore-config
        const QString title = QStringLiteral("%(title)s.%(ext)s");
        // Trimming stands between --no-playlist and --ignore-config, not at the end, so the whole
        // run is kept as one list for the rows to append.
        const QStringList trimmed{"--no-playlist", "--trim-filenames", "180", "--ignore-config"};
        // Giving the default pattern outright must equal giving none: there is no
        // --trim-filenames, and files from earlier batches keep their names.
        QTest::newRow("the first, given")
            << "video"
            << "%(title)s-%(id)s.%(ext)s" << Folder
            << QStringList{"-o", Output, "-f", Selector("720"), "--no-playlist", "--ignore-config"};
        QTest::newRow("title") << "video" << title << Folder
                               << QStringList{"-o", Folder + QDir::separator() + title, "-f",
                                              Selector("720")} +
                                      trimmed;
        // The part after ">" is a date format: an upload date of 20261206 becomes 2026-12-06 in
        // the name. Build must pass its percent signs on untouched.
        QTest::newRow("audio, a date")
            << "audio"
            << "%(upload_date>%Y-%m-%d)s %(title)s.%(ext)s" << Folder
            << QStringList{"--extract-audio",
                           "--audio-format",
                           "mp3",
                           "--audio-quality",
                           "5",
                           "-o",
                           Folder + QDir::separator() +
                               "%(upload_date>%Y-%m-%d)s %(title)s.%(ext)s"} +
                   trimmed;
        // A "%" in the folder would be read as part of the template, so the folder is left out of
        // -o. WorkingDirectory returns such a folder instead, as the last test checks, and the
        // pattern is then relative to it.
        QTest::newRow("a folder yt-dlp would expand: the pattern alone")
            << "video" << title << "/tmp/100%"
            << QStringList{"-o", title, "-f", Selector("720")} + trimmed;
    }
    void fileNames() {
        QFETCH(QString, kind);
        QFETCH(QString, pattern);
        QFETCH(QString, folder);
        QFETCH(QStringList, expected);
        const bool video = kind == "video";
        DownloadArguments::Request request{kind, video ? "MP4" : "MP3", video ? "720" : "5", folder,
                                           Address};
        request.outputTemplate = pattern;
        QCOMPARE(DownloadArguments::Build(request), expected + QStringList{Address});
    }

    // SponsorBlock: YouTube's videos alone, after the embedding options and before the report,
    // left out (and named) for a downloader from before it; audio too.
    void sponsorBlock_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("leftOut");
        using Choice = DownloadArguments::SponsorBlock;
        const QStringList mark{"--sponsorblock-mark", "all"};
        // Marking takes every category, since it only adds chapters. Removing cuts the video, so
        // it names just these three.
        const QStringList remove{"--sponsorblock-remove", "sponsor,selfpromo,interaction"};
        const QDate current(2026, 12, 6);
        QTest::newRow("off") << "video" << int(Choice::Off) << Address << current << QStringList()
                             << false;
        QTest::newRow("mark") << "video" << int(Choice::Mark) << Address << current << mark
                              << false;
        QTest::newRow("remove, audio")
            << "audio" << int(Choice::Remove) << Address << current << remove << false;
        QTest::newRow("the day it came")
            << "video" << int(Choice::Mark) << Address << QDate(2021, 9, 2) << mark << false;
        // One day before the first release that has it, the choice is dropped and LeftOut says so,
        // although the tags beside it are still embedded.
        QTest::newRow("a downloader from before") << "video" << int(Choice::Remove) << Address
                                                  << QDate(2021, 9, 1) << QStringList() << true;
        // Nothing is added and nothing is named as left out, because the address is the reason
        // here and a newer downloader would change nothing.
        QTest::newRow("another site's address")
            << "video" << int(Choice::Mark) << "https://example.com/v.mp4" << current
            << QStringList() << false;
    }
    void sponsorBlock() {
        QFETCH(QString, kind);
        QFETCH(int, choice);
        QFETCH(QString, address);
        QFETCH(QDate, release);
        QFETCH(QStringList, added);
        QFETCH(bool, leftOut);
        DownloadArguments::Request request{kind, kind == "video" ? "MP4" : "MP3",
                                           kind == "video" ? "720" : "5", Folder, address};
        request.sponsorBlock = static_cast<DownloadArguments::SponsorBlock>(choice);
        // The tags and the report are asked for only as markers: SponsorBlock's arguments must
        // stand between the two, and the test cuts out that stretch to compare it.
        request.tags = true;
        request.reportFile = QStringLiteral("/tmp/r/1.report");
        const QStringList arguments = DownloadArguments::Build(request, release);
        const qsizetype tags = arguments.indexOf("--embed-metadata");
        // (A downloader older than --print-to-file reports nothing: the address comes next.)
        qsizetype report = arguments.indexOf("--print-to-file");
        // The last element is the address, so its index serves as the end of the stretch when
        // there is no report. This happens in the row with the oldest release.
        if (report < 0)
            report = arguments.size() - 1;
        QVERIFY(tags > 0 && report > tags);
        // The stretch starts at --embed-metadata and stops before the report. Taking away the
        // embedding options leaves what the choice added; removeOne does nothing where one is
        // absent, as --embed-chapters is for audio.
        QStringList between = arguments.mid(tags, report - tags);
        between.removeOne("--embed-metadata");
        between.removeOne("--embed-thumbnail");
        between.removeOne("--embed-chapters");
        QCOMPARE(between, added);
        QCOMPARE(DownloadArguments::LeftOut(request, release)
                     .contains(DownloadArguments::Option::SponsorBlock),
                 leftOut);
    }

    // A format of the video's own: joined with its best sound (of the language) where it has
    // none, never without the batch's choice as the last resort; a video format makes a video in
    // an audio batch too, an audio one keeps its sound as it is in a video batch.
    void videoFormat_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice"); // VideoChoice as JSON
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("expected"); // up to --no-playlist
        const QString joined = R"({"format":"137","container":"mp4"})";
        // The alternatives are tried from left to right: format 137 with the best sound, 137 alone
        // if there is no sound to join, then the batch's own choice should the format have gone
        // since it was picked.
        QTest::newRow("video alone, joined")
            << "video" << joined << QDate(2026, 12, 6)
            << QStringList{
                   "-o",     Output, "-f", "137+ba/137/" + Selector("720"), "--merge-output-format",
                   "mp4/mkv"};
        // The operator ^= compares the beginning, so "de" also finds "de-DE". If there is no sound
        // in the language, any other is taken before the video goes silent. The container is still
        // "mp4/mkv" although the choice says mkv, as this release accepts a list.
        QTest::newRow("of a language")
            << "video"
            << R"({"format":"137","audioLanguage":"de","container":"mkv"})" << QDate(2026, 12, 6)
            << QStringList{"-o",
                           Output,
                           "-f",
                           "137+ba[language^=de]/137+ba/137/" + Selector("720"),
                           "--merge-output-format",
                           "mp4/mkv"};
        // This release takes one container and not a list to fall back on, so the container stored
        // with the choice decides: "mkv" here.
        QTest::newRow("a downloader of one container: the one judged")
            << "video"
            << R"({"format":"248","container":"mkv"})" << QDate(2022, 8, 7)
            << QStringList{
                   "-o", Output, "-f", "248+ba/248/" + Selector("720"), "--merge-output-format",
                   "mkv"};
        // Nothing is joined, so the container option is absent as well; it would have no effect on
        // a single file.
        QTest::newRow("with its own sound: nothing joined")
            << "video"
            << R"({"format":"18","withAudio":true})" << QDate(2026, 12, 6)
            << QStringList{"-o", Output, "-f", "18/" + Selector("720")};
        // The chosen format wins over the batch's kind: no --extract-audio appears. An audio batch
        // has no height to fall back on, so the last resort is the best picture and sound of any
        // height.
        QTest::newRow("a video format in an audio batch")
            << "audio" << joined << QDate(2026, 12, 6)
            << QStringList{"-o",     Output, "-f", "137+ba/137/bv*+ba/b", "--merge-output-format",
                           "mp4/mkv"};
        // The sound is not converted, as a video batch names no audio format. The last resort
        // stays with sound where it can: the best audio, and only then a whole file.
        QTest::newRow("an audio format in a video batch")
            << "video"
            << R"({"format":"251","audioOnly":true})" << QDate(2026, 12, 6)
            << QStringList{"-o", Output, "-f", "251/ba/b"};
        // The conversion is the same as without a chosen format. Only -f is added after the
        // output, so that the sound is made from format 251 where it exists.
        QTest::newRow("an audio format, converted")
            << "audio"
            << R"({"format":"251","audioOnly":true})" << QDate(2026, 12, 6)
            << QStringList{"--extract-audio",
                           "--audio-format",
                           "mp3",
                           "--audio-quality",
                           "5",
                           "-o",
                           Output,
                           "-f",
                           "251/ba/b"};
    }
    void videoFormat() {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(QDate, release);
        QFETCH(QStringList, expected);
        const bool video = kind == "video";
        DownloadArguments::Request request{kind, video ? "MP4" : "MP3", video ? "720" : "5", Folder,
                                           Address};
        request.video = VideoChoice::FromJson(QJsonDocument::fromJson(choice.toUtf8()).object());
        // JSON that cannot be read gives an empty object and so no format. Without this check a
        // mistyped row would fail further on, as if the arguments were wrong.
        QVERIFY(request.video.HasFormat());
        const QStringList arguments = DownloadArguments::Build(request, release);
        // Only what stands before --no-playlist is compared; what follows it is left to the other
        // tests.
        QCOMPARE(arguments.mid(0, arguments.indexOf("--no-playlist")), expected);
    }

    // A clip: --download-sections (and the exact cut) for a downloader that knows it, the range
    // in Quorvane's own names before the extension, a pattern of the person's as it is; left out,
    // the whole video under its usual name, for one from before.
    void clip_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("added");
        const QDate current(2026, 12, 6);
        // The range is 10 to 3723 seconds, and 3723 is 1 hour, 2 minutes and 3 seconds. The "*"
        // marks a range of times, as without it the value would be matched against chapter titles.
        // File names carry the same range with hyphens, since Windows allows no colon in a name.
        const QStringList sections{"--download-sections", "*0:00:10-1:02:03"};
        QTest::newRow("the first names")
            << "" << false << current << "%(title)s-%(id)s [0-10–1-02-03].%(ext)s" << sections;
        QTest::newRow("exact, by title")
            << "%(title)s.%(ext)s" << true << current << "%(title)s [0-10–1-02-03].%(ext)s"
            << sections + QStringList{"--force-keyframes-at-cuts"};
        // With a pattern that is neither of the first two, nothing is inserted: the person has
        // decided where the range goes, here by section_start.
        QTest::newRow("the person's pattern")
            << "%(title)s %(section_start)s.%(ext)s" << false << current
            << "%(title)s %(section_start)s.%(ext)s" << sections;
        QTest::newRow("the day it came") << "" << false << QDate(2022, 6, 22)
                                         << "%(title)s-%(id)s [0-10–1-02-03].%(ext)s" << sections;
        // The exact cut was asked for too and goes with the clip, as it means nothing alone. The
        // name carries no range, because the file will hold the whole video.
        QTest::newRow("a downloader from before")
            << "" << true << QDate(2022, 6, 21) << "%(title)s-%(id)s.%(ext)s" << QStringList();
    }
    void clip() {
        QFETCH(QString, pattern);
        QFETCH(bool, exact);
        QFETCH(QDate, release);
        QFETCH(QString, name);
        QFETCH(QStringList, added);
        DownloadArguments::Request request{"video", "MP4", "720", Folder, Address};
        request.outputTemplate = pattern;
        request.video.from = 10;
        request.video.to = 3723;
        request.video.exactCut = exact;
        // The speed limit is set to mark where the clip's arguments must end.
        request.limitMegabytes = 2;
        const QStringList arguments = DownloadArguments::Build(request, release);
        QCOMPARE(arguments.at(arguments.indexOf("-o") + 1), Folder + QDir::separator() + name);
        // After the session's options, before the speed limit.
        const qsizetype limit = arguments.indexOf("--limit-rate");
        // Where nothing should be added, the start is put at the speed limit itself, so the
        // stretch compared below is empty.
        const qsizetype first = added.isEmpty() ? limit : arguments.indexOf(added.first());
        QCOMPARE(arguments.mid(first, limit - first), added);
        QVERIFY(arguments.indexOf("--ignore-config") < first);
        QCOMPARE(
            DownloadArguments::LeftOut(request, release).contains(DownloadArguments::Option::Clip),
            added.isEmpty());
    }

    // A playlist's listing: one line per video and the playlist's title, nothing downloaded, no
    // --no-playlist; cookies, the pause between requests and the runtime as for a download.
    void listing_data() {
        QTest::addColumn<QDate>("release");
        QTest::addColumn<QStringList>("arguments");
        // Each video gives one line: a fixed word, then a JSON array of five values. The word
        // tells these lines from the rest of the output, and JSON keeps any title on one line.
        const QStringList entries{"--flat-playlist", "--print",
                                  "quorvane-entry [%(url)j,%(id)j,%(title)j,%(ie_key)j,%(_type)j]"};
        // The "playlist:" before the text has it printed once, when the playlist is done, so the
        // title comes after the entries and not with each of them.
        const QStringList title{"--print", "playlist:quorvane-playlist [%(title)j]"};
        QTest::newRow("current") << QDate(2026, 12, 6)
                                 << entries + title +
                                        QStringList{"--ignore-config",
                                                    "--cookies-from-browser",
                                                    "firefox",
                                                    "--sleep-requests",
                                                    "2",
                                                    "--js-runtimes",
                                                    "deno"};
        QTest::newRow("Debian 12's")
            << QDate(2023, 3, 4)
            << entries + title + QStringList{"--ignore-config", "--sleep-requests", "2"};
        // Without the title the entries can still be listed, so only that one --print is left out.
        QTest::newRow("before printing when a playlist is done")
            << QDate(2022, 2, 2)
            << entries + QStringList{"--ignore-config", "--sleep-requests", "2"};
    }
    void listing() {
        QFETCH(QDate, release);
        QFETCH(QStringList, arguments);
        const QString playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLabc");
        DownloadArguments::Request request{"audio", "MP3", "0", Folder, playlist};
        request.cookiesFromBrowser = QStringLiteral("firefox");
        request.sleepRequests = 2;
        request.jsRuntimes = QStringLiteral("deno");
        // A report file is set on purpose although no row expects --print-to-file: a listing
        // downloads nothing and must ignore it. The audio kind and quality of the request leave no
        // trace either.
        request.reportFile = QStringLiteral("/s/report");
        QCOMPARE(DownloadArguments::Listing(request, release), arguments + QStringList{playlist});
    }

    // The person's own yt-dlp configuration files are read only when asked for (Options > Use my
    // yt-dlp configuration file): otherwise a -f, -o or --no-part there would change what was
    // asked for, in a download and in a listing alike.
    void ownConfigurationOnlyWhenAsked() {
        // Both settings are tried for a download and for a listing, since Build and Listing make
        // separate lists and either could lose the option alone. The request is reused, with just
        // its address changed.
        for (const bool own : {false, true}) {
            DownloadArguments::Request request{"video", "MP4", "720", Folder, Address};
            request.userConfig = own;
            QCOMPARE(DownloadArguments::Build(request).contains("--ignore-config"), !own);
            request.address = QStringLiteral("https://www.youtube.com/@someone");
            QCOMPARE(DownloadArguments::Listing(request).contains("--ignore-config"), !own);
        }
    }

    // Quorvane's own files are given to the downloader as output templates only where nothing in
    // them would be expanded.
    void ownPathsAsTemplates_data() {
        QTest::addColumn<QString>("path");
        // The name ends in an underscore because "template" is a C++ keyword.
        QTest::addColumn<QString>("template_");
        QTest::newRow("plain") << "/tmp/Quorvane-x/1.report"
                               << "/tmp/Quorvane-x/1.report";
        // Backslashes are no reason to refuse a path, or no Windows path could be given.
        QTest::newRow("Windows") << "C:\\Users\\me\\AppData\\Local\\Temp\\1.report"
                                 << "C:\\Users\\me\\AppData\\Local\\Temp\\1.report";
        // An empty result means that the path cannot be given as a template. It is not escaped or
        // altered, so a caller must be ready to do without it.
        QTest::newRow("a percent sign") << "/home/100%/1.report"
                                        << "";
        QTest::newRow("a variable") << "/home/$USER/1.report"
                                    << "";
        QTest::newRow("a leading tilde") << "~/1.report"
                                         << "";
    }
    void ownPathsAsTemplates() {
        QFETCH(QString, path);
        QFETCH(QString, template_);
        QCOMPARE(DownloadArguments::AsTemplate(path), template_);
    }

    void hostileAddressesAndFolders_data() { HostileInput::AddRows(); }
    void hostileAddressesAndFolders() {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, address);
        folder = HostileInput::Fill(folder, "/tmp/mark", "/tmp/dir");
        address = HostileInput::Fill(address, "/tmp/mark", "/tmp/dir");
        // Kind 0 is video and any other is audio; the first quality of each will do, as folder and
        // address are what vary here.
        const QualityOption first = QualityCatalogue::OfKind(kind == 0 ? "video" : "audio").at(0);
        QCOMPARE(DownloadArguments::Build({first.kind, first.format, first.level, folder, address}),
                 HostileInput::Expected(kind, folder, address));
        // The three characters count anywhere in the folder, not only at its start. For
        // "/tmp/100%" the folder comes back as the working directory; for "/tmp/q" the result is
        // empty, because there the folder stands in the template itself.
        const bool expandable =
            folder.contains(u'$') || folder.contains(u'%') || folder.contains(u'~');
        QCOMPARE(DownloadArguments::WorkingDirectory(folder), expandable ? folder : QString());
    }
};

// No application object is created, so the code under test has to work without one.
QTEST_APPLESS_MAIN(TestDownloadArguments)
#include "tst_downloadarguments.moc"
