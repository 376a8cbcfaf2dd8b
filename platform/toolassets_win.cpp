#include "toolassets.h"

QString ToolAssets::YtDlp() {
    return QStringLiteral("yt-dlp.exe");
}

QString ToolAssets::DenoArchive() {
    return DenoArchiveFor(QString());
}

// Deno publishes one Windows build, which Windows on ARM runs too.
QString ToolAssets::DenoArchiveFor(const QString& architecture) {
    Q_UNUSED(architecture);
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
