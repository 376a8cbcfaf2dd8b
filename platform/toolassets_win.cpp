#include "toolassets.h"

QString ToolAssets::YtDlp() {
    return QStringLiteral("yt-dlp.exe");
}

QString ToolAssets::DenoArchive() {
    return QStringLiteral("deno-x86_64-pc-windows-msvc.zip");
}

QString ToolAssets::FfmpegArchive() {
    return QStringLiteral("ffmpeg-master-latest-win64-gpl.zip");
}

QStringList ToolAssets::FfmpegPrograms() {
    return {QStringLiteral("ffmpeg.exe"), QStringLiteral("ffprobe.exe")};
}

int ToolAssets::YtDlpMegabytes() {
    return 18;
}

int ToolAssets::FfmpegMegabytes() {
    return 200;
}
