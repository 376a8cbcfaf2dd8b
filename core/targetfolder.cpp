#include "targetfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// The folder, or its nearest parent that is there (the downloader makes the folder it writes to).
QString Existing(const QString& folder) {
    QDir dir(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    while (!dir.exists() && dir.cdUp()) {
    }
    return dir.path();
}

} // namespace

qint64 TargetFolder::FreeBytes(const QString& folder) {
    const QStorageInfo storage(Existing(folder));
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

QString TargetFolder::Refuses(const QString& folder, FailureReason::Cause cause) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (cause == FailureReason::Cause::NotWritable) {
        const QFileInfo existing(Existing(folder));
        if (!existing.isWritable())
            return tr("%1 cannot be written to").arg(shown);
        return {};
    }
    if (cause == FailureReason::Cause::NoSpace) {
        const qint64 free = FreeBytes(folder);
        if (free >= 0 && free < LowSpace)
            return tr("the disk of %1 is full: %2 free")
                .arg(shown, QLocale().formattedDataSize(free));
    }
    return {};
}
