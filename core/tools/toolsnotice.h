#pragma once

#include "downloadercheck.h"
#include "downloadersetup.h"
#include "jsruntimes.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

// The main window's offer to get Quorvane's own tools, so that a working downloader is one click
// away from the first start: when the downloader is missing, cannot be run, does not answer or is
// older than sites allow, the verified yt-dlp (with Deno where no JavaScript runtime is there, and
// on Windows ffmpeg where there is none); when only the runtime YouTube needs is missing, Deno
// alone, leaving the downloader in place.
class ToolsNotice {
    Q_DECLARE_TR_FUNCTIONS(ToolsNotice)

public:
    struct Offer {
        QList<Tool> tools; // none: nothing to offer
        QString text;      // why, what, how much and from where
        QString button;    // "Get yt-dlp and Deno"
    };

    // What to offer once the downloader has answered (or not) and the runtimes are known.
    static Offer For(const DownloaderCheck& check, const DownloaderSetup& setup,
                     const JsRuntimes::Found& found, QDate today);
    // About how much a tool's download is, in MB.
    static int Megabytes(Tool tool);
};
