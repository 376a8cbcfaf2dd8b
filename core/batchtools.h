#pragma once

#include "programidentity.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The downloader a batch runs and what it gets besides, as the tools keeper knows them.
struct BatchTools {
    QString downloader;
    QStringList searchPath; // before PATH (Quorvane's own Deno and ffmpeg)
    QString jsRuntimes;     // for --js-runtimes; empty: nothing
    QDate release;          // of the downloader, when `releaseOf` answered it
    ProgramIdentity releaseOf;
    bool own = false;      // the downloader is Quorvane's own copy, as recorded
    QString toolsRoot;     // where Quorvane's own copies are, which the batch holds
    QString cacheFolder;   // yt-dlp's cache of Quorvane's own, never the person's
    QString archiveFolder; // the archives of the videos downloaded, one for each kind
    // Quorvane's own copy before the one in use, when that came in the last days: what a batch
    // runs for an address the new one cannot extract. Empty otherwise.
    QString previous;
    QString previousVersion;
    QString currentVersion;
};
