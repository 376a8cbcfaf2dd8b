#include "downloadarguments.h"

#include <QDir>

namespace {

// Whether the downloader would expand something in the folder's name.
bool Expandable(const QString& folder) {
    return folder.contains(QLatin1Char('%')) || folder.contains(QLatin1Char('$')) ||
           folder.contains(QLatin1Char('~'));
}

} // namespace

const QString DownloadArguments::OutputTemplate = QStringLiteral("%(title)s-%(id)s.%(ext)s");

QStringList DownloadArguments::Build(const QString& kind, const QString& format,
                                     const QString& level, const QString& folder,
                                     const QString& address) {
    // An address that names a video downloads that video alone, also when it carries a playlist
    // (a video watched within a playlist or a mix); one that names only a playlist downloads it.
    const QString oneVideo = QStringLiteral("--no-playlist");
    if (kind == QLatin1String("audio")) {
        return {QStringLiteral("--extract-audio"),
                QStringLiteral("--audio-format"),
                AsciiLower(format),
                QStringLiteral("--audio-quality"),
                level,
                QStringLiteral("-o"),
                OutputPath(folder),
                oneVideo,
                address};
    }
    if (kind == QLatin1String("video")) {
        const QString height = AsciiLower(level);
        const QString selector = QLatin1String("bestvideo[height<=") + height +
                                 QLatin1String("][ext=mp4]+bestaudio[ext=m4a]/best[height<=") +
                                 height + QLatin1Char(']');
        return {QStringLiteral("-o"),
                OutputPath(folder),
                QStringLiteral("-f"),
                selector,
                oneVideo,
                address};
    }
    return {};
}

QString DownloadArguments::WorkingDirectory(const QString& folder) {
    return Expandable(folder) ? folder : QString();
}

QString DownloadArguments::OutputPath(const QString& folder) {
    if (Expandable(folder))
        return OutputTemplate;
    return folder + QDir::separator() + OutputTemplate;
}

QString DownloadArguments::AsciiLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}
