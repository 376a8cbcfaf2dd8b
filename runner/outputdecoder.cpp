#include "outputdecoder.h"

namespace {

// How many bytes at the end begin a character that bytes still to come could finish.
qsizetype SplitTail(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xc0) == 0x80)
            continue; // a continuation byte: the character began earlier
        const qsizetype length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

QString OutputDecoder::Decode(QByteArrayView bytes) {
    QByteArray text = m_split;
    text += bytes;
    text.removeIf([](char c) { return c == '\0'; });
    const qsizetype split = SplitTail(text);
    m_split = text.last(split);
    text.chop(split);
    return QString::fromUtf8(text);
}

QString OutputDecoder::Finish() {
    const bool cutOff = !m_split.isEmpty();
    m_split.clear();
    return cutOff ? QString(QChar::ReplacementCharacter) : QString();
}
