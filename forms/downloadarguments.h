#pragma once

#include <QString>
#include <QStringList>

// The downloader's command for one address. Each value is an argument of its own, so nothing in
// an address or a folder can add, split or remove an argument.
//
// yt-dlp expands parts of an output path: "%(field)s" and "%%", "~", "$NAME" and "${NAME}" (and
// "%NAME%" on Windows). A folder whose name holds any of these is given as the working directory
// instead, which yt-dlp takes as it is, and the output template is then relative to it; any other
// folder goes before the template, as "-o FOLDER/TEMPLATE".
class DownloadArguments {
public:
    static const QString OutputTemplate; // "%(title)s-%(id)s.%(ext)s"

    // kind: "video" or "audio"; format and level: fields 1 and 2 of the quality label.
    // Any other kind gives no arguments.
    static QStringList Build(const QString& kind, const QString& format, const QString& level,
                             const QString& folder, const QString& address);
    // The working directory to run the downloader in for the folder: empty when the folder goes
    // into the output path.
    static QString WorkingDirectory(const QString& folder);
    // The output path for the folder: the folder with the platform's separator and the template
    // after it (a folder that ends in a separator keeps it, so two appear), or the template alone
    // when the folder is the working directory.
    static QString OutputPath(const QString& folder);
    // Letters A to Z in lower case; everything else unchanged.
    static QString AsciiLower(const QString& text);
};
