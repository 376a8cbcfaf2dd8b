#pragma once

#include <QString>
#include <QUrl>

// The tools Quorvane can keep of its own.
enum class Tool { YtDlp, Deno, Ffmpeg };

// Where a tool comes from, fixed in the program: its publisher's releases on GitHub, over HTTPS.
// The release is the one the `releases/latest` address redirects to; every file is then fetched
// from that release, so that a file and its sums never come from two releases. File names come
// from here, never from what was downloaded.
struct ReleaseSource {
    Tool tool;
    QString name;       // as the console names it: "yt-dlp", "Deno", "ffmpeg"
    QString repository; // "yt-dlp/yt-dlp"
    QString asset;      // the file to get
    QString sums;       // the file of published SHA-256 sums
    QString signature;  // the signature of the sums; empty where none is published
    QString fixedTag;   // a release that is always the same tag ("latest"); empty otherwise

    static ReleaseSource For(Tool tool);

    QUrl LatestUrl() const;
    QUrl FileUrl(const QString& tag, const QString& file) const;

    // https://github.com, or what the tests put in its place.
    static QString Base();
    // The tag at the end of a `releases/latest` redirect (".../releases/tag/TAG"); empty when the
    // address is not one, or the tag is not a plain name.
    static QString TagFromLocation(const QUrl& location);
    // Orders tags by their numbers ("2026.12.06" < "2026.12.06.1", "v2.5.6" < "v2.10.0"): below
    // zero, zero or above zero as a is older, the same or newer than b.
    static int CompareTags(const QString& a, const QString& b);
};
