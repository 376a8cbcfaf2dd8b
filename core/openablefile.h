#pragma once

#include <QCoreApplication>
#include <QString>

// Whether the Downloads window may open a downloaded file with the desktop's default program. A
// downloader may name any path, and an old yt-dlp may give a file a program's extension; opening
// such a file would run it. So only a file that lies inside the folder its download ran in (once
// links and ".." are resolved) and that opening would not run (ProgramFile) is opened; any other
// is shown in its folder instead.
class OpenableFile {
    Q_DECLARE_TR_FUNCTIONS(OpenableFile)

public:
    enum class Verdict {
        Open,
        Missing, // not there (any more), or not a file
        Outside, // not inside the download's folder
        Program, // opening it would run it
    };

    static Verdict Check(const QString& file, const QString& folder);
    // Why the file is shown in its folder rather than opened; empty for Open.
    static QString Why(Verdict verdict, const QString& file, const QString& folder);
};
