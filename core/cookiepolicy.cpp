#include "cookiepolicy.h"

const QDate CookiePolicy::SafeSince(2023, 7, 6);

bool CookiePolicy::Keeps(QDate release) {
    return release.isValid() && release >= SafeSince;
}

QString CookiePolicy::WithheldText(Sent sent) {
    const QString since = SafeSince.toString(u"yyyy.MM.dd");
    switch (sent) {
    case Sent::WithheldOld:
        return tr("No cookies are sent: this yt-dlp is older than %1 and could send them to "
                  "another site. About > Update downloader brings a current one.")
            .arg(since);
    case Sent::WithheldUnknown:
        return tr("No cookies are sent: the downloader did not tell which version it is, and only "
                  "yt-dlp %1 or later keeps cookies to their own site. About > Update downloader "
                  "brings a current one.")
            .arg(since);
    default:
        return {};
    }
}
