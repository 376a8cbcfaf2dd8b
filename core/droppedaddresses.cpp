#include "droppedaddresses.h"

#include "addresscheck.h"

#include <QMimeData>

QStringList DroppedAddresses::From(const QMimeData& data) {
    // A browser's link list is text/uri-list (RFC 2483): one a line, "#" lines are comments.
    const bool links = data.hasUrls();
    const QString text =
        links ? QString::fromUtf8(data.data(QStringLiteral("text/uri-list"))) : data.text();
    QStringList addresses;
    for (const QString& address : AddressCheck::Lines(text)) {
        if (!(links && address.startsWith(QLatin1Char('#'))))
            addresses << address;
    }
    return addresses;
}
