#pragma once

#include <QList>
#include <QString>

// The quality labels the main window offers, in the order it lists them, with the two fields
// the downloader's options are made of: field 1 names the container or audio format, field 2 is
// the highest picture height (video) or the audio quality level (audio). The one table of them for
// the window, the tests and the fuzzers.
struct QualityOption {
    QString kind;      // "video" or "audio"
    const char* label; // as the list shows it in English, the source of its translations
    QString format;    // field 1
    QString level;     // field 2

    // The label in the person's language.
    QString Label() const;
};

class QualityCatalogue {
public:
    static const QList<QualityOption>& All();
    // The options of one kind, in list order.
    static QList<QualityOption> OfKind(const QString& kind);
};
