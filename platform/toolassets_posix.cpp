#include "toolassets.h"

#include <QSysInfo>

QString ToolAssets::YtDlp() {
    return QStringLiteral("yt-dlp");
}

QString ToolAssets::DenoArchive() {
    if (QSysInfo::kernelType() != QLatin1String("linux"))
        return {}; // Deno publishes no build for the BSDs
    return DenoArchiveFor(QSysInfo::currentCpuArchitecture());
}

QString ToolAssets::DenoArchiveFor(const QString& architecture) {
    if (architecture == QLatin1String("x86_64"))
        return QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    if (architecture == QLatin1String("arm64"))
        return QStringLiteral("deno-aarch64-unknown-linux-gnu.zip");
    return {};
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
