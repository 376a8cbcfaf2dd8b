#include "downloadarguments.h"

#include <QDir>

const QString DownloadArguments::OutputTemplate = QStringLiteral("%(title)s-%(id)s.%(ext)s");

QStringList DownloadArguments::Build(const QString& kind, const QString& format,
                                     const QString& level, const QString& folder,
                                     const QString& address) {
    if (kind == QLatin1String("audio")) {
        return {QStringLiteral("--extract-audio"),
                QStringLiteral("--audio-format"),
                AsciiLower(format),
                QStringLiteral("--audio-quality"),
                level,
                QStringLiteral("-o"),
                OutputPath(folder),
                address};
    }
    if (kind == QLatin1String("video")) {
        const QString height = AsciiLower(level);
        const QString selector = QLatin1String("bestvideo[height<=") + height +
                                 QLatin1String("][ext=mp4]+bestaudio[ext=m4a]/best[height<=") +
                                 height + QLatin1Char(']');
        return {QStringLiteral("-o"), OutputPath(folder), QStringLiteral("-f"), selector, address};
    }
    return {};
}

QString DownloadArguments::OutputPath(const QString& folder) {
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
