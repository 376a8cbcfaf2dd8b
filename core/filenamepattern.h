#pragma once

#include <QCoreApplication>
#include <QString>

// How downloaded files are named: yt-dlp output templates, each ending in ".%(ext)s". The first is
// the one Quorvane always gave; a custom one may use any of yt-dlp's fields, but names a file in
// the chosen folder and nowhere else.
class FileNamePattern {
    Q_DECLARE_TR_FUNCTIONS(FileNamePattern)
public:
    enum class Kind { TitleId, Title, DateTitle, Custom };

    // The template of a kind; for Custom, `custom` itself.
    static QString Template(Kind kind, const QString& custom = {});
    // Whether the template is one of Quorvane's own (empty counts as the first), not the person's.
    static bool BuiltIn(const QString& outputTemplate);
    // Why yt-dlp may not be given the custom template, in a sentence; empty when it may.
    static QString Refuses(const QString& custom);
    // Whether files named so tell one video from another (the template holds the video's id): a
    // file of that name already there is then this very video's.
    static bool NamesTheVideo(const QString& outputTemplate);
    // The longest file name yt-dlp writes with a template other than the first, in characters.
    static constexpr int TrimmedLength = 180;
};
