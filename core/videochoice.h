#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the person chose for one video of the list beyond the batch's choices: a format of the
// video's own (Choose format), a part of it (Clip), or both. It stays with the address through the
// batch, its journal and every way the address comes back.
struct VideoChoice {
    // A format of the video, as yt-dlp names it (format_id); empty: the batch's quality.
    QString format;
    bool audioOnly = false; // the format is an audio stream alone
    bool withAudio = false; // the video format carries its own sound: nothing is joined to it
    QString audioLanguage;  // of the sound joined to a video format, where the video has several
    QString container;      // a video format joined with its sound goes into "mp4" or "mkv"
    QString formatText;     // what the person saw of the format, e.g. "1920x1080 30fps, avc1"
    // A part of the video, in whole seconds from its start; none unless `to` is after `from`.
    int from = 0;
    int to = 0;
    bool exactCut = false; // cut at the very times, which re-encodes (--force-keyframes-at-cuts)

    bool HasFormat() const { return !format.isEmpty(); }
    bool HasClip() const { return to > from && from >= 0; }
    bool IsEmpty() const { return !HasFormat() && !HasClip(); }
    // The format chosen is a video's, which makes a video whatever the batch's kind.
    bool OwnVideo() const { return HasFormat() && !audioOnly; }
    // ... and one without sound, to which the best sound is joined.
    bool Joined() const { return OwnVideo() && !withAudio; }

    // The format selector: the format (with the best sound of the language joined to a video one),
    // then the format without the language, then `fallback`, so that a format the site no longer
    // offers still downloads.
    QString Selector(const QString& fallback) const;
    // The part for --download-sections: "*H:MM:SS-H:MM:SS".
    QString Sections() const;
    // What a file name gets before its extension, e.g. " [0-10–0-20]": the times without colons,
    // which not every file system takes.
    QString NamePart() const;
    // Whether a format of that name can be put in a selector as it is.
    static bool Selectable(const QString& format);
    // "m:ss", or "h:mm:ss" from an hour on.
    static QString Time(int seconds);
    // Seconds from "h:mm:ss", "m:ss" or "s"; none for anything else.
    static std::optional<int> ParseTime(const QString& text);

    QJsonObject ToJson() const;
    // Nothing of a value that is not one ToJson() could have written: an empty choice.
    static VideoChoice FromJson(const QJsonObject& json);

    bool operator==(const VideoChoice&) const = default;
};

// The choices of the list's videos, by address.
using VideoChoices = QHash<QString, VideoChoice>;
