#include "downloadarguments.h"

#include "downloadreport.h"
#include "playlistlisting.h"

#include <QDir>

namespace {

// Whether the downloader would expand something in the folder's name.
bool Expandable(const QString& folder) {
    return folder.contains(QLatin1Char('%')) || folder.contains(QLatin1Char('$')) ||
           folder.contains(QLatin1Char('~'));
}

// Whether a downloader of that release knows an option that came with `since`.
bool Knows(QDate release, QDate since) {
    return !release.isValid() || release >= since;
}

// The first releases of yt-dlp with each option (from its changelog).
const QDate SleepRequestsSince(2021, 3, 1);
const QDate PrintToFileSince(2022, 2, 3);
const QDate JsRuntimesSince(2025, 11, 12);

// What a listing needs as much as a download: the person's cookies (a private playlist), the
// pause between requests (a long playlist is many pages), the JavaScript runtime.
void AddSession(QStringList& arguments, const DownloadArguments::Request& request, QDate release) {
    // One cookie source at a time: a browser, else a file.
    if (DownloadArguments::TakesCookies(release)) {
        if (!request.cookiesFromBrowser.isEmpty())
            arguments << QStringLiteral("--cookies-from-browser") << request.cookiesFromBrowser;
        else if (!request.cookiesFile.isEmpty())
            arguments << QStringLiteral("--cookies") << request.cookiesFile;
    }
    if (request.sleepRequests > 0 && Knows(release, SleepRequestsSince))
        arguments << QStringLiteral("--sleep-requests") << QString::number(request.sleepRequests);
    if (!request.jsRuntimes.isEmpty() && Knows(release, JsRuntimesSince))
        arguments << QStringLiteral("--js-runtimes") << request.jsRuntimes;
}

} // namespace

const QString DownloadArguments::OutputTemplate = QStringLiteral("%(title)s-%(id)s.%(ext)s");

QStringList DownloadArguments::Build(const Request& request, QDate release) {
    QStringList arguments;
    if (request.kind == QLatin1String("audio")) {
        arguments = {QStringLiteral("--extract-audio"),
                     QStringLiteral("--audio-format"),
                     AsciiLower(request.format),
                     QStringLiteral("--audio-quality"),
                     request.level,
                     QStringLiteral("-o"),
                     OutputPath(request.folder)};
    } else if (request.kind == QLatin1String("video")) {
        const QString height = AsciiLower(request.level);
        const QString selector = QLatin1String("bestvideo[height<=") + height +
                                 QLatin1String("][ext=mp4]+bestaudio[ext=m4a]/best[height<=") +
                                 height + QLatin1Char(']');
        arguments = {QStringLiteral("-o"), OutputPath(request.folder), QStringLiteral("-f"),
                     selector};
    } else {
        return {};
    }
    // An address that names a video downloads that video alone, also when it carries a playlist
    // (a video watched within a playlist or a mix); one that names only a playlist downloads it.
    arguments << QStringLiteral("--no-playlist");
    AddSession(arguments, request, release);
    if (!request.reportFile.isEmpty() && Reports(release)) {
        arguments << QStringLiteral("--print-to-file")
                  << QStringLiteral("before_dl:") + DownloadReport::TitleTemplate
                  << request.reportFile << QStringLiteral("--print-to-file")
                  << QStringLiteral("after_move:") + DownloadReport::FileTemplate
                  << request.reportFile;
    }
    arguments << request.address;
    return arguments;
}

QStringList DownloadArguments::Listing(const Request& request, QDate release) {
    // Printing lists the entries without downloading anything; the playlist's title is printed
    // once it is done, by a downloader that knows when to print.
    QStringList arguments{QStringLiteral("--flat-playlist"), QStringLiteral("--print"),
                          PlaylistListing::EntryTemplate};
    if (Knows(release, PrintToFileSince))
        arguments << QStringLiteral("--print")
                  << QStringLiteral("playlist:") + PlaylistListing::PlaylistTemplate;
    AddSession(arguments, request, release);
    arguments << request.address;
    return arguments;
}

const QDate DownloadArguments::CookiesSafeSince(2023, 7, 6);

bool DownloadArguments::TakesCookies(QDate release) {
    return release.isValid() && release >= CookiesSafeSince;
}

bool DownloadArguments::Reports(QDate release) {
    return Knows(release, PrintToFileSince);
}

QString DownloadArguments::AsTemplate(const QString& path) {
    return Expandable(path) ? QString() : path;
}

QString DownloadArguments::WorkingDirectory(const QString& folder) {
    return Expandable(folder) ? folder : QString();
}

QString DownloadArguments::OutputPath(const QString& folder) {
    if (Expandable(folder))
        return OutputTemplate;
    return folder + QDir::separator() + OutputTemplate;
}

QString DownloadArguments::AsciiLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}
