#include "downloadarguments.h"

#include "addresscheck.h"
#include "cookiepolicy.h"
#include "downloadreport.h"
#include "filenamepattern.h"
#include "playlistlisting.h"

#include <QDir>

namespace {

// The person's limit, as a share of it when several downloads run at once: their sum stays in it.
QString LimitRate(const DownloadArguments::Request& request) {
    if (request.limitShare <= 1)
        return QString::number(request.limitMegabytes) + u'M';
    return QString::number(qint64{request.limitMegabytes} * 1024 / request.limitShare) + u'K';
}

// Whether the downloader would expand something in the folder's name.
bool Expandable(const QString& folder) {
    return folder.contains(QLatin1Char('%')) || folder.contains(QLatin1Char('$')) ||
           folder.contains(QLatin1Char('~'));
}

// Whether a downloader of that release knows an option that came with `since`.
bool Knows(QDate release, QDate since) {
    return !release.isValid() || release >= since;
}

// The first releases of yt-dlp with each option (from its changelog); --limit-rate,
// --embed-subs and --embed-thumbnail are as old as yt-dlp.
const QDate SleepRequestsSince(2021, 3, 1);
const QDate PrintToFileSince(2022, 2, 3);
const QDate JsRuntimesSince(2025, 11, 12);
// --sub-langs entries as regular expressions, "all" and "-" to leave one out.
const QDate SubLangsSince(2021, 4, 22);
// "--compat-options no-keep-subs": subtitles written with --write-subs are removed once embedded.
const QDate NoKeepSubsSince(2021, 8, 10);
// --embed-metadata (before, --add-metadata), which also embedded chapters until --embed-chapters
// came on 2021.09.02.
const QDate EmbedMetadataSince(2021, 6, 23);
const QDate EmbedChaptersSince(2021, 9, 2);
// SponsorBlock came with --embed-chapters (before, only through the separate SponSkrub).
const QDate SponsorBlockSince(2021, 9, 2);
// --download-sections; --force-keyframes-at-cuts came before it, for chapters.
const QDate DownloadSectionsSince(2022, 6, 22);
// --merge-output-format with containers to choose from ("mp4/mkv"); before, one alone.
const QDate MergeChoiceSince(2022, 8, 8);

// Whether a video lands (rather than sound alone): the batch's kind, unless the person chose a
// format of the video's own.
bool Video(const DownloadArguments::Request& request) {
    if (request.video.HasFormat())
        return !request.video.audioOnly;
    return request.kind == QLatin1String("video");
}

bool Known(DownloadArguments::Option option, QDate release) {
    switch (option) {
    case DownloadArguments::Option::Subtitles:
        return Knows(release, SubLangsSince);
    case DownloadArguments::Option::AutomaticSubtitles:
        return Knows(release, NoKeepSubsSince);
    case DownloadArguments::Option::Tags:
    case DownloadArguments::Option::OpusCover:
        return Knows(release, EmbedMetadataSince);
    case DownloadArguments::Option::SponsorBlock:
        return Knows(release, SponsorBlockSince);
    case DownloadArguments::Option::Clip:
        return Knows(release, DownloadSectionsSince);
    }
    return false;
}

bool Gives(const DownloadArguments::Request& request, DownloadArguments::Option option,
           QDate release) {
    return DownloadArguments::Asks(request, option) && Known(option, release);
}

// What a listing needs as much as a download: no configuration files but Quorvane's choices, the
// person's cookies (a private playlist), the pause between requests (a long playlist is many
// pages), the JavaScript runtime.
void AddSession(QStringList& arguments, const DownloadArguments::Request& request, QDate release) {
    if (!request.userConfig)
        arguments << QStringLiteral("--ignore-config");
    // One cookie source at a time: a browser, else a file.
    if (CookiePolicy::Keeps(release)) {
        if (!request.cookiesFromBrowser.isEmpty())
            arguments << QStringLiteral("--cookies-from-browser") << request.cookiesFromBrowser;
        else if (!request.cookiesFile.isEmpty())
            arguments << QStringLiteral("--cookies") << request.cookiesFile;
    }
    if (request.sleepRequests > 0 && Knows(release, SleepRequestsSince))
        arguments << QStringLiteral("--sleep-requests") << QString::number(request.sleepRequests);
    if (!request.jsRuntimes.isEmpty() && Knows(release, JsRuntimesSince))
        arguments << QStringLiteral("--js-runtimes") << request.jsRuntimes;
    // yt-dlp expands a cache folder as a path: one it would expand is not given, nor cleared.
    const QString cache = DownloadArguments::AsTemplate(request.cacheDir);
    if (!cache.isEmpty()) {
        arguments << QStringLiteral("--cache-dir") << cache;
        if (request.clearCache)
            arguments << QStringLiteral("--rm-cache-dir");
    }
    // A path too, and as guarded.
    const QString archive = DownloadArguments::AsTemplate(request.archive);
    if (!archive.isEmpty())
        arguments << QStringLiteral("--download-archive") << archive;
}

} // namespace

const QString DownloadArguments::OutputTemplate = QStringLiteral("%(title)s-%(id)s.%(ext)s");

QStringList DownloadArguments::Build(const Request& request, QDate release) {
    const VideoChoice& video = request.video;
    const bool audio = request.kind == QLatin1String("audio") && !video.OwnVideo();
    if (!audio && request.kind != QLatin1String("video") && !video.OwnVideo())
        return {};
    // With Quorvane's own names, a clip's range goes before the extension; a pattern of the
    // person's may name it with %(section_start)s.
    QString name = request.outputTemplate.isEmpty() ? OutputTemplate : request.outputTemplate;
    const bool clip = Gives(request, Option::Clip, release);
    if (clip && FileNamePattern::BuiltIn(request.outputTemplate) &&
        name.endsWith(QLatin1String(".%(ext)s")))
        name.insert(name.size() - 8, video.NamePart());
    const QString output = OutputPath(request.folder, name);
    QStringList arguments;
    if (audio) {
        arguments = {QStringLiteral("--extract-audio"),
                     QStringLiteral("--audio-format"),
                     AsciiLower(request.format),
                     QStringLiteral("--audio-quality"),
                     request.level,
                     QStringLiteral("-o"),
                     output};
        if (video.HasFormat())
            arguments << QStringLiteral("-f") << video.Selector(QStringLiteral("ba/b"));
    } else {
        QString selector;
        if (request.kind == QLatin1String("video")) {
            const QString height = AsciiLower(request.level);
            selector = QLatin1String("bestvideo[height<=") + height +
                       QLatin1String("][ext=mp4]+bestaudio[ext=m4a]/best[height<=") + height +
                       QLatin1Char(']');
            // Another site's address (Options > Other sites too) may offer a single file whose
            // height yt-dlp does not know, or streams of other types: taken within the limit
            // where it is known.
            if (!AddressCheck::IsValidUrl(request.address)) {
                selector += QLatin1String("/best[height<=?") + height +
                            QLatin1String("]/bestvideo[height<=?") + height +
                            QLatin1String("]+bestaudio");
            }
        } else {
            selector = QStringLiteral("bv*+ba/b");
        }
        if (video.HasFormat())
            selector = video.Selector(video.audioOnly ? QStringLiteral("ba/b") : selector);
        arguments = {QStringLiteral("-o"), output, QStringLiteral("-f"), selector};
        // Streams joined go into mp4 where it holds them, else mkv.
        if (video.Joined()) {
            arguments << QStringLiteral("--merge-output-format");
            if (Knows(release, MergeChoiceSince))
                arguments << QStringLiteral("mp4/mkv");
            else
                arguments << (video.container.isEmpty() ? QStringLiteral("mkv") : video.container);
        }
    }
    // An address that names a video downloads that video alone, also when it carries a playlist
    // (a video watched within a playlist or a mix); one that names only a playlist downloads it.
    arguments << QStringLiteral("--no-playlist");
    // A name of the person's pattern stays within what file systems take.
    if (!request.outputTemplate.isEmpty() && request.outputTemplate != OutputTemplate)
        arguments << QStringLiteral("--trim-filenames")
                  << QString::number(FileNamePattern::TrimmedLength);
    AddSession(arguments, request, release);
    if (clip) {
        arguments << QStringLiteral("--download-sections") << video.Sections();
        if (video.exactCut)
            arguments << QStringLiteral("--force-keyframes-at-cuts");
    }
    if (request.limitMegabytes > 0)
        arguments << QStringLiteral("--limit-rate") << LimitRate(request);
    // Subtitles end embedded in the video. --embed-subs alone writes the subtitles and removes
    // them once embedded; automatic ones need --write-auto-subs, which then takes the place of the
    // uploaded ones unless --write-subs asks for those too, and --write-subs keeps the files
    // unless told not to. A file that could not be embedded stays either way.
    if (Gives(request, Option::Subtitles, release)) {
        if (Gives(request, Option::AutomaticSubtitles, release))
            arguments << QStringLiteral("--write-subs") << QStringLiteral("--write-auto-subs")
                      << QStringLiteral("--compat-options") << QStringLiteral("no-keep-subs");
        arguments << QStringLiteral("--embed-subs") << QStringLiteral("--sub-langs")
                  << request.subtitles;
    }
    if (Gives(request, Option::Tags, release)) {
        arguments << QStringLiteral("--embed-metadata");
        // Without mutagen the cover of an opus file would fail the whole download.
        if (request.mutagen || !NeedsMutagen(request))
            arguments << QStringLiteral("--embed-thumbnail");
        if (Video(request) && Knows(release, EmbedChaptersSince))
            arguments << QStringLiteral("--embed-chapters");
    }
    if (Gives(request, Option::SponsorBlock, release)) {
        if (request.sponsorBlock == SponsorBlock::Mark)
            arguments << QStringLiteral("--sponsorblock-mark") << QStringLiteral("all");
        else
            arguments << QStringLiteral("--sponsorblock-remove")
                      << QStringLiteral("sponsor,selfpromo,interaction");
    }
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

DownloadArguments::Plan DownloadArguments::For(const Request& request, QDate release,
                                               bool listing) {
    Plan plan;
    plan.arguments = listing ? Listing(request, release) : Build(request, release);
    if (!listing)
        plan.leftOut = LeftOut(request, release);
    plan.workingDirectory = WorkingDirectory(request.folder);
    return plan;
}

QList<DownloadArguments::Option> DownloadArguments::LeftOut(const Request& request, QDate release) {
    QList<Option> left;
    for (Option option : {Option::Subtitles, Option::AutomaticSubtitles, Option::Tags,
                          Option::SponsorBlock, Option::Clip}) {
        if (Asks(request, option) && !Known(option, release))
            left << option;
    }
    if (Gives(request, Option::Tags, release) && NeedsMutagen(request) && !request.mutagen)
        left << Option::OpusCover;
    return left;
}

bool DownloadArguments::NeedsMutagen(const Request& request) {
    return request.tags && request.kind == QLatin1String("audio") && !Video(request) &&
           AsciiLower(request.format) == QLatin1String("opus");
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

QStringList DownloadArguments::Description(const Request& request, QDate release) {
    QStringList arguments{QStringLiteral("-J"), QStringLiteral("--no-playlist")};
    AddSession(arguments, request, release);
    arguments << request.address;
    return arguments;
}

bool DownloadArguments::Asks(const Request& request, Option option) {
    switch (option) {
    case DownloadArguments::Option::Subtitles:
        return Video(request) && !request.subtitles.isEmpty();
    case DownloadArguments::Option::AutomaticSubtitles:
        return Video(request) && !request.subtitles.isEmpty() && request.automaticSubtitles;
    case DownloadArguments::Option::Tags:
        return request.tags;
    case DownloadArguments::Option::OpusCover:
        return DownloadArguments::NeedsMutagen(request);
    case DownloadArguments::Option::SponsorBlock:
        // SponsorBlock knows YouTube's videos alone.
        return request.sponsorBlock != DownloadArguments::SponsorBlock::Off &&
               AddressCheck::IsValidUrl(request.address);
    case DownloadArguments::Option::Clip:
        return request.video.HasClip();
    }
    return false;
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

QString DownloadArguments::OutputPath(const QString& folder, const QString& outputTemplate) {
    const QString& name = outputTemplate.isEmpty() ? OutputTemplate : outputTemplate;
    if (Expandable(folder))
        return name;
    return folder + QDir::separator() + name;
}

QString DownloadArguments::AsciiLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}
