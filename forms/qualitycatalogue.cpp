#include "qualitycatalogue.h"

const QList<QualityOption>& QualityCatalogue::All() {
    static const QList<QualityOption> options{
        {"video", "MP4-2160-p", "MP4", "2160"},
        {"video", "MP4-1440-p", "MP4", "1440"},
        {"video", "MP4-1080-p", "MP4", "1080"},
        {"video", "MP4-720-p", "MP4", "720"},
        {"video", "MP4-360-p", "MP4", "360"},
        {"audio", "MP3-5-(best quality)", "MP3", "5"},
        {"audio", "MP3-7-(medium quality)", "MP3", "7"},
        {"audio", "AAC-5-(best quality)", "AAC", "5"},
        {"audio", "AAC-7-(medium quality)", "AAC", "7"},
        {"audio", "OPUS-5-(best quality)", "OPUS", "5"},
        {"audio", "OPUS-7-(medium quality)", "OPUS", "7"},
    };
    return options;
}

QList<QualityOption> QualityCatalogue::OfKind(const QString& kind) {
    QList<QualityOption> options;
    for (const QualityOption& option : All()) {
        if (option.kind == kind)
            options << option;
    }
    return options;
}
