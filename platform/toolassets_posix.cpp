#include "toolassets.h"

QString ToolAssets::YtDlp() {
    return QStringLiteral("yt-dlp");
}

QString ToolAssets::DenoArchive() {
    return QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
}

// ffmpeg comes with the system's packages here.
QString ToolAssets::FfmpegArchive() {
    return {};
}

QStringList ToolAssets::FfmpegPrograms() {
    return {};
}

int ToolAssets::YtDlpMegabytes() {
    return 3;
}

int ToolAssets::FfmpegMegabytes() {
    return 0;
}
