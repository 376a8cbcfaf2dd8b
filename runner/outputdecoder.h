#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Turns the downloader's output bytes into text, read after read: a UTF-8 character split
// between two reads comes out whole, invalid bytes become U+FFFD, zero bytes are dropped. The
// text is the same however the bytes are split into reads.
class OutputDecoder {
public:
    QString Decode(QByteArrayView bytes);
    // Ends the stream: a character cut off by the end becomes U+FFFD.
    QString Finish();

private:
    // The first bytes of a character whose other bytes are still to come. They are kept here
    // rather than in a stateful QStringDecoder, which (in Qt 6.4) swallows the byte that follows
    // a split character in the next read.
    QByteArray m_split;
};
