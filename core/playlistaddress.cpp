#include "playlistaddress.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

bool PlaylistAddress::ListsVideos(const QString& address) {
    const QString text = address.trimmed();
    const QUrl url =
        QUrl(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text,
             QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    static const QStringList hosts{QStringLiteral("youtube.com"), QStringLiteral("www.youtube.com"),
                                   QStringLiteral("m.youtube.com"),
                                   QStringLiteral("music.youtube.com")};
    if (!hosts.contains(url.host()))
        return false;
    const QStringList path = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path.isEmpty())
        return false;
    const QString& first = path.constFirst();
    if (first == QLatin1String("playlist"))
        return path.size() == 1 && !QUrlQuery(url).queryItemValue(QStringLiteral("list")).isEmpty();
    if (first.startsWith(QLatin1Char('@')))
        return first.size() > 1;
    return path.size() >= 2 && (first == QLatin1String("channel") || first == QLatin1String("c") ||
                                first == QLatin1String("user"));
}
