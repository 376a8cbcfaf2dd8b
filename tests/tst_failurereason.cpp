// The reason of a failed download, read from the downloader's output, and the hints for
// well-known causes.

#include "failurereason.h"

#include <QTest>

class TestFailureReason : public QObject {
    Q_OBJECT
private slots:
    void lastErrorMessage_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::newRow("none") << "[download] 100% of 1MiB\nWARNING: slow\n"
                              << "";
        QTest::newRow("the last of several")
            << "ERROR: first\n[info] more\nERROR: unable to download video data: HTTP Error 404: "
               "Not Found\n"
            << "unable to download video data: HTTP Error 404: Not Found";
        QTest::newRow("carriage return after the prefix")
            << "ERROR: \r[download] Got error: Connection refused. Giving up after 10 retries\n"
            << "[download] Got error: Connection refused. Giving up after 10 retries";
        QTest::newRow("after a progress line, without a line feed")
            << "[download]  45.0% of 1MiB at 1MiB/s\rERROR: Postprocessing: ffprobe and ffmpeg "
               "not found"
            << "Postprocessing: ffprobe and ffmpeg not found";
        QTest::newRow("in colour") << "\x1b[0;31mERROR:\x1b[0m [youtube] x: Private video\n"
                                   << "[youtube] x: Private video";
        QTest::newRow("colour code inside the prefix") << "ERR\x1b[0mOR: odd\n"
                                                       << "odd";
        QTest::newRow("bare prefix") << "ERROR: \n"
                                     << "";
        QTest::newRow("not at the start of the line") << "see ERROR: x\n"
                                                      << "";
        QTest::newRow("very long") << "ERROR: " + QString(5000, QLatin1Char('x')) + "\n"
                                   << QString(1993, QLatin1Char('x'));
    }
    // The same reason however the output is split into reads.
    void lastErrorMessage() {
        QFETCH(QString, output);
        QFETCH(QString, reason);
        for (qsizetype cut = 0; cut <= output.size();
             cut += qMax<qsizetype>(1, output.size() / 40)) {
            FailureReason parser;
            parser.Feed(QStringView(output).first(cut));
            parser.Feed(QStringView(output).sliced(cut));
            QCOMPARE(parser.LastError(), reason);
        }
        FailureReason parser;
        for (const QChar c : output)
            parser.Feed(QStringView(&c, 1));
        QCOMPARE(parser.LastError(), reason);
        parser.Reset();
        QCOMPARE(parser.LastError(), QString());
    }

    void hints_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("cookies"); // FailureReason::Cookies: where cookies came from
        const QString connection = QStringLiteral("check the internet connection");
        const QString update = QStringLiteral(
            "the downloader is probably out of date: update it (About > Update downloader)");
        const QString unavailable = QStringLiteral("the video is not available");
        const QString folder =
            QStringLiteral("check the folder: free space, and the right to write there");
        QTest::newRow("refused") << "[generic] x: Unable to download webpage: <urlopen error "
                                    "[Errno 111] Connection refused>"
                                 << connection << 0;
        QTest::newRow("name") << "Unable to download webpage: <urlopen error [Errno -2] Name or "
                                 "service not known>"
                              << connection << 0;
        QTest::newRow("resolution") << "<urlopen error [Errno -3] Temporary failure in name "
                                       "resolution>"
                                    << connection << 0;
        QTest::newRow("timed out")
            << "[download] Got error: The read operation timed out" << connection << 0;
        QTest::newRow("no network")
            << "<urlopen error [Errno 101] Network is unreachable>" << connection << 0;
        const QString choose =
            QStringLiteral("choose Options > Cookies from (Firefox works on every system)");
        const QString again = QStringLiteral(
            "open the site in that browser and sign in (the cookies of an account share its "
            "limits)");
        const QString export_ =
            QStringLiteral("sign in to the site again and choose a freshly exported cookies.txt "
                           "(the cookies of an account share its limits)");
        const QString forbidden =
            QStringLiteral("unable to download video data: HTTP Error 403: Forbidden");
        const QString orCookies = update + "; or, if the video needs you signed in: ";
        QTest::newRow("403") << forbidden << orCookies + choose << 0;
        QTest::newRow("403, cookies from a browser") << forbidden << orCookies + again << 1;
        QTest::newRow("403, cookies from a file") << forbidden << orCookies + export_ << 2;
        QTest::newRow("sign in") << "[youtube] x: Sign in to confirm you're not a bot" << choose
                                 << 0;
        QTest::newRow("sign in, cookies from a browser")
            << "[youtube] x: Sign in to confirm you're not a bot" << again << 1;
        QTest::newRow("age") << "[youtube] x: Sign in to confirm your age. This video may be "
                                "inappropriate for some users."
                             << choose << 0;
        QTest::newRow("age, cookies from a file")
            << "[youtube] x: Sign in to confirm your age." << export_ << 2;
        QTest::newRow("members") << "[youtube] x: Join this channel to get access to "
                                    "members-only content like this video"
                                 << choose << 0;
        const QString wait =
            QStringLiteral("wait a while, or set a pause (Options > Pause between downloads)");
        QTest::newRow("429") << "unable to download video data: HTTP Error 429: Too Many Requests"
                             << wait << 0;
        QTest::newRow("too many") << "[youtube] x: Too many requests from this address" << wait
                                  << 0;
        QTest::newRow("try again later")
            << "[youtube] x: Video unavailable. This content isn’t available, try again later."
            << wait << 0;
        const QString unreadable =
            QStringLiteral("the browser's cookies could not be read: choose another browser or a "
                           "cookies.txt file under Options > Cookies from");
        QTest::newRow("no cookies database")
            << "could not find firefox cookies database in '/home/a/.mozilla/firefox'" << unreadable
            << 1;
        QTest::newRow("DPAPI") << "Failed to decrypt with DPAPI. See  https://github.com/x"
                               << unreadable << 1;
        QTest::newRow("extract") << "[youtube] x: Unable to extract uploader id" << update << 0;
        const QString runtime = QStringLiteral("yt-dlp needs a JavaScript runtime for this site: "
                                               "About > Update downloader gets Deno (and a current "
                                               "yt-dlp)");
        QTest::newRow("JavaScript")
            << "No supported JavaScript runtime could be found" << runtime << 0;
        QTest::newRow("challenge") << "[youtube] x: n challenge solving failed: Some formats may "
                                      "be missing"
                                   << runtime << 0;
        QTest::newRow("ffmpeg") << "Postprocessing: ffprobe and ffmpeg not found. Please install"
                                << "install ffmpeg" << 0;
        QTest::newRow("ffmpeg alone") << "ffmpeg is not found"
                                      << "install ffmpeg" << 0;
        QTest::newRow("no mutagen for a cover")
            << "Postprocessing: module mutagen was not found. Please install using `python -m pip "
               "install mutagen`"
            << "covers of m4a and opus files need Python's mutagen: install python3-mutagen, or "
               "turn off Options > Title, artist and cover in the file"
            << 0;
        QTest::newRow("404") << "unable to download video data: HTTP Error 404: Not Found"
                             << unavailable << 0;
        QTest::newRow("unavailable") << "[youtube] x: Video unavailable" << unavailable << 0;
        QTest::newRow("private") << "[youtube] x: Private video. Sign in if you've been granted "
                                    "access"
                                 << unavailable << 0;
        QTest::newRow("full disk")
            << "unable to write data: [Errno 28] No space left on device" << folder << 0;
        QTest::newRow("permission")
            << "unable to open for writing: [Errno 13] Permission denied" << folder << 0;
        const QString unsupported = QStringLiteral(
            "yt-dlp knows no video at this address: open the video's own page and copy its "
            "address, or update the downloader, which learns new sites (About > Update "
            "downloader)");
        QTest::newRow("unsupported")
            << "Unsupported URL: https://example.org/about" << unsupported << 0;
        // The address names what another cause would match; what yt-dlp says of it counts.
        QTest::newRow("unsupported, an address with words of another cause")
            << "Unsupported URL: https://example.org/Private-video-404" << unsupported << 1;
        QTest::newRow("unknown") << "Requested format is not available"
                                 << "" << 0;
    }
    void hints() {
        QFETCH(QString, message);
        QFETCH(QString, hint);
        QFETCH(int, cookies);
        QCOMPARE(FailureReason::Hint(message, static_cast<FailureReason::Cookies>(cookies)), hint);
    }

    // What Quorvane acts on, by yt-dlp's own words; a page's 403 is no refusal of the media.
    void causes_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("cause");
        using C = FailureReason::Cause;
        const auto row = [](const char* name, const char* message, C cause) {
            QTest::newRow(name) << QString::fromUtf8(message) << int(cause);
        };
        row("the media refused", "unable to download video data: HTTP Error 403: Forbidden",
            C::MediaForbidden);
        row("a page refused", "[youtube] x: Unable to download webpage: HTTP Error 403: Forbidden",
            C::Other);
        row("not a bot",
            "[youtube] x: Sign in to confirm you\u2019re not a bot. Use --cookies-from-browser or "
            "--cookies for the authentication.",
            C::SignIn);
        row("age", "[youtube] x: Sign in to confirm your age", C::SignIn);
        row("try again later",
            "[youtube] x: Video unavailable. This content isn\u2019t available, try again later.",
            C::RateLimited);
        row("429", "unable to download video data: HTTP Error 429: Too Many Requests",
            C::RateLimited);
        row("full disk", "unable to write data: [Errno 28] No space left on device", C::NoSpace);
        row("no right to write",
            "unable to open for writing: [Errno 13] Permission denied: 'a.part'", C::NotWritable);
        row("no name resolution", "<urlopen error [Errno -3] Temporary failure in name resolution>",
            C::NetworkDown);
        row("connection reset", "[Errno 104] Connection reset by peer", C::NetworkDown);
        row("extractor", "[youtube] x: Unable to extract yt initial data; please report this issue",
            C::ExtractorBroken);
        row("gone", "[youtube] x: Video unavailable", C::Other);
    }
    void causes() {
        QFETCH(QString, message);
        QFETCH(int, cause);
        QCOMPARE(int(FailureReason::CauseOf(message)), cause);
    }
};

QTEST_APPLESS_MAIN(TestFailureReason)
#include "tst_failurereason.moc"
