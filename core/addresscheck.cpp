#include "addresscheck.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

bool AddressCheck::IsValidUrl(const QString& text) {
    // Scheme, a "www"-like prefix, the site label ("youtube" or "youtu.be"), ".com", then a
    // path of at least one character. Only the start is anchored.
    static const QRegularExpression pattern(
        QStringLiteral("^(https?://)?(www.)?youtu(be|.be)?(\\.com)?/.+"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(text).hasMatch();
}

bool AddressCheck::IsWebAddress(const QString& text) {
    // A space, a control or an invisible formatting character would reach the downloader as part
    // of the address: such a line is text around an address, not an address.
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

AddressCheck::Verdict AddressCheck::Judge(const QString& line, bool otherSites) {
    if (IsValidUrl(line))
        return Verdict::Address;
    if (!IsWebAddress(line))
        return Verdict::NotAddress;
    return otherSites ? Verdict::Address : Verdict::OtherSite;
}

int AddressCheck::CountLines(const QString& text) {
    if (text.isEmpty())
        return 0;
    const int breaks = static_cast<int>(text.count(QLatin1Char('\n')));
    return text.endsWith(QLatin1Char('\n')) ? breaks : breaks + 1;
}

QStringList AddressCheck::Lines(const QString& text) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QStringList lines;
    for (const QString& line : text.split(lineBreaks)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

QStringList AddressCheck::NewAddresses(const QString& copied, const QStringList& list,
                                       bool otherSites) {
    QSet<QString> known;
    for (const QString& line : list)
        known.insert(line.trimmed());
    QStringList added;
    for (const QString& line : Lines(copied)) {
        if (!known.contains(line) && Accepts(line, otherSites)) {
            known.insert(line);
            added << line;
        }
    }
    return added;
}
