#pragma once

#include <QString>
#include <QStringList>

// The downloader's arguments for one address. Each value is an element of its own, so nothing in
// an address or a folder can add, split or remove an argument.
class DownloadArguments {
public:
    static const QString OutputTemplate; // "%(title)s-%(id)s.%(ext)s"

    // kind: "video" or "audio"; format and level: fields 1 and 2 of the quality label.
    // Any other kind gives no arguments.
    static QStringList Build(const QString& kind, const QString& format, const QString& level,
                             const QString& folder, const QString& address);
    // The folder with the platform's separator and the template after it; a folder that ends in
    // a separator keeps it, so two appear.
    static QString OutputPath(const QString& folder);
    // Letters A to Z in lower case; everything else unchanged.
    static QString AsciiLower(const QString& text);
};
