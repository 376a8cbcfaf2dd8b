#pragma once

#include "jsruntimes.h"
#include "toolsfolder.h"

#include <QStringList>

// Which downloader a batch runs, and what it gets besides: Quorvane's own yt-dlp when it keeps one,
// else utils/vtq beside the program; Quorvane's own Deno (and, on Windows, ffmpeg) found first on
// the downloader's PATH; and a Node.js on PATH named to yt-dlp, which finds a Deno by itself but no
// other runtime. Also what "Update downloader" brings up to date.
class DownloaderSetup {
public:
    DownloaderSetup(QString fallback, ToolsFolder tools);

    const ToolsFolder& Tools() const { return m_tools; }
    QString Fallback() const { return m_fallback; }
    bool OwnDownloader() const { return m_tools.Current(Tool::YtDlp).has_value(); }
    // The program a batch runs.
    QString Downloader() const;
    // Whether that is Quorvane's own yt-dlp with its files as they were recorded at install
    // (size and time; a copy whose time changed is that file only once its SHA-256 is checked).
    bool OwnDownloaderAsRecorded() const;
    // The folders of Quorvane's own helpers, for the front of the downloader's PATH.
    QStringList SearchPath() const;
    // What yt-dlp is told with --js-runtimes: "node" when a Node.js is the only runtime there
    // is; empty when yt-dlp finds its runtime by itself, or there is none.
    QString JsRuntimes(const JsRuntimes::Found& found) const;

    // Whether "Update downloader" runs the downloader's own update (`-U`): only for a yt-dlp
    // standalone build at utils/vtq while Quorvane keeps no yt-dlp of its own, whole or damaged.
    // Otherwise it gets, updates or repairs Quorvane's own copies.
    bool SelfUpdate() const;
    // The tools to get or update: yt-dlp; Deno when Quorvane keeps one (also a damaged one), or
    // no runtime is on PATH; ffmpeg where the system has none of its own (Windows) and none is on
    // PATH, or Quorvane keeps one.
    QList<Tool> ToolsToUpdate(const JsRuntimes::Found& found) const;

private:
    QString m_fallback;
    ToolsFolder m_tools;
};
