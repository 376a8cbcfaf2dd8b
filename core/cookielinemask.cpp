#include "cookielinemask.h"

namespace {

// A cookie line has six; a quote of it cut short may have fewer.
constexpr int SeparatorsOfAQuote = 4;

bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Where the first tab, or Python's "\t" for one, is; -1 when there is none.
qsizetype FirstSeparator(QStringView line) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    const qsizetype escaped = line.indexOf(QLatin1String("\\t"));
    if (tab < 0)
        return escaped;
    return escaped < 0 ? tab : qMin(tab, escaped);
}

} // namespace

bool CookieLineMask::QuotesCookie(QStringView line) {
    // Several separators, and a flag field between two of them, as each line of the file that
    // reaches the downloader has: "<tab>TRUE<tab>" or "\tFALSE\t".
    for (const QLatin1String separator : {QLatin1String("\t"), QLatin1String("\\t")}) {
        if (line.count(separator) < SeparatorsOfAQuote)
            continue;
        for (const QLatin1String flag : {QLatin1String("TRUE"), QLatin1String("FALSE")}) {
            if (line.contains(separator + flag + separator))
                return true;
        }
    }
    return false;
}

QString CookieLineMask::Hide(QStringView line) {
    // What comes before the first separator (the message and the cookie's domain) is no secret,
    // and may have been shown already, when the separators came in a later read.
    const qsizetype first = FirstSeparator(line);
    return line.first(qMax<qsizetype>(first, 0)).toString() +
           tr(" [the rest of this line of the cookies file is hidden]");
}

QString CookieLineMask::TakeLine(QStringView line) {
    if (m_hiding)
        return {};
    return QuotesCookie(line) ? Hide(line) : line.toString();
}

QString CookieLineMask::Feed(QStringView text) {
    // Most output holds neither: it passes as it is.
    if (m_held.isEmpty() && !m_hiding && !text.contains(QLatin1Char('\t')) &&
        !text.contains(QLatin1Char('\\')))
        return text.toString();
    QString shown;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineEnd(text.at(i)))
            continue;
        m_held += text.sliced(from, i - from);
        shown += TakeLine(m_held) + text.at(i);
        m_held.clear();
        m_hiding = false;
        from = i + 1;
    }
    m_held += text.sliced(from);
    if (m_held.isEmpty())
        return shown;
    if (m_held.size() > MaxHeld) {
        // Decided now; what follows of the same line goes the same way.
        const bool hide = QuotesCookie(m_held);
        shown += TakeLine(m_held);
        m_hiding = m_hiding || hide;
        m_held.clear();
    } else if (!m_held.contains(QLatin1Char('\t')) && !m_held.contains(QLatin1Char('\\'))) {
        // Nothing of a cookie yet: shown at once (a quote begins before its first separator).
        shown += TakeLine(m_held);
        m_held.clear();
    }
    return shown;
}

QString CookieLineMask::Finish() {
    const QString rest = m_held.isEmpty() ? QString() : TakeLine(m_held);
    Reset();
    return rest;
}

void CookieLineMask::Reset() {
    m_held.clear();
    m_hiding = false;
}

QString CookieLineMask::Masked(QStringView text) {
    CookieLineMask mask;
    const QString shown = mask.Feed(text);
    return shown + mask.Finish();
}
