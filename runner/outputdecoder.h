#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Turns the downloader's output bytes into text, read after read: a UTF-8 character split
// between two reads comes out whole, invalid bytes become U+FFFD, zero bytes are dropped.
class OutputDecoder {
public:
    QString Decode(QByteArrayView bytes);
    // Ends the stream: a character cut off by the end becomes U+FFFD.
    QString Finish();

private:
    // Exposes whether the converter holds the first bytes of an unfinished character.
    class Utf8 : public QStringDecoder {
    public:
        Utf8()
            : QStringDecoder(QStringConverter::Utf8) {}
        bool HasPending() const { return state.remainingChars > 0; }
    };
    Utf8 m_utf8;
};
