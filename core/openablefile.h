#pragma once

#include <QCoreApplication>
#include <QString>

// Whether the Downloads window may open a downloaded file with the desktop's default program. A
// downloader may name any path, and an old yt-dlp may give a file a program's extension; opening
// such a file would run it, and desktops run more kinds than any list of programs names (a .jar
// through Java, a .exe through Wine). So only what a download can be is opened: a video, audio,
// subtitle or picture file, by its extension, that lies inside the folder its download ran in
// (once links and ".." are resolved) and is not marked as a program (ProgramFile); any other is
// shown in its folder instead.
class OpenableFile {
    Q_DECLARE_TR_FUNCTIONS(OpenableFile)

public:
    enum class Verdict {
        Open,
        Missing,  // not there (any more), or not a file
        Outside,  // not inside the download's folder
        Program,  // marked as a program, which opening may run
        NotMedia, // not of a kind a download gives
    };

    static Verdict Check(const QString& file, const QString& folder);
    // Whether the name ends in the extension of a video, audio, subtitle or picture file, in any
    // case.
    static bool IsMedia(const QString& file);
    // Why the file is shown in its folder rather than opened; empty for Open.
    static QString Why(Verdict verdict, const QString& file, const QString& folder);
};
