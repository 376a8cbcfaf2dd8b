#pragma once

#include "videochoice.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The downloader's command for one address, and the one place that orders its options. Each value
// is an argument of its own, so nothing in an address, a folder or a file name can add, split or
// remove an argument.
//
// yt-dlp expands parts of an output path: "%(field)s" and "%%", "~", "$NAME" and "${NAME}" (and
// "%NAME%" on Windows). A folder whose name holds any of these is given as the working directory
// instead, which yt-dlp takes as it is, and the output template is then relative to it; any other
// folder goes before the template, as "-o FOLDER/TEMPLATE".
class DownloadArguments {
public:
    // What SponsorBlock's segments of a YouTube video do: nothing, chapters, or cut out.
    enum class SponsorBlock { Off, Mark, Remove };

    // One download: what the person chose, the address, and the further options, each left out
    // while empty or zero.
    struct Request {
        Request(QString kind = {}, QString format = {}, QString level = {}, QString folder = {},
                QString address = {})
            : kind(std::move(kind))
            , format(std::move(format))
            , level(std::move(level))
            , folder(std::move(folder))
            , address(std::move(address)) {}

        QString kind;   // "video" or "audio"; any other kind gives no arguments
        QString format; // of the chosen QualityOption: "MP4", "MP3", ...
        QString level;  // of the chosen QualityOption: a height, or an audio quality level
        QString folder;
        QString address;
        // How the file is named (FileNamePattern); empty: OutputTemplate. Any other gets
        // --trim-filenames.
        QString outputTemplate;
        QString cookiesFromBrowser; // --cookies-from-browser BROWSER[:PROFILE]
        QString cookiesFile;        // --cookies FILE
        QString reportFile;         // --print-to-file: the title and the final files (see
                                    // DownloadReport), into FILE, a path AsTemplate() gave
        int sleepRequests = 0;      // --sleep-requests SECONDS
        QString jsRuntimes;         // --js-runtimes RUNTIME[:PATH]
        QString cacheDir;           // --cache-dir DIR: a cache of Quorvane's own, not the person's
        bool clearCache = false;    // --rm-cache-dir: that cache is cleared before the download
        QString archive;            // --download-archive FILE: a video recorded there is skipped
        // The options a person may add (Options menu); each off by default.
        QString subtitles;               // video only: --sub-langs LANGUAGES, embedded; empty: none
        bool automaticSubtitles = false; // automatic subtitles too, for one language
        bool tags = false; // title, artist and cover in the file (and chapters in video)
        // YouTube's videos only: --sponsorblock-mark all, or --sponsorblock-remove of the
        // sponsor, self-promotion and interaction reminder segments.
        SponsorBlock sponsorBlock = SponsorBlock::Off;
        int limitMegabytes = 0; // --limit-rate, in MB/s; 0: no limit
        int limitShare = 1;     // the downloads at once that share that limit
        // What the person chose for this video alone: a format of its own (-f, joined and merged
        // as the format needs), a part of it (--download-sections).
        VideoChoice video;
        // The person's own yt-dlp configuration files are read; otherwise --ignore-config, so
        // that none of them changes the format, the file name or the success rule asked for.
        bool userConfig = false;
        // Whether the downloader's Python has mutagen, which covers of opus files need; only
        // false when it is known to lack it.
        bool mutagen = true;
    };

    static const QString OutputTemplate; // "%(title)s-%(id)s.%(ext)s"

    // The options a person may add, as far as one can be left out for an old downloader.
    enum class Option { Subtitles, AutomaticSubtitles, Tags, OpusCover, SponsorBlock, Clip };

    // What one run of the downloader is given, asked for once: its arguments, the options the
    // downloader is left without (too old for them, or lacking mutagen), and the folder it runs
    // in (empty: where Quorvane runs; see WorkingDirectory()).
    struct Plan {
        QStringList arguments;
        QList<Option> leftOut;
        QString workingDirectory;
    };
    // A download of the request's address, or with `listing` its listing as a playlist.
    static Plan For(const Request& request, QDate release, bool listing = false);

    // `release`: the downloader's release date (its version); an option it is too old to know is
    // left out. An invalid date (a version that is not known) counts as current, so that an
    // option the downloader lacks fails loudly rather than silently; cookies alone go only to a
    // release known to keep them (CookiePolicy).
    static QStringList Build(const Request& request, QDate release = {});
    // Those the request asks for that a downloader of that release does not know (or, for the
    // cover of an opus file, cannot do without mutagen), and that Build therefore leaves out.
    static QList<Option> LeftOut(const Request& request, QDate release);
    // The listing of a playlist or channel (see PlaylistListing): one line per video, downloaded
    // nothing; the request's address, cookies, pause between requests and JavaScript runtime.
    static QStringList Listing(const Request& request, QDate release = {});
    // The question of what the request's video offers: yt-dlp's description of it (-J), with the
    // request's cookies, pause between requests and JavaScript runtime, downloaded nothing.
    static QStringList Description(const Request& request, QDate release = {});
    // The working directory to run the downloader in for the folder: empty when the folder goes
    // into the output path.
    static QString WorkingDirectory(const QString& folder);
    // The output path for the folder: the folder with the platform's separator and the template
    // (OutputTemplate when empty) after it (a folder that ends in a separator keeps it, so two
    // appear), or the template alone when the folder is the working directory.
    static QString OutputPath(const QString& folder, const QString& outputTemplate = {});
    // Letters A to Z in lower case; everything else unchanged.
    static QString AsciiLower(const QString& text);
    // A path of Quorvane's own as an output template that gives that path back; empty when the path
    // holds what yt-dlp would expand ("%", "$", a leading "~").
    static QString AsTemplate(const QString& path);
    // Whether the request asks for the option, whatever the downloader knows (subtitles in video
    // alone, SponsorBlock for YouTube's addresses alone, a clip where the video has one).
    static bool Asks(const Request& request, Option option);
    // Whether a downloader of that release reports what it made (--print-to-file).
    static bool Reports(QDate release);
    // Whether the request asks for a cover in an opus file, which the downloader writes with
    // mutagen alone.
    static bool NeedsMutagen(const Request& request);
};
