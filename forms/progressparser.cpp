#include "progressparser.h"

namespace {

const QString Prefix = QStringLiteral("[download]");
// Longer lines cannot be progress lines; keeping them would only cost memory.
constexpr qsizetype MaxLine = 512;

bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

std::optional<double> ProgressParser::ParseLine(QStringView line) {
    if (!line.startsWith(Prefix))
        return std::nullopt;
    QStringView rest = line.mid(Prefix.size()).trimmed();
    const qsizetype percent = rest.indexOf(QLatin1Char('%'));
    if (percent <= 0)
        return std::nullopt;
    bool ok = false;
    const double value = rest.first(percent).toDouble(&ok);
    if (!ok || value < 0 || value > 100)
        return std::nullopt;
    return value;
}

std::optional<double> ProgressParser::Feed(const QString& chunk) {
    std::optional<double> latest;
    qsizetype start = 0;
    while (start <= chunk.size()) {
        qsizetype end = start;
        while (end < chunk.size() && !IsBreak(chunk.at(end)))
            ++end;
        const QStringView piece = QStringView(chunk).sliced(start, end - start);
        if (!m_lineTooLong) {
            if (m_line.size() + piece.size() > MaxLine) {
                m_lineTooLong = true;
                m_line.clear();
            } else {
                m_line += piece;
                // An update is whole once its "%" has arrived, even before the break after it.
                if (const auto value = ParseLine(m_line))
                    latest = value;
            }
        }
        if (end == chunk.size())
            break;
        m_line.clear();
        m_lineTooLong = false;
        start = end + 1;
    }
    return latest;
}

void ProgressParser::Reset() {
    m_line.clear();
    m_lineTooLong = false;
}
