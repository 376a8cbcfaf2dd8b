#include "releasesource.h"

#include "testhooks.h"
#include "toolassets.h"

#include <QRegularExpression>

namespace {

QList<int> Numbers(const QString& tag) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(tag))
        numbers << match.captured().toInt();
    return numbers;
}

} // namespace

ReleaseSource ReleaseSource::For(Tool tool) {
    switch (tool) {
    case Tool::YtDlp:
        return {tool,
                QStringLiteral("yt-dlp"),
                QStringLiteral("yt-dlp/yt-dlp"),
                ToolAssets::YtDlp(),
                QStringLiteral("SHA2-256SUMS"),
                QStringLiteral("SHA2-256SUMS.sig"),
                {}};
    case Tool::Deno:
        return {tool,
                QStringLiteral("Deno"),
                QStringLiteral("denoland/deno"),
                ToolAssets::DenoArchive(),
                ToolAssets::DenoArchive() + QStringLiteral(".sha256sum"),
                {},
                {}};
    case Tool::Ffmpeg:
        return {tool,
                QStringLiteral("ffmpeg"),
                QStringLiteral("yt-dlp/FFmpeg-Builds"),
                ToolAssets::FfmpegArchive(),
                QStringLiteral("checksums.sha256"),
                {},
                QStringLiteral("latest")};
    }
    return {};
}

QString ReleaseSource::Base() {
    const QString replaced = TestHooks::Value("QUORVANE_RELEASES_URL");
    return replaced.isEmpty() ? QStringLiteral("https://github.com") : replaced;
}

QUrl ReleaseSource::LatestUrl() const {
    return QUrl(Base() + QLatin1Char('/') + repository + QStringLiteral("/releases/latest"));
}

QUrl ReleaseSource::FileUrl(const QString& tag, const QString& file) const {
    return QUrl(Base() + QLatin1Char('/') + repository + QStringLiteral("/releases/download/") +
                tag + QLatin1Char('/') + file);
}

QString ReleaseSource::TagFromLocation(const QUrl& location) {
    static const QRegularExpression tagged(
        QStringLiteral("/releases/tag/([A-Za-z0-9][A-Za-z0-9._+-]{0,63})$"));
    const QRegularExpressionMatch match = tagged.match(location.path(QUrl::FullyDecoded));
    return match.hasMatch() ? match.captured(1) : QString();
}

int ReleaseSource::CompareTags(const QString& a, const QString& b) {
    const QList<int> left = Numbers(a);
    const QList<int> right = Numbers(b);
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int l = left.value(i, -1);
        const int r = right.value(i, -1);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
