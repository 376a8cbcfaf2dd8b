#pragma once

#include "downloadarguments.h"
#include "filenamepattern.h"

#include <QString>

#include <optional>

// The folder and the choices of the last run, kept between runs when the person asks for it, in
// the platform's usual place for settings (QSettings). What comes back is checked: a folder or a
// cookies file that no longer exists, a browser no longer installed, or a kind, quality or pause
// that the program does not offer, is left out, and a settings file that cannot be read or is not
// ours gives nothing.
class RememberedChoices {
public:
    struct Values {
        QString folder;  // empty: none (the Desktop then)
        QString kind;    // "video" or "audio"; empty: none
        QString quality; // QualityOption::Key(), as "MP4-720"; empty: none
        // One cookie source at most: a browser installed for this user (as yt-dlp names it), or
        // a cookies.txt file that is there.
        QString cookiesFromBrowser;
        QString cookiesFile;
        int pauseSeconds = 0;         // one of BatchChoices::Pauses
        bool otherSites = false;      // addresses of any site pass the check
        bool copiedAddresses = false; // addresses copied elsewhere are added to the list
        QString subtitles;            // one of SubtitleChoice's keys; empty: none
        bool automaticSubtitles = false;
        bool tags = false;           // title, artist and cover in the file
        int limitMegabytes = 0;      // one of BatchChoices::SpeedLimits
        int atOnce = 1;              // one of BatchChoices::AtOnce
        bool skipDownloaded = false; // videos in the archive of their kind are skipped
        bool userConfig = false;     // yt-dlp reads the person's own configuration files
        DownloadArguments::SponsorBlock sponsorBlock = DownloadArguments::SponsorBlock::Off;
        FileNamePattern::Kind fileNames = FileNamePattern::Kind::TitleId;
        QString customPattern; // one FileNamePattern takes; empty: none
    };

    static bool Enabled();
    // Turning it off forgets what was kept.
    static void SetEnabled(bool enabled);
    // The kept values that are still good; nothing when keeping is off.
    static std::optional<Values> Load();
    static void Save(const Values& values);

    // Whether Quorvane keeps its own downloader current by itself: kept whether or not the
    // choices are remembered, since the person chose it once.
    static bool KeepCurrent();
    static void SetKeepCurrent(bool keep);
};
