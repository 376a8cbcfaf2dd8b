#include "checksums.h"

#include <QRegularExpression>

QByteArray Checksums::Find(const QByteArray& sums, const QString& file) {
    static const QRegularExpression line(QStringLiteral("^([0-9A-Fa-f]{64}) [ *]?(.+?)\\s*$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression hash(
        QStringLiteral("(?<![0-9A-Fa-f])[0-9A-Fa-f]{64}(?![0-9A-Fa-f])"));
    const QString text = QString::fromUtf8(sums);
    for (const QRegularExpressionMatch& match : line.globalMatch(text)) {
        const QString named = match.captured(2);
        if (named == file || named.endsWith(QLatin1Char('/') + file))
            return match.captured(1).toLatin1().toLower();
    }
    // A single hash, named or not, of a file of the one archive.
    QByteArray only;
    for (const QRegularExpressionMatch& match : hash.globalMatch(text)) {
        if (!only.isEmpty())
            return {};
        only = match.captured().toLatin1().toLower();
    }
    return line.match(text).hasMatch() ? QByteArray() : only;
}
