#pragma once

#include <QString>
#include <QStringList>

// Which files of the tools' releases suit this system, as their publishers name them.
class ToolAssets {
public:
    // yt-dlp's release asset: the platform-independent zipimport build, run by the system's
    // python3, or the Windows executable.
    static QString YtDlp();
    // Deno's release archive for this system, or nothing where Deno publishes none.
    static QString DenoArchive();
    // ... for this system on a machine of that architecture (as QSysInfo names them).
    static QString DenoArchiveFor(const QString& architecture);
    // The ffmpeg build to get, where the system has no ffmpeg to offer (Windows); empty elsewhere.
    static QString FfmpegArchive();
    // The programs of that build Quorvane keeps.
    static QStringList FfmpegPrograms();
    // About how much those downloads are, in MB, for the person to know before getting them.
    static int YtDlpMegabytes();
    static int FfmpegMegabytes();
};
