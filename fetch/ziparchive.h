#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Unpacks a zip archive of a release with minizip (zlib's own zip reader), safely: an entry that
// would land outside the folder (an absolute name, "..", a drive), a symbolic link or any other
// special file is refused, and so is an archive that unpacks to more than a release can.
class ZipArchive {
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)

public:
    static constexpr qint64 MaxUnpacked = qint64(2) << 30;

    // Unpacks the archive into `folder`. With `only`, just the files of those names (wherever in
    // the archive they are) are unpacked, into `folder` itself. Returns the files written, or
    // nothing, with the reason in `error`.
    static QStringList Unpack(const QString& archive, const QString& folder, QString* error,
                              const QStringList& only = {});
};
