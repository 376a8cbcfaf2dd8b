#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What yt-dlp says of one video when asked for its description (-J): its formats, best first as
// yt-dlp sorts them, the audio-only ones apart, and its chapters.
class VideoFormats {
    Q_DECLARE_TR_FUNCTIONS(VideoFormats)
public:
    struct Format {
        QString id;
        QString resolution; // "1920x1080"; empty for audio
        double fps = 0;
        QString videoCodec; // empty: none
        QString audioCodec; // empty: none
        QString container;  // the file's extension
        qint64 size = 0;    // in bytes, exact or estimated; 0: not known
        double bitrate = 0; // in kbit/s; 0: not known
        QString language;
        QString note;
        bool selectable = true; // its name can go into a selector

        bool AudioOnly() const { return videoCodec.isEmpty(); }
        // "1920x1080 30fps"; empty for audio.
        QString Picture() const;
        // "1920x1080 30fps, avc1 + mp4a": what a row shows of it, short.
        QString Text() const;
    };
    struct Chapter {
        int start = 0; // seconds
        int end = 0;
        QString title;
    };

    // Reads yt-dlp's description; false, with the reason, when it is none, or a playlist's.
    bool Read(const QByteArray& json);
    QString Error() const { return m_error; }

    QString Title() const { return m_title; }
    int Duration() const { return m_duration; } // seconds; 0: not known
    const QList<Format>& Video() const { return m_video; }
    const QList<Format>& Audio() const { return m_audio; }
    const QList<Chapter>& Chapters() const { return m_chapters; }
    // The languages of the audio-only formats, each once, the best format's first.
    QStringList Languages() const;
    // The audio-only format yt-dlp's "ba" takes, of the language when one is given (as a
    // selector's [language^=xx] compares: the format's language starts with it).
    const Format* BestAudio(const QString& language = {}) const;
    // Where a video format joined with that sound goes with --merge-output-format mp4/mkv: "mp4"
    // when both codecs are ones mp4 holds, else "mkv" (yt-dlp's own rule).
    static QString Container(const Format& video, const Format* audio);

private:
    QString m_error;
    QString m_title;
    int m_duration = 0;
    QList<Format> m_video;
    QList<Format> m_audio;
    QList<Chapter> m_chapters;
};
