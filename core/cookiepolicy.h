#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

// Which downloader gets the person's cookies: only a yt-dlp known to keep them to their own site
// (2023.07.06 and later; before, a redirect could send them on to another site, CVE-2023-35934),
// and what the person is told when they are withheld.
class CookiePolicy {
    Q_DECLARE_TR_FUNCTIONS(DownloadBatch)

public:
    // Whether the cookies chosen go to a download.
    enum class Sent {
        NotChosen,
        Given,
        WithheldOld,     // the downloader is too old to keep them to their own site
        WithheldUnknown, // it did not tell its version
    };

    static const QDate SafeSince;
    // Whether a downloader of that release is given cookies; never when the release is not known.
    static bool Keeps(QDate release);
    // Why no cookies were sent, with what to do; empty for the other cases.
    static QString WithheldText(Sent sent);
};
