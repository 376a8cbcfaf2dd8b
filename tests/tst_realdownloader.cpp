// The whole road from a pasted address to a media file, with the real yt-dlp and ffmpeg and no
// internet: the test makes tiny media with ffmpeg, serves them on 127.0.0.1, and the downloader
// beside this test (offline-ytdlp.sh) runs yt-dlp on a description of each video whose formats
// point at that server.

#include "batchjournal.h"
#include "downloadbatch.h"
#include "downloadoptions.h"
#include "downloadsmodel.h"
#include "filenamepreview.h"
#include "formtest.h"
#include "linechoices.h"
#include "modalanswerer.h"
#include "releasefixture.h"
#include "rememberedchoices.h"
#include "tapplication.h"
#include "tform1.h"
#include "toolassets.h"
#include "toolsfolder.h"
#include "toolsupdate.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Heights of the video-only streams: each quality limit either meets one exactly or falls between
// two, and the tallest is above every limit.
const QList<int> VideoHeights{360, 480, 1080, 1200, 1800, 2400};
const int CombinedHeight = 144;
const QString ClipTitle = QStringLiteral("Test clip");
const QString ExtrasTitle = QStringLiteral("Extras");

// Runs a program to its end; false, with what it said, when it fails.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << "failed:" << program << arguments;
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QJsonObject Format(const QString& id, const QString& url, const QString& ext, const QString& vcodec,
                   const QString& acodec, int height = 0) {
    QJsonObject format{{"format_id", id},  {"url", url},       {"ext", ext},
                       {"vcodec", vcodec}, {"acodec", acodec}, {"protocol", "http"}};
    // yt-dlp ranks pictures by their smaller side, so the description gives the width of a wide
    // picture; the files themselves are narrow to stay tiny, and their height tells them apart.
    if (height > 0) {
        format.insert("height", height);
        format.insert("width", height * 16 / 9);
    }
    return format;
}

// A port on 127.0.0.1 that the system gave out a moment ago and nothing listens at any more.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

} // namespace

class TestRealDownloader : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    QProcess m_server;
    QString m_base; // of the server
    std::unique_ptr<TForm1> m_form;
    // The console text of each address of the last batch: the console is emptied at each start.
    QStringList m_transcripts;
    QString m_console;

    QString WorkPath(const QString& name) const { return m_work.filePath(name); }

    template <typename T> T* Child(const char* name) const {
        T* child = m_form->findChild<T*>(QLatin1String(name));
        Q_ASSERT(child);
        return child;
    }

    // A fresh, empty folder to download into.
    QString NewFolder(const QString& name) const {
        const QString path = WorkPath(QStringLiteral("downloads/") + name);
        QDir().mkpath(path);
        return path;
    }

    static QStringList Files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The streams of a media file as "video:HEIGHT" or "audio:CODEC", sorted.
    static QStringList Streams(const QString& file) {
        QByteArray json;
        if (!Run(QStringLiteral("ffprobe"),
                 {"-v", "error", "-show_entries", "stream=codec_type,codec_name,height", "-of",
                  "json", file},
                 &json))
            return {QStringLiteral("ffprobe failed")};
        QStringList streams;
        for (const QJsonValue& value : QJsonDocument::fromJson(json)["streams"].toArray()) {
            const QJsonObject stream = value.toObject();
            const QString type = stream["codec_type"].toString();
            streams << type + ":" +
                           (type == "video" ? QString::number(stream["height"].toInt())
                                            : stream["codec_name"].toString());
        }
        streams.sort();
        return streams;
    }

    // What ffprobe tells of a media file's streams, tags and chapters.
    static QJsonObject Probe(const QString& file) {
        QByteArray json;
        if (!Run(QStringLiteral("ffprobe"),
                 {"-v", "error", "-show_streams", "-show_format", "-show_chapters", "-of", "json",
                  file},
                 &json))
            return {};
        return QJsonDocument::fromJson(json).object();
    }

    // False when the quality list has no such label.
    bool Choose(int kind, const QString& label, const QString& folder) {
        Child<QComboBox>("save_as")->setCurrentIndex(kind);
        Child<QComboBox>("quality")->setCurrentText(label);
        Child<QLineEdit>("folder_name")->setText(folder);
        return Child<QComboBox>("quality")->currentText() == label;
    }

    // Runs a batch and returns the console text of each address it ran.
    QStringList RunBatch(const QString& lines) {
        Child<QPlainTextEdit>("memconsole")->clear();
        m_transcripts.clear();
        m_console.clear();
        Child<QPlainTextEdit>("amemo")->setPlainText(lines);
        ModalAnswerer answerer;
        m_form->startdownClick();
        FormTest::WaitForBatch(*m_form);
        if (!m_console.isEmpty())
            m_transcripts << m_console;
        if (!answerer.Texts().isEmpty())
            qWarning() << "message boxes:" << answerer.Texts();
        return m_transcripts;
    }

    // What the stand-in hands to yt-dlp for the address ending in the id.
    bool WriteDescription(const QString& id, const QString& title, const QJsonArray& formats,
                          const QJsonObject& more = {}) {
        QFile file(WorkPath("info/" + id + ".json"));
        QJsonObject info{{"id", id}, {"title", title}, {"formats", formats}};
        for (auto it = more.begin(); it != more.end(); ++it)
            info.insert(it.key(), it.value());
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(info).toJson()) > 0;
    }

    // Makes the media the server offers, from ffmpeg's own test sources: one second each.
    bool MakeMedia(const QString& media) {
        const auto make = [&](const QStringList& sources, const QStringList& codecs,
                              const QString& name) {
            QStringList arguments{"-v", "error", "-nostdin", "-y"};
            for (const QString& source : sources)
                arguments += QStringList{"-f", "lavfi", "-i", source};
            return Run("ffmpeg", arguments + codecs + QStringList{"-shortest", media + "/" + name});
        };
        const auto picture = [](int height) {
            return QStringLiteral("testsrc=size=32x%1:rate=4:duration=1").arg(height);
        };
        const QString tone = QStringLiteral("sine=frequency=440:duration=1");
        const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
        const QStringList aac{"-c:a", "aac", "-b:a", "32k"};
        bool made = make({tone}, aac, "audio.m4a") &&
                    make({tone}, {"-c:a", "libopus", "-b:a", "16k"}, "audio.webm") &&
                    make({picture(CombinedHeight), tone}, h264 + aac, "combined.mp4");
        // Six seconds with a keyframe each second, for cuts that land where they are asked.
        made = made &&
               make({QStringLiteral("testsrc=size=32x%1:rate=4:duration=6").arg(CombinedHeight),
                     QStringLiteral("sine=frequency=440:duration=6")},
                    h264 + QStringList{"-g", "4"} + aac, "long.mp4");
        for (int height : VideoHeights)
            made = made && make({picture(height)}, h264, QStringLiteral("v%1.mp4").arg(height));
        // A cover, and subtitles in two languages.
        made =
            made && Run("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                                   "testsrc=size=64x36", "-frames:v", "1", media + "/cover.jpg"});
        for (const auto& [name, text] : {std::pair<QString, QByteArray>{"de", "Hallo"},
                                         std::pair<QString, QByteArray>{"en", "Hello"}}) {
            QFile subtitles(media + "/" + name + ".vtt");
            made = made && subtitles.open(QIODevice::WriteOnly) &&
                   subtitles.write("WEBVTT\n\n00:00:00.000 --> 00:00:00.900\n" + text + "\n") > 0;
        }
        return made;
    }

    // Serves the folder on 127.0.0.1 at a port the system picks, and returns the base address.
    // The server ends when its input closes, so it never outlives the test, even one that crashes.
    QString StartServer(const QString& media) {
        // Under /members/ only with the cookie of a signed-in person, as a site that wants people
        // signed in; under /busy/ never, as a site that has had too many requests; under
        // /once-403/ and /once-429/ only from the second time a file is asked for.
        static const char* const server = R"(
import http.server, sys, threading
refused = set()
class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=sys.argv[1], **kwargs)
    def send_head(self):
        if self.path.startswith('/members/'):
            if 'session=letmein-7f3a' not in (self.headers.get('Cookie') or ''):
                self.send_error(403)
                return None
            self.path = self.path[len('/members'):]
        elif self.path.startswith('/busy/'):
            self.send_error(429)
            return None
        elif self.path.startswith('/once-'):
            code = int(self.path[6:9])
            if self.path not in refused:
                refused.add(self.path)
                self.send_error(code)
                return None
            self.path = self.path[9:]
        return super().send_head()
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
)";
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("python3"), {"-c", server, media});
        QByteArray port;
        while (!port.contains('\n') && m_server.waitForReadyRead(-1))
            port += m_server.readAllStandardOutput();
        if (port.trimmed().toInt() <= 0) {
            qWarning() << "the server did not start:" << m_server.errorString();
            return {};
        }
        return "http://127.0.0.1:" + QString::fromLatin1(port.trimmed()) + "/";
    }

private slots:
    void initTestCase() {
        for (const char* tool : {"yt-dlp", "ffmpeg", "ffprobe", "python3"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        QVERIFY2(QFileInfo(TForm1::DefaultDownloader()).isExecutable(),
                 qPrintable("no stand-in downloader at " + TForm1::DefaultDownloader()));
        QVERIFY(m_work.isValid());
        const QString media = WorkPath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media) && QDir().mkpath(WorkPath(QStringLiteral("info"))));
        QVERIFY(MakeMedia(media));
        // A page without a video, as another site's page may be.
        QFile page(media + "/page.html");
        QVERIFY(page.open(QIODevice::WriteOnly) &&
                page.write("<html><head><title>No video</title></head><body>Text.</body></html>") >
                    0);
        page.close();
        const QString base = StartServer(media);
        QVERIFY(!base.isEmpty());
        m_base = base;

        QJsonArray clip;
        for (int height : VideoHeights)
            clip << Format(QStringLiteral("v%1").arg(height),
                           base + QStringLiteral("v%1.mp4").arg(height), "mp4", "avc1", "none",
                           height);
        clip << Format("m4a", base + "audio.m4a", "m4a", "none", "mp4a.40.2")
             << Format("opus", base + "audio.webm", "webm", "none", "opus")
             << Format("combined", base + "combined.mp4", "mp4", "avc1", "mp4a.40.2",
                       CombinedHeight);
        QVERIFY(WriteDescription("clip", ClipTitle, clip));
        // Subtitles named as YouTube names them, a cover, an artist and a chapter.
        const auto track = [&](const QString& name) {
            return QJsonArray{QJsonObject{{"ext", "vtt"}, {"url", base + name + ".vtt"}}};
        };
        QVERIFY(WriteDescription(
            "extras", ExtrasTitle, clip,
            {{"uploader", "Some Artist"},
             {"subtitles", QJsonObject{{"de-DE", track("de")}, {"en", track("en")}}},
             {"automatic_captions", QJsonObject{{"en", track("en")}, {"fr", track("en")}}},
             {"thumbnails", QJsonArray{QJsonObject{{"url", base + "cover.jpg"}, {"id", "0"}}}},
             {"chapters",
              QJsonArray{QJsonObject{{"start_time", 0}, {"end_time", 1}, {"title", "Whole"}}}}}));
        // Two videos of the same title.
        for (const char* id : {"combined", "twin"}) {
            QVERIFY(WriteDescription(id, "Single file",
                                     {Format("combined", base + "combined.mp4", "mp4", "avc1",
                                             "mp4a.40.2", CombinedHeight)}));
        }
        const int port = ClosedPort();
        QVERIFY(port > 0);
        const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        QVERIFY(WriteDescription("refused", "Refused",
                                 {Format("combined", refused + "combined.mp4", "mp4", "avc1",
                                         "mp4a.40.2", CombinedHeight)}));
        // A YouTube video with a sponsor from second 2 to 4, as SponsorBlock's server would tell
        // it for the first characters of the SHA-256 of its id.
        QVERIFY(WriteDescription(
            "sponsored", "Sponsored",
            {Format("combined", base + "long.mp4", "mp4", "avc1", "mp4a.40.2", CombinedHeight)},
            {{"extractor", "youtube"}, {"extractor_key", "Youtube"}, {"duration", 6}}));
        const QString prefix = QString::fromLatin1(
            QCryptographicHash::hash("sponsored", QCryptographicHash::Sha256).toHex().left(4));
        QVERIFY(QDir().mkpath(media + "/api/skipSegments"));
        QFile segments(media + "/api/skipSegments/" + prefix);
        QVERIFY(segments.open(QIODevice::WriteOnly) &&
                segments.write(R"([{"videoID": "sponsored", "segments": [{"category": "sponsor",
                    "actionType": "skip", "segment": [2.0, 4.0], "UUID": "a1",
                    "videoDuration": 6}]}])") > 0);
        segments.close();
        qputenv("QV_OFFLINE_SPONSORBLOCK", base.chopped(1).toLocal8Bit());
        // More than a small disk takes.
        QFile large(media + "/large.mp4");
        QVERIFY(large.open(QIODevice::WriteOnly) && large.write(QByteArray(4 << 20, '\0')) > 0);
        large.close();
        QVERIFY(WriteDescription(
            "large", "Large",
            {Format("combined", base + "large.mp4", "mp4", "avc1", "mp4a.40.2", CombinedHeight)}));
        QVERIFY(WriteDescription("gone", "Gone",
                                 {Format("combined", base + "missing.mp4", "mp4", "avc1",
                                         "mp4a.40.2", CombinedHeight)}));
        for (const char* site : {"members", "busy", "once-403", "once-429"}) {
            QVERIFY(WriteDescription(site, "Signed in",
                                     {Format("combined", base + site + "/combined.mp4", "mp4",
                                             "avc1", "mp4a.40.2", CombinedHeight)}));
        }
        qputenv("QV_OFFLINE_INFO_DIR", WorkPath(QStringLiteral("info")).toLocal8Bit());
        // Every wait for the site or the network is this short.
        qputenv("QUORVANE_WAITS", "10");
        // What a folder's name could expand to, were it expanded.
        qputenv("FOO", "EXPANDED");
        QVERIFY(QDir().mkpath(WorkPath(QStringLiteral("home"))));
        qputenv("HOME", WorkPath(QStringLiteral("home")).toLocal8Bit());
        // A Firefox profile with the members' cookie, as Firefox keeps its cookies.
        const QString profile = WorkPath(QStringLiteral("home/.mozilla/firefox/test.default"));
        QVERIFY(QDir().mkpath(profile));
        QVERIFY(Run(QStringLiteral("python3"), {"-c", R"(import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL '
           'DEFAULT "", name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, '
           'lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER)')
db.execute('INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed, creationTime, '
           'isSecure, isHttpOnly) VALUES ("session", "letmein-7f3a", "127.0.0.1", "/", '
           '4102444800, 0, 0, 0, 1)')
db.commit()
)",
                                                profile + "/cookies.sqlite"}));
    }
    void cleanupTestCase() {
        m_server.closeWriteChannel();
        m_server.waitForFinished();
    }

    void init() {
        // A batch that stopped by itself keeps its journal, which the next window would offer.
        QDir(BatchJournal::Folder()).removeRecursively();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        auto* console = Child<QPlainTextEdit>("memconsole");
        connect(console, &QPlainTextEdit::textChanged, this, [this, console] {
            const QString text = console->toPlainText();
            if (text.isEmpty() && !m_console.isEmpty())
                m_transcripts << m_console;
            m_console = text;
        });
    }
    void cleanup() { m_form.reset(); }

    void videoQualityTakesTheTallestStreamWithinItsLimit_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("height");
        QTest::newRow("2160") << "MP4-2160-p" << 1800;
        QTest::newRow("1440") << "MP4-1440-p" << 1200;
        QTest::newRow("1080") << "MP4-1080-p" << 1080;
        QTest::newRow("720") << "MP4-720-p" << 480;
        QTest::newRow("360") << "MP4-360-p" << 360;
    }
    void videoQualityTakesTheTallestStreamWithinItsLimit() {
        QFETCH(QString, label);
        QFETCH(int, height);
        const QString folder = NewFolder(label);
        QVERIFY(Choose(0, label, folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(!transcripts[0].contains("Error ! "), qPrintable(transcripts[0]));
        // One merged file; the separate streams are gone.
        QCOMPARE(Files(folder), QStringList{ClipTitle + "-clip.mp4"});
        QCOMPARE(Streams(folder + "/" + ClipTitle + "-clip.mp4"),
                 (QStringList{"audio:aac", "video:" + QString::number(height)}));
    }

    void audioFormatGivesAFileOfThatType_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("codec");
        QTest::newRow("MP3 best") << "MP3-5-(best quality)"
                                  << "mp3"
                                  << "mp3";
        QTest::newRow("MP3 medium") << "MP3-7-(medium quality)"
                                    << "mp3"
                                    << "mp3";
        QTest::newRow("AAC best") << "AAC-5-(best quality)"
                                  << "m4a"
                                  << "aac";
        QTest::newRow("AAC medium") << "AAC-7-(medium quality)"
                                    << "m4a"
                                    << "aac";
        QTest::newRow("OPUS best") << "OPUS-5-(best quality)"
                                   << "opus"
                                   << "opus";
        QTest::newRow("OPUS medium") << "OPUS-7-(medium quality)"
                                     << "opus"
                                     << "opus";
    }
    void audioFormatGivesAFileOfThatType() {
        QFETCH(QString, label);
        QFETCH(QString, extension);
        QFETCH(QString, codec);
        const QString folder = NewFolder(label);
        QVERIFY(Choose(1, label, folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(!transcripts[0].contains("Error ! "), qPrintable(transcripts[0]));
        const QString file = ClipTitle + "-clip." + extension;
        // Downloaded means the converted file, which the summary names.
        QVERIFY2(transcripts[0].endsWith("Done: 1 of 1 downloaded\nhttps://youtu.be/clip: " +
                                         folder + "/" + file + "\n"),
                 qPrintable(transcripts[0]));
        QCOMPARE(Files(folder), QStringList{file});
        QCOMPARE(Streams(folder + "/" + file), QStringList{"audio:" + codec});
    }

    // Subtitles end embedded in the video, in the languages chosen, with no file beside it.
    // Automatic ones where asked for, and uploaded ones before them.
    void subtitlesEndInTheVideo_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("English") << "en"
                                 << "de_DE" << false << QStringList{"eng"};
        QTest::newRow("English, automatic ones too") << "en"
                                                     << "de_DE" << true << QStringList{"eng"};
        // YouTube's "de-DE" too.
        QTest::newRow("German window") << "window"
                                       << "de_DE" << false << QStringList{"deu"};
        QTest::newRow("French window: none uploaded") << "window"
                                                      << "fr_FR" << false << QStringList();
        QTest::newRow("French window, automatic ones too") << "window"
                                                           << "fr_FR" << true << QStringList{"fra"};
        QTest::newRow("every language") << "all"
                                        << "de_DE" << false << QStringList{"deu", "eng"};
    }
    void subtitlesEndInTheVideo() {
        QFETCH(QString, key);
        QFETCH(QString, window);
        QFETCH(bool, automatic);
        QFETCH(QStringList, languages);
        const QLocale locale;
        QLocale::setDefault(QLocale(window));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(locale); });
        const QString folder =
            NewFolder(QStringLiteral("subtitles %1").arg(QTest::currentDataTag()));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        RememberedChoices::Values options;
        options.subtitles = key;
        options.automaticSubtitles = automatic;
        m_form->findChild<DownloadOptions*>()->Restore(options);
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/extras"));
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(transcripts[0].contains("Done: 1 of 1 downloaded"), qPrintable(transcripts[0]));
        const QString file = ExtrasTitle + "-extras.mp4";
        QCOMPARE(Files(folder), QStringList{file});
        QStringList embedded;
        const QJsonArray streams = Probe(folder + "/" + file)["streams"].toArray();
        for (const QJsonValue& stream : streams) {
            if (stream["codec_type"].toString() == "subtitle")
                embedded << stream["tags"]["language"].toString();
        }
        embedded.sort();
        QCOMPARE(embedded, languages);
    }

    // Title, artist and cover end in the file of every type; in video, the chapters too.
    void tagsAndCoverEndInTheFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("extension");
        QTest::newRow("mp3") << 1 << "MP3-5-(best quality)"
                             << "mp3";
        QTest::newRow("m4a") << 1 << "AAC-5-(best quality)"
                             << "m4a";
        QTest::newRow("opus") << 1 << "OPUS-5-(best quality)"
                              << "opus";
        QTest::newRow("mp4") << 0 << "MP4-360-p"
                             << "mp4";
    }
    // The title tags of a probed file (Ogg keeps them with the stream, the others with the file),
    // and whether it has a picture attached.
    static std::pair<QStringList, bool> TitlesAndCover(const QJsonObject& probe) {
        QStringList titles{probe["format"]["tags"]["title"].toString()};
        bool cover = false;
        for (const QJsonValue& stream : probe["streams"].toArray()) {
            titles << stream["tags"]["title"].toString();
            cover = cover || stream["disposition"]["attached_pic"].toInt() == 1;
        }
        return {titles, cover};
    }

    // Downloads the fixture with Options > Title, artist and cover in the file: its probe, once
    // the batch has downloaded it as the only file in `folder`; its transcript in `transcript`.
    QJsonObject DownloadTagged(int kind, const QString& label, const QString& extension,
                               const QString& folder, QString& transcript) {
        [&] { QVERIFY(Choose(kind, label, folder)); }();
        RememberedChoices::Values options;
        options.tags = true;
        m_form->findChild<DownloadOptions*>()->Restore(options);
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/extras"));
        transcript = transcripts.value(0);
        const QString file = ExtrasTitle + "-extras." + extension;
        if (transcripts.size() != 1 || !transcript.contains("Done: 1 of 1 downloaded") ||
            Files(folder) != QStringList{file})
            return {};
        return Probe(folder + "/" + file);
    }

    void tagsAndCoverEndInTheFile() {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, extension);
        QString transcript;
        const QJsonObject probe =
            DownloadTagged(kind, label, extension, NewFolder("tags " + extension), transcript);
        QVERIFY2(!probe.isEmpty(), qPrintable(transcript));
        const auto [titles, cover] = TitlesAndCover(probe);
        QVERIFY2(titles.contains(ExtrasTitle), qPrintable(titles.join(u'|')));
        QVERIFY(cover);
        if (kind == 0)
            QCOMPARE(probe["chapters"].toArray().size(), 1);
    }

    // Without Python's mutagen, yt-dlp cannot put a cover into an opus file, and would fail the
    // download for it: the file comes without its cover, and the summary says so once.
    void missingMutagenIsSaidOnce() {
        const QString hidden = WorkPath(QStringLiteral("no-mutagen/mutagen"));
        QVERIFY(QDir().mkpath(hidden));
        QFile module(hidden + "/__init__.py");
        QVERIFY(module.open(QIODevice::WriteOnly) &&
                module.write("raise ImportError('hidden by the test')\n") > 0);
        module.close();
        const QByteArray pythonPath = qgetenv("PYTHONPATH");
        qputenv("PYTHONPATH", QFileInfo(hidden).path().toLocal8Bit());
        const auto restore = qScopeGuard([&] {
            if (pythonPath.isEmpty())
                qunsetenv("PYTHONPATH");
            else
                qputenv("PYTHONPATH", pythonPath);
        });
        QString transcript;
        const QJsonObject probe =
            DownloadTagged(1, QStringLiteral("OPUS-5-(best quality)"), QStringLiteral("opus"),
                           NewFolder(QStringLiteral("no mutagen")), transcript);
        QVERIFY2(!probe.isEmpty(), qPrintable(transcript));
        QCOMPARE(transcript.count(u"no cover: the downloader's Python lacks mutagen"_s), 1);
        const auto [titles, cover] = TitlesAndCover(probe);
        QVERIFY2(titles.contains(ExtrasTitle), qPrintable(titles.join(u'|')));
        QVERIFY(!cover);
    }

    void folderWithSpacesAndNonAsciiCharacters() {
        const QString folder = NewFolder(QStringLiteral("my vidéos ünï cødé ✓"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        const QString file = folder + "/" + ClipTitle + "-clip.mp4";
        QCOMPARE(Files(folder), QStringList{QFileInfo(file).fileName()});
        QCOMPARE(Streams(file), (QStringList{"audio:aac", "video:360"}));
        // The downloader names the folder in its output, and it comes back intact.
        QVERIFY2(transcripts[0].contains("\"" + file + "\""), qPrintable(transcripts[0]));
    }

    void consoleShowsTheDownloadersOwnOutput() {
        const QString folder = NewFolder(QStringLiteral("console"));
        QVERIFY(Choose(1, QStringLiteral("OPUS-5-(best quality)"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        const QStringList lines = transcripts[0].split(QLatin1Char('\n'));
        QVERIFY(lines[0].startsWith("Executing: " + m_form->Downloader() + " --extract-audio "));
        const QString base = folder + "/" + ClipTitle + "-clip.";
        QVERIFY2(lines.contains("[download] Destination: " + base + "webm"),
                 qPrintable(transcripts[0]));
        QVERIFY2(lines.contains("[ExtractAudio] Destination: " + base + "opus"),
                 qPrintable(transcripts[0]));
        QVERIFY2(!transcripts[0].contains("Error ! "), qPrintable(transcripts[0]));
    }

    void failedDownloadShowsTheDownloadersErrorAndTheBatchGoesOn() {
        const QString folder = NewFolder(QStringLiteral("after a failure"));
        QVERIFY(Choose(0, QStringLiteral("MP4-720-p"), folder));
        const QStringList transcripts =
            RunBatch(QStringLiteral("https://youtu.be/gone\nhttps://youtu.be/combined\n"));
        QCOMPARE(transcripts.size(), 2);

        // The downloader's own ERROR line, then ours, and nothing after them.
        QStringList failed = transcripts[0].split(QLatin1Char('\n'));
        QVERIFY2(failed.size() >= 3 && failed.takeLast().isEmpty(), qPrintable(transcripts[0]));
        QCOMPARE(failed.takeLast(), QStringLiteral("Error ! "));
        QVERIFY2(failed.last().startsWith("ERROR: ") && failed.last().contains("404"),
                 qPrintable(transcripts[0]));
        // The summary says why, in the downloader's words, and what that means.
        QVERIFY2(transcripts[1].endsWith(
                     "Done: 1 of 2 downloaded\nhttps://youtu.be/gone: " + failed.last().mid(7) +
                     u" \u2014 the video is not available\n"_s +
                     "https://youtu.be/combined: " + folder + "/Single file-combined.mp4\n"),
                 qPrintable(transcripts[1]));

        // The next address downloads; with only a single file offered, the selector falls back
        // to it.
        QVERIFY2(!transcripts[1].contains("Error ! "), qPrintable(transcripts[1]));
        QCOMPARE(Files(folder), QStringList{"Single file-combined.mp4"});
        QCOMPARE(Streams(folder + "/Single file-combined.mp4"),
                 (QStringList{"audio:aac", "video:" + QString::number(CombinedHeight)}));
    }

    // yt-dlp writes "ERROR: \r[download] Got error: ..." when the server refuses: the console keeps
    // the prefix. The batch tries the address again every 30 s for 10 minutes; then it stops, as
    // the addresses after it would fail the same way, and the summary names the cause.
    void refusedConnectionIsWaitedForThenStopsTheBatch() {
        const QString folder = NewFolder(QStringLiteral("refused"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts =
            RunBatch(QStringLiteral("https://youtu.be/refused\nhttps://youtu.be/clip"));
        const int tries =
            1 + DownloadBatch::NetworkWaitSeconds / DownloadBatch::NetworkRetrySeconds;
        QCOMPARE(transcripts.size(), tries);
        const QStringList lines = transcripts.last().split(QLatin1Char('\n'));
        const QStringList errors = lines.filter(QRegularExpression(QStringLiteral("^ERROR: \\S")));
        QVERIFY2(errors.size() == 1 && errors[0].contains("Connection refused"),
                 qPrintable(transcripts.last()));
        QVERIFY2(transcripts.last().endsWith(
                     "Done: 0 of 2 downloaded\nhttps://youtu.be/refused: " + errors[0].mid(7) +
                     u" \u2014 check the internet connection\n"_s +
                     "https://youtu.be/clip: not started\n"
                     "What Quorvane did: waited 10 min for the network.\n"
                     "The batch stopped: the network did not come back within 10 minutes. "
                     "Download failed again takes the addresses not downloaded.\n"),
                 qPrintable(transcripts.last()));
        QCOMPARE(Files(folder), QStringList());
    }

    // The disk fills mid-download (a small tmpfs, mounted in a mount namespace of the test's own,
    // in which the test runs again): the batch stops at once, keeps the partial file, and says
    // which folder and how much is free there; the address after it is not started.
    void fullDiskStopsTheBatch() {
        const QString disk = qEnvironmentVariable("QV_SMALL_DISK");
        if (disk.isEmpty()) {
            const QString mountPoint = WorkPath(QStringLiteral("small disk"));
            QVERIFY(QDir().mkpath(mountPoint));
            if (QProcess::execute(QStringLiteral("unshare"), {"-m", "true"}) != 0)
                QSKIP("no mount namespace of the test's own here");
            QProcess inside;
            inside.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QV_SMALL_DISK"), mountPoint);
            inside.setProcessEnvironment(environment);
            inside.start(QStringLiteral("unshare"),
                         {"-m", "sh", "-c",
                          "mount -t tmpfs -o size=1m tmpfs \"$1\" && exec \"$0\" "
                          "fullDiskStopsTheBatch",
                          QCoreApplication::applicationFilePath(), mountPoint});
            QVERIFY(inside.waitForFinished(120000));
            const QByteArray output = inside.readAll();
            if (inside.exitStatus() != QProcess::NormalExit || inside.exitCode() != 0)
                qWarning().noquote() << output;
            QVERIFY(inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0);
            QVERIFY2(output.contains("PASS   : TestRealDownloader::fullDiskStopsTheBatch()"),
                     output.constData());
            return;
        }
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), disk));
        const QStringList transcripts =
            RunBatch(QStringLiteral("https://youtu.be/large\nhttps://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        const auto shown = qScopeGuard([&] {
            if (QTest::currentTestFailed())
                qWarning().noquote() << transcripts[0];
        });
        QVERIFY2(transcripts[0].contains("No space left on device") &&
                     transcripts[0].contains("Done: 0 of 2 downloaded\n") &&
                     transcripts[0].contains("\nhttps://youtu.be/clip: not started\n"),
                 qPrintable(transcripts[0]));
        // How much is free there, as the folder's disk says it.
        const QRegularExpression stopped(
            "\\nThe batch stopped: the disk of " + QRegularExpression::escape(disk) +
            " is full: \\d[^\\n]* free\\. Download failed again takes the addresses not "
            "downloaded\\.\\n$");
        QVERIFY2(stopped.match(transcripts[0]).hasMatch(), qPrintable(transcripts[0]));
        QCOMPARE(Files(disk), QStringList{"Large-large.mp4.part"});
    }

    // SponsorBlock's segment of a YouTube video (from the test's server) becomes a chapter of the
    // file, or is cut out.
    void sponsorBlockMarksOrCutsTheSegment_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<double>("duration"); // of the file, in seconds
        QTest::addColumn<bool>("chapter");    // a chapter named Sponsor
        QTest::newRow("mark") << "Mark segments as chapters" << 6.0 << true;
        QTest::newRow("remove") << "Remove sponsor segments" << 4.0 << false;
    }
    void sponsorBlockMarksOrCutsTheSegment() {
        QFETCH(QString, choice);
        QFETCH(double, duration);
        QFETCH(bool, chapter);
        auto* menu = Child<QMenu>("MenuItem22");
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        const auto item = std::find_if(items.begin(), items.end(), [&](QAction* action) {
            return QString(action->text()).remove('&') == choice;
        });
        QVERIFY(item != items.end());
        (*item)->trigger();
        const QString folder = NewFolder("sponsored " + choice);
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/sponsored"));
        QVERIFY2(transcripts.last().contains("Done: 1 of 1 downloaded\n"),
                 qPrintable(transcripts.last()));
        const QJsonObject probe = Probe(folder + "/Sponsored-sponsored.mp4");
        const double length =
            probe.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(length - duration) < 0.5, qPrintable(QString::number(length)));
        // yt-dlp names the segment's chapter "[SponsorBlock]: Sponsor".
        bool sponsor = false;
        for (const QJsonValue& found : probe.value("chapters").toArray()) {
            const QJsonObject part = found.toObject();
            sponsor =
                sponsor ||
                (part.value("start_time").toString().toDouble() == 2.0 &&
                 part.value("end_time").toString().toDouble() == 4.0 &&
                 part.value("tags").toObject().value("title").toString().contains("SponsorBlock"));
        }
        QVERIFY2(sponsor == chapter,
                 QJsonDocument(probe.value("chapters").toArray()).toJson().constData());
    }

    // A clip of a six-second video whose keyframes are a second apart: yt-dlp, asked about the
    // video first (its length), downloads the range alone, named with it; the file lasts the
    // range, within one keyframe.
    void clipDownloadsThePartAlone() {
        const QString address = QStringLiteral("https://youtu.be/sponsored");
        auto* list = Child<QPlainTextEdit>("amemo");
        list->setPlainText(address);
        list->setTextCursor(QTextCursor(list->document()->firstBlock()));
        LineChoices* choices = nullptr;
        QTRY_VERIFY((choices = m_form->findChild<LineChoices*>()) != nullptr); // soon after start
        QVERIFY(choices->ClipAction().isEnabled());
        choices->ClipAction().trigger();
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = m_form->findChild<QDialog*>("ClipDialog")) != nullptr);
        auto* status = dialog->findChild<QLabel*>("status");
        QTRY_VERIFY2_WITH_TIMEOUT(status->text().contains("It lasts 0:06."),
                                  qPrintable(status->text()), 30000);
        dialog->findChild<QLineEdit*>("from")->setText("0:01");
        dialog->findChild<QLineEdit*>("to")->setText("0:03");
        dialog->findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(choices->Videos().contains(address));

        const QString folder = NewFolder(QStringLiteral("clip"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(address);
        QVERIFY2(transcripts.last().contains("Done: 1 of 1 downloaded\n"),
                 qPrintable(transcripts.last()));
        const QString file = folder + QStringLiteral("/Sponsored-sponsored [0-01–0-03].mp4");
        QCOMPARE(Files(folder), QStringList{QFileInfo(file).fileName()});
        const double length =
            Probe(file).value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(length - 2.0) <= 1.0, qPrintable(QString::number(length)));
    }

    // Files named by their title alone: another video of the same title finds its file there,
    // which is said and not counted as a download.
    void fileNamedByTitleAloneIsNotTakenForAnothersDownload() {
        auto* menu = Child<QMenu>("MenuItem23");
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        const auto title = std::find_if(items.begin(), items.end(), [](QAction* action) {
            return action->text() == QLatin1String("&Title");
        });
        QVERIFY(title != items.end());
        (*title)->trigger();
        const QString folder = NewFolder(QStringLiteral("by title"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts =
            RunBatch(QStringLiteral("https://youtu.be/combined\nhttps://youtu.be/twin"));
        const QString file = folder + "/Single file.mp4";
        QVERIFY2(transcripts.last().endsWith(
                     "Done: 1 of 2 downloaded\nhttps://youtu.be/combined: " + file +
                     "\nhttps://youtu.be/twin: already there, not downloaded again: " + file +
                     "\n"),
                 qPrintable(transcripts.last()));
        QVERIFY(transcripts.last().contains("--trim-filenames 180"));
        QCOMPARE(Files(folder), QStringList{"Single file.mp4"});
        const DownloadsModel& rows = m_form->Downloads();
        QCOMPARE(rows.index(rows.rowCount() - 1, DownloadsModel::StateColumn).data().toString(),
                 QStringLiteral("already there"));
    }

    // Skip videos already downloaded: yt-dlp's own archive, one for each kind, makes the second
    // batch of a video "already downloaded", counted and neither a failure nor a new file; the
    // other kind has an archive of its own.
    void archiveSkipsWhatWasDownloadedBefore() {
        auto* skip = Child<QAction>("MenuItem25");
        skip->trigger();
        QVERIFY(skip->isChecked());
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
             "/Quorvane/archive")
            .removeRecursively();
        const QString folder = NewFolder(QStringLiteral("archived"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QString first = RunBatch(QStringLiteral("https://youtu.be/sponsored")).last();
        QVERIFY2(first.contains("Done: 1 of 1"), qPrintable(first.right(300)));
        const QStringList files = Files(folder);
        QCOMPARE(files.size(), 1);
        QFile::remove(folder + '/' + files.first());
        const QString again = RunBatch(QStringLiteral("https://youtu.be/sponsored")).last();
        QVERIFY2(again.contains("has already been recorded in the archive"),
                 qPrintable(again.right(300)));
        QVERIFY2(again.endsWith("Done: 0 of 1 downloaded, 1 downloaded before and skipped\n"
                                "https://youtu.be/sponsored: downloaded before, skipped (Options > "
                                "Skip videos already downloaded)\n"),
                 qPrintable(again.right(300)));
        QCOMPARE(Files(folder), QStringList());
        const DownloadsModel& rows = m_form->Downloads();
        QCOMPARE(rows.index(rows.rowCount() - 1, DownloadsModel::StateColumn).data().toString(),
                 QStringLiteral("already downloaded"));
        // Audio keeps its own record.
        QVERIFY(Choose(1, QStringLiteral("MP3-5-(best quality)"), folder));
        const QString audio = RunBatch(QStringLiteral("https://youtu.be/sponsored")).last();
        QVERIFY2(audio.contains("Done: 1 of 1"), qPrintable(audio.right(300)));
        QCOMPARE(Files(folder).size(), 1);
    }

    // A pattern's file name as yt-dlp itself gives it, for a sample video or for a video's own
    // description, asked offline; of two patterns in quick succession, only the last is asked.
    void fileNamePreviewIsYtDlpsOwn_data() {
        QTest::addColumn<QString>("description"); // an id of the test's; empty: the sample
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::newRow("sample, a date") << ""
                                        << "%(upload_date>%Y-%m-%d)s %(title)s.%(ext)s"
                                        << "2014-01-10 Big Buck Bunny.mp4";
        QTest::newRow("a video's own") << "clip"
                                       << "%(id)s - %(title)s.%(ext)s"
                                       << "clip - " + ClipTitle + ".";
    }
    void fileNamePreviewIsYtDlpsOwn() {
        QFETCH(QString, description);
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        FileNamePreview preview(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")), {});
        if (!description.isEmpty()) {
            QFile file(WorkPath("info/" + description + ".json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            preview.SetDescription(file.readAll());
        }
        QSignalSpy named(&preview, &FileNamePreview::Named);
        QSignalSpy failed(&preview, &FileNamePreview::Failed);
        preview.Show(QStringLiteral("%(title)s")); // a newer pattern comes before it is asked
        preview.Show(pattern);
        QTRY_VERIFY_WITH_TIMEOUT(!named.isEmpty() || !failed.isEmpty(), 20000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QCOMPARE(named.size(), 1);
        // (The type is that of yt-dlp's own choice of format, not the batch's.)
        QVERIFY2(named.first().first().toString().startsWith(name),
                 qPrintable(named.first().first().toString()));
    }

    // Audio needs ffmpeg to convert: without it on the search path, the summary says to install it.
    void missingFfmpegIsExplained() {
        const QString bin = WorkPath(QStringLiteral("bin-without-ffmpeg"));
        QVERIFY(QDir().mkpath(bin));
        for (const char* tool : {"bash", "yt-dlp"}) {
            const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
            QVERIFY(QFile::link(path, bin + "/" + QLatin1String(tool)) ||
                    QFileInfo(bin + "/" + QLatin1String(tool)).exists());
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit());
        const QString folder = NewFolder(QStringLiteral("no ffmpeg"));
        QVERIFY(Choose(1, QStringLiteral("MP3-5-(best quality)"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        qputenv("PATH", path);
        QCOMPARE(transcripts.size(), 1);
        const QString summary =
            transcripts[0].section(QStringLiteral("Done: 0 of 1 downloaded\n"), 1);
        QVERIFY2(summary.startsWith("https://youtu.be/clip: ") && summary.contains("ffmpeg") &&
                     summary.endsWith(u" \u2014 install ffmpeg\n"_s),
                 qPrintable(transcripts[0]));
    }

    // Whatever the folder's name holds, the file lands in that folder and no other folder is made.
    void filesLandInExactlyTheChosenFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("variable") << "$FOO dir";
        QTest::newRow("variable in braces") << "${FOO}";
        QTest::newRow("percent") << "100%";
        QTest::newRow("double percent") << "a%%b";
        QTest::newRow("template field") << "%(id)s dir";
        QTest::newRow("tilde") << "~";
        QTest::newRow("tilde and variable") << "~$FOO";
        QTest::newRow("spaces and quotes") << "it's a \"quoted\" name";
        QTest::newRow("non-ASCII") << u"vid\u00e9os \u2713 \u65e5\u672c"_s;
    }
    void filesLandInExactlyTheChosenFolder() {
        QFETCH(QString, name);
        const QString parent = WorkPath("folders/" + QString::number(QTest::currentDataTag()[0]) +
                                        QString::number(qHash(name)));
        const QString folder = parent + "/" + name;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        // A path reported relative to the working directory (a folder yt-dlp would expand) is
        // that folder's.
        QVERIFY2(transcripts[0].endsWith("Done: 1 of 1 downloaded\nhttps://youtu.be/clip: " +
                                         folder + "/" + ClipTitle + "-clip.mp4\n"),
                 qPrintable(transcripts[0]));
        QCOMPARE(Files(folder), QStringList{ClipTitle + "-clip.mp4"});
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{name});
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(QDir(WorkPath(QStringLiteral("home"))).entryList(QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A site that wants the person signed in answers 403 without its cookie, and the summary says
    // what to do; with the cookie from a Firefox profile or a cookies.txt file the file lands.
    // The cookie's value shows nowhere: not in the console, the summary or the log, also when a
    // line of the cookies.txt file is not in the format (yt-dlp would print it whole).
    void cookiesOpenWhatWantsPeopleSignedIn_data() {
        QTest::addColumn<QString>("source"); // "", "Firefox", or "file"
        QTest::addColumn<QString>("hint");   // when it fails
        QTest::newRow("no cookies")
            << ""
            << "the downloader is probably out of date: update it (About > Update downloader); "
               "or, if the video needs you signed in: choose Options > Cookies from (Firefox "
               "works on every system)";
        QTest::newRow("Firefox") << "Firefox"
                                 << "";
        QTest::newRow("cookies.txt") << "file"
                                     << "";
    }
    void cookiesOpenWhatWantsPeopleSignedIn() {
        QFETCH(QString, source);
        QFETCH(QString, hint);
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000)); // a current yt-dlp, as the stand-in says
        const QByteArray cookies = "# Netscape HTTP Cookie File\n"
                                   "127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\tletmein-7f3a\n"
                                   "127.0.0.1\tFALSE\t/\tFALSE\tsoon\tother\tletmein-9b2c\n";
        const QString file = WorkPath(QStringLiteral("cookies.txt"));
        auto* menu = Child<QMenu>("MenuItem12");
        emit menu->aboutToShow();
        if (source == "file") {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(cookies) > 0);
            written.close();
            ModalAnswerer answerer; // the line left out
            m_form->findChild<DownloadOptions*>()->ChooseCookiesFile(file);
            QCOMPARE(answerer.Texts().size(), 1);
        } else if (!source.isEmpty()) {
            const QList<QAction*> actions = menu->actions();
            const auto item = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
                return action->text() == source;
            });
            QVERIFY(item != actions.end());
            (*item)->trigger();
        }
        const QString folder = NewFolder("members " + source);
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/members"));
        // With cookies the batch asks the downloader for its version first, which the console
        // says before the download clears it; without, the refused video's data is asked for
        // once more, with the downloader's cache cleared.
        QCOMPARE(transcripts.size(), 2);
        QVERIFY2(transcripts[0].contains(source.isEmpty() ? "HTTP Error 403"
                                                          : "Asking the downloader which version"),
                 qPrintable(transcripts[0]));
        const QString& transcript = transcripts.last();
        const QString landed = folder + "/Signed in-members.mp4";
        if (hint.isEmpty()) {
            QVERIFY2(transcript.endsWith(
                         "Done: 1 of 1 downloaded\nhttps://youtu.be/members: " + landed + "\n"),
                     qPrintable(transcript));
        } else {
            QVERIFY2(transcript.contains("HTTP Error 403") &&
                         transcript.endsWith(u" \u2014 "_s + hint +
                                             "\nWhat Quorvane did: 1 tried again after clearing "
                                             "the downloader's cache.\n"),
                     qPrintable(transcript));
            QVERIFY(!QFileInfo::exists(landed));
        }
        QFile log(m_form->Downloads()
                      .index(m_form->Downloads().rowCount() - 1, 0)
                      .data(DownloadsModel::LogRole)
                      .toString());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray output = log.readAll();
        QVERIFY(output.contains("Executing: "));
        for (const char* secret : {"letmein-7f3a", "letmein-9b2c"}) {
            QVERIFY2(!transcript.contains(QLatin1String(secret)), qPrintable(transcript));
            QVERIFY(!output.contains(secret));
        }
        if (source == "file") {
            // The person's file is as it was: yt-dlp wrote its cookie jar into its own copy.
            QFile kept(file);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), cookies);
        }
    }

    // The site refuses the video's data (HTTP 403): the batch clears the downloader's cache, its
    // own and never the person's, and tries once more; it limits the session (HTTP 429): the
    // batch waits and tries once more, and spaces the rest. Once each: a site that keeps
    // refusing fails with the hint.
    void siteThatPushesBackIsActedOnOnce_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("action"); // as the summary says it
        QTest::addColumn<QString>("hint");   // empty: it lands
        const QString cleared =
            QStringLiteral("1 tried again after clearing the downloader's cache");
        const QString waited = QStringLiteral("waited 15 min once for the site's limit");
        QTest::newRow("403 once") << "once-403" << cleared << "";
        QTest::newRow("429 once") << "once-429" << waited << "";
        QTest::newRow("429 always")
            << "busy" << waited
            << "wait a while, or set a pause (Options > Pause between downloads)";
    }
    void siteThatPushesBackIsActedOnOnce() {
        QFETCH(QString, id);
        QFETCH(QString, action);
        QFETCH(QString, hint);
        // Something in each cache, which a clear would remove.
        const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QString own = cache + "/Quorvane/yt-dlp/youtube-sigfuncs/kept.json";
        const QString persons = cache + "/yt-dlp/youtube-sigfuncs/kept.json";
        for (const QString& file : {own, persons}) {
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write("{}") == 2);
        }
        const QString folder = NewFolder(id);
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch("https://youtu.be/" + id);
        QCOMPARE(transcripts.size(), 2);
        QVERIFY2(transcripts[0].contains(id == "once-403" ? "HTTP Error 403" : "HTTP Error 429"),
                 qPrintable(transcripts[0]));
        const QString& last = transcripts.last();
        QVERIFY2(last.contains(u"\nWhat Quorvane did: "_s + action + ".\n"), qPrintable(last));
        if (hint.isEmpty()) {
            QVERIFY2(last.contains("Done: 1 of 1 downloaded\nhttps://youtu.be/" + id + ": " +
                                   folder + "/Signed in-" + id + ".mp4\n"),
                     qPrintable(last));
        } else {
            QVERIFY2(last.contains(u" \u2014 "_s + hint + "\n"), qPrintable(last));
            QCOMPARE(Files(folder), QStringList());
        }
        // Only a 403 clears, and only Quorvane's own cache; the run after a wait is spaced.
        QCOMPARE(QFileInfo::exists(own), id != "once-403");
        QVERIFY(QFileInfo::exists(persons));
        QCOMPARE(last.contains("--rm-cache-dir"), id == "once-403");
        QCOMPARE(last.contains("--sleep-requests 1"), id != "once-403");
        const DownloadsModel& rows = m_form->Downloads();
        QCOMPARE(rows.index(rows.rowCount() - 1, DownloadsModel::StateColumn)
                     .data()
                     .toString()
                     .contains("tried again after clearing the downloader's cache"),
                 id == "once-403");
    }

    // Options > Other sites too: a media file's own address (here one with no description, which
    // the stand-in hands to yt-dlp as it is) goes through yt-dlp's generic extractor, as video
    // within the quality's limit and as audio.
    void otherSitesTooTakesADirectMediaAddress_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("streams");
        QTest::newRow("video") << 0 << "MP4-720-p"
                               << "combined-combined.mp4"
                               << QStringList{"audio:aac",
                                              "video:" + QString::number(CombinedHeight)};
        QTest::newRow("audio") << 1 << "MP3-5-(best quality)"
                               << "combined-combined.mp3" << QStringList{"audio:mp3"};
    }
    void otherSitesTooTakesADirectMediaAddress() {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, file);
        QFETCH(QStringList, streams);
        QAction* otherSites = Child<QAction>("MenuItem14");
        otherSites->trigger();
        QVERIFY(otherSites->isChecked());
        const QString folder = NewFolder("other site " + label);
        QVERIFY(Choose(kind, label, folder));
        const QString address = m_base + "combined.mp4";
        const QStringList transcripts = RunBatch(address);
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(transcripts[0].contains("[generic]"), qPrintable(transcripts[0]));
        QVERIFY2(transcripts[0].endsWith("Done: 1 of 1 downloaded\n" + address + ": " + folder +
                                         "/" + file + "\n"),
                 qPrintable(transcripts[0]));
        QCOMPARE(Files(folder), QStringList{file});
        QCOMPARE(Streams(folder + "/" + file), streams);
    }

    // A page yt-dlp finds no video in: the summary says what to do.
    void unsupportedAddressIsExplained() {
        Child<QAction>("MenuItem14")->trigger();
        const QString folder = NewFolder(QStringLiteral("unsupported"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(m_base + "page.html");
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(transcripts[0].contains("ERROR: Unsupported URL: " + m_base + "page.html") &&
                     transcripts[0].endsWith(
                         u" \u2014 yt-dlp knows no video at this address: open the video's own "
                         u"page and copy its address, or update the downloader, which learns new "
                         u"sites (About > Update downloader)\n"_s),
                 qPrintable(transcripts[0]));
        QCOMPARE(Files(folder), QStringList());
    }

    // A file yt-dlp finds already there is the address's file all the same; one that is gone after
    // yt-dlp said it made it is no download.
    void fileAlreadyDownloadedCountsAsDownloaded() {
        const QString folder = NewFolder(QStringLiteral("twice"));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QString file = folder + "/" + ClipTitle + "-clip.mp4";
        QVERIFY(RunBatch(QStringLiteral("https://youtu.be/clip"))[0].endsWith(file + "\n"));
        const QStringList again = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QVERIFY2(again[0].contains("has already been downloaded"), qPrintable(again[0]));
        QVERIFY2(
            again[0].endsWith("Done: 1 of 1 downloaded\nhttps://youtu.be/clip: " + file + "\n"),
            qPrintable(again[0]));
        QCOMPARE(Files(folder), QStringList{ClipTitle + "-clip.mp4"});
    }

    // A YouTube playlist, and a channel that nests a playlist per tab (a video in two of them),
    // are listed, and each video is a row of its own with its file. Another address whose
    // description turns out to be a playlist is one run, and its row names every file.
    void playlistsVideoByVideo_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QJsonObject>("description");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QVariantMap>("lists"); // the descriptions of lists it names, by address
        const auto entry = [](const QString& id, const QString& title) {
            return QJsonObject{
                {"_type", "url"}, {"id", id}, {"url", "https://youtu.be/" + id}, {"title", title}};
        };
        const auto playlist = [](const QString& id, const QString& title,
                                 const QJsonArray& entries) {
            return QJsonObject{{"_type", "playlist"},
                               {"id", id},
                               {"title", title},
                               {"extractor", "youtube:tab"},
                               {"extractor_key", "YoutubeTab"},
                               {"entries", entries}};
        };
        const QString clip = ClipTitle + "-clip.mp4";
        const QString single = QStringLiteral("Single file-combined.mp4");
        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PLreal"
                                  << playlist("PLreal", "Real list",
                                              {entry("clip", ClipTitle),
                                               entry("combined", "Single file")})
                                  << QStringList{"Real list | playlist: 2 videos | ",
                                                 ClipTitle + " | downloaded | " + clip,
                                                 "Single file | downloaded | " + single}
                                  << QVariantMap();
        QTest::newRow("channel")
            << "https://www.youtube.com/@someone"
            << playlist("UCreal", "Someone",
                        {playlist("UCreal-videos", "Someone - Videos", {entry("clip", ClipTitle)}),
                         playlist("UCreal-shorts", "Someone - Shorts",
                                  {entry("combined", "Single file"), entry("clip", ClipTitle)})})
            << QStringList{"Someone | playlist: 2 videos | ", ClipTitle + " | downloaded | " + clip,
                           "Single file | downloaded | " + single}
            << QVariantMap();
        // A channel's playlists tab names playlists, each listed in turn.
        const auto list = [](const QString& id, const QString& title) {
            return QJsonObject{{"_type", "url"},
                               {"ie_key", "YoutubeTab"},
                               {"id", id},
                               {"url", "https://www.youtube.com/playlist?list=" + id},
                               {"title", title}};
        };
        QTest::newRow("a channel's playlists")
            << "https://www.youtube.com/@someone/playlists"
            << playlist("UCreal-playlists", "Someone - Playlists",
                        {list("PLone", "One"), list("PLtwo", "Two")})
            << QStringList{"Someone - Playlists | playlist: 2 videos | ",
                           ClipTitle + " | downloaded | " + clip,
                           "Single file | downloaded | " + single}
            << QVariantMap{
                   {"playlist?list=PLone", playlist("PLone", "One", {entry("clip", ClipTitle)})},
                   {"playlist?list=PLtwo",
                    playlist("PLtwo", "Two",
                             {entry("combined", "Single file"), entry("clip", ClipTitle)})}};
        // Its videos described whole, as a site that is no YouTube gives them; the row has the
        // title of the last.
        QJsonArray videos;
        for (const char* id : {"clip", "combined"}) {
            QFile file(WorkPath("info/" + QLatin1String(id) + ".json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            videos << QJsonDocument::fromJson(file.readAll()).object();
        }
        QJsonObject mix = playlist("mix", "Mix", videos);
        mix.insert("extractor", "generic");
        mix.insert("extractor_key", "Generic");
        QTest::newRow("another playlist, one run")
            << "https://youtu.be/mix" << mix
            << QStringList{"Single file | downloaded | " + clip + ", " + single} << QVariantMap();
    }
    void playlistsVideoByVideo() {
        QFETCH(QString, address);
        QFETCH(QJsonObject, description);
        QFETCH(QStringList, rows);
        QFETCH(QVariantMap, lists);
        lists.insert(address.section('/', -1), description);
        for (auto list = lists.cbegin(); list != lists.cend(); ++list) {
            QFile file(WorkPath("info/" + list.key() + ".json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(list.value().toJsonObject()).toJson());
        }
        const QString folder = NewFolder(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const DownloadsModel& model = m_form->Downloads();
        const int first = model.rowCount();
        const QStringList transcripts = RunBatch(address);
        QStringList shown;
        for (int row = first; row < model.rowCount(); ++row) {
            const auto column = [&](int column) {
                return model.index(row, column).data().toString();
            };
            shown << column(DownloadsModel::TitleColumn) + " | " +
                         column(DownloadsModel::StateColumn) + " | " +
                         column(DownloadsModel::FileColumn);
        }
        QCOMPARE(shown, rows);
        QCOMPARE(Files(folder), (QStringList{"Single file-combined.mp4", ClipTitle + "-clip.mp4"}));
        if (rows.size() > 1) {
            QVERIFY2(transcripts.value(0).contains(
                         "Playlist \"" + rows.first().section(" | ", 0, 0) + "\": 2 videos"),
                     qPrintable(transcripts.join("\n----\n")));
        }
    }

    // The program of a zipimport yt-dlp that answers --version with `version`, writes each
    // call's arguments and PATH into `record`, and hands the call on to the offline stand-in.
    static QString HandingOn(const QString& version, const QString& record) {
        const auto quoted = [](const QString& text) {
            return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
                .mid(1)
                .chopped(1);
        };
        return QStringLiteral(R"(import json, os, sys
args = sys.argv[1:]
if args in (['--version'], ['--ignore-config', '--version']):
    print(%3)
    sys.exit(0)
with open(%1, 'a') as record:
    record.write(json.dumps({'args': args, 'path': os.environ.get('PATH', '')}) + '\n')
handed = []
while args:
    if args[0] == '--js-runtimes':
        args = args[2:]
        continue
    handed.append(args.pop(0))
os.execv(%2, [%2] + handed)
)")
            .arg(quoted(record), quoted(TForm1::DefaultDownloader()), quoted(version));
    }

    // With "Keep the downloader current" on, a newer yt-dlp is installed at start without a
    // click, in the background: a batch started meanwhile runs the copy it started with to its
    // end (which stays on the disk), and the next batch runs the new one.
    void keptCurrentInTheBackgroundNeverUnderABatch() {
        ReleaseFixture releases;
        QString error;
        QVERIFY2(releases.Start(&error), qPrintable(error));
        const auto removeOwnTools =
            qScopeGuard([] { QDir(ToolsFolder().Root()).removeRecursively(); });
        const QString older = QDate::currentDate().addDays(-2).toString(u"yyyy.MM.dd");
        const QString newer = QDate::currentDate().toString(u"yyyy.MM.dd");
        const QString olderRecord = WorkPath("older.jsonl");
        const QString newerRecord = WorkPath("newer.jsonl");
        QVERIFY(releases.PublishYtDlp(older, releases.ZipImport(HandingOn(older, olderRecord))));
        {
            ToolsUpdate install(ToolsFolder(), {Tool::YtDlp});
            QSignalSpy installed(&install, &ToolsUpdate::Finished);
            install.Start();
            QVERIFY(installed.wait(60000));
            QVERIFY(install.Succeeded());
        }
        const QString olderProgram = ToolsFolder().Current(Tool::YtDlp)->program;
        QVERIFY(releases.PublishYtDlp(newer, releases.ZipImport(HandingOn(newer, newerRecord))));
        ToolsFolder().SetLastCheck({});
        RememberedChoices::SetKeepCurrent(true);
        const auto keepOff = qScopeGuard([] { RememberedChoices::SetKeepCurrent(false); });

        cleanup();
        init();
        QVERIFY(Child<QAction>("MenuItem19")->isChecked());
        const QString folder = NewFolder("kept current");
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        RememberedChoices::Values paused;
        paused.pauseSeconds = 15; // outlasts the update, at its true length
        qunsetenv("QUORVANE_WAITS");
        const auto waits = qScopeGuard([] { qputenv("QUORVANE_WAITS", "10"); });
        m_form->findChild<DownloadOptions*>()->Restore(paused);
        Child<QPlainTextEdit>("amemo")->setPlainText(
            QStringLiteral("https://youtu.be/clip\nhttps://youtu.be/clip\n"));
        Child<QPushButton>("startdown")->click();
        QVERIFY(m_form->BatchRunning());
        QCOMPARE(m_form->Downloader(), olderProgram);
        QTRY_VERIFY_WITH_TIMEOUT(Child<QPlainTextEdit>("memconsole")
                                     ->toPlainText()
                                     .contains("Kept current in the background: yt-dlp " + newer),
                                 60000);
        QVERIFY(m_form->BatchRunning()); // installed while the batch ran
        QVERIFY2(!Child<QPushButton>("startdown")->text().contains("Start"),
                 "the button is the batch's Stop");
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->BatchRunning(), 60000);
        QVERIFY2(
            Child<QPlainTextEdit>("memconsole")->toPlainText().contains("Done: 2 of 2 downloaded"),
            qPrintable(Child<QPlainTextEdit>("memconsole")->toPlainText()));
        QCOMPARE(Lines(olderRecord), 2);
        QCOMPARE(Lines(newerRecord), 0);
        QVERIFY(QFile::exists(olderProgram));

        // The next batch runs the new copy.
        QCOMPARE(m_form->Downloader(), ToolsFolder().Current(Tool::YtDlp)->program);
        m_form->findChild<DownloadOptions*>()->Restore({});
        RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(Lines(newerRecord), 1);
    }

    static int Lines(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : 0;
    }

    // With the packaged yt-dlp at utils/vtq, which cannot update itself and is old, one click on
    // the offer below the console gets Quorvane's own verified copies from a release server of the
    // test's own, and the next batch runs them: a zipimport yt-dlp as the published one is made,
    // whose program hands on to the offline stand-in (Debian's yt-dlp, which does not know
    // --js-runtimes yet).
    void updateGetsOwnToolsAndTheNextBatchRunsThem() {
        ReleaseFixture releases;
        QString error;
        QVERIFY2(releases.Start(&error), qPrintable(error));
        // Released today: current however long this test is kept.
        const QString tag = QDate::currentDate().toString(u"yyyy.MM.dd");
        const QString record = WorkPath("own-ytdlp.jsonl");
        const QString main = HandingOn(tag, record);
        QVERIFY(releases.PublishYtDlp(tag, releases.ZipImport(main)));
        QVERIFY(releases.PublishDeno("v2.5.6", ToolAssets::DenoArchive(),
                                     releases.DenoStandIn("2.5.6")));
        const auto removeOwnTools =
            qScopeGuard([] { QDir(ToolsFolder().Root()).removeRecursively(); });

        // One click on the offer below the console, which an old yt-dlp brings up.
        cleanup();
        qputenv("QV_OFFLINE_VERSION", "2023.03.04");
        const auto unsetVersion = qScopeGuard([] { qunsetenv("QV_OFFLINE_VERSION"); });
        init();
        auto* notice = Child<QWidget>("notice");
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 20000);
        QSignalSpy updated(m_form.get(), &TForm1::UpdateFinished);
        QTest::mouseClick(Child<QPushButton>("noticeGet"), Qt::LeftButton);
        QVERIFY(updated.wait(120000));
        const QString console = Child<QPlainTextEdit>("memconsole")->toPlainText();
        QVERIFY2(console.contains("yt-dlp " + tag + " is installed and in use"),
                 qPrintable(console));
        QVERIFY2(console.contains("Downloader: Quorvane's own yt-dlp " + tag), qPrintable(console));
        const std::optional<ToolsFolder::Copy> own = ToolsFolder().Current(Tool::YtDlp);
        QVERIFY(own);
        QCOMPARE(m_form->Downloader(), own->program);
        // Getting Quorvane's own copies is choosing to have them kept current.
        const auto keepOff = qScopeGuard([] { RememberedChoices::SetKeepCurrent(false); });
        QVERIFY(Child<QAction>("MenuItem19")->isChecked());
        QVERIFY(RememberedChoices::KeepCurrent());
        // With a current downloader and a runtime there is nothing left to offer.
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);

        const QString folder = NewFolder("own tools");
        QVERIFY(Choose(0, QStringLiteral("MP4-360-p"), folder));
        const QStringList transcripts = RunBatch(QStringLiteral("https://youtu.be/clip"));
        QCOMPARE(transcripts.size(), 1);
        QVERIFY2(transcripts[0].startsWith("Executing: " + own->program + " "),
                 qPrintable(transcripts[0]));
        QVERIFY2(transcripts[0].endsWith("Done: 1 of 1 downloaded\nhttps://youtu.be/clip: " +
                                         folder + "/" + ClipTitle + "-clip.mp4\n"),
                 qPrintable(transcripts[0]));
        QCOMPARE(Files(folder), QStringList{ClipTitle + "-clip.mp4"});
        // Quorvane's own Deno, when it got one, comes before the system's programs on the
        // downloader's PATH (a Python version manager may put its own in front of both).
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QStringList path = QJsonDocument::fromJson(recorded.readLine())
                                     .object()["path"]
                                     .toString()
                                     .split(QDir::listSeparator());
        if (const std::optional<ToolsFolder::Copy> deno = ToolsFolder().Current(Tool::Deno)) {
            const qsizetype own = path.indexOf(QFileInfo(deno->program).path());
            QVERIFY2(own >= 0 && own < path.indexOf("/usr/bin"), qPrintable(path.join(':')));
        }
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TestRealDownloader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realdownloader.moc"
