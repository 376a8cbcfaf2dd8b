#include "outputdecoder.h"

QString OutputDecoder::Decode(QByteArrayView bytes) {
    if (!bytes.contains('\0'))
        return m_utf8.decode(bytes);
    QByteArray kept = bytes.toByteArray();
    kept.removeIf([](char c) { return c == '\0'; });
    return m_utf8.decode(kept);
}

QString OutputDecoder::Finish() {
    const bool cutOff = m_utf8.HasPending();
    m_utf8.resetState();
    return cutOff ? QString(QChar::ReplacementCharacter) : QString();
}
