#pragma once

#include "failurereason.h"

#include <QCoreApplication>
#include <QString>

// Whether the folder downloads go to can take more files, looked at by Quorvane itself after the
// downloader said it could not write: the message may come from elsewhere (a cookie database, a
// temporary folder), which must never be taken for a full or closed folder.
class TargetFolder {
    Q_DECLARE_TR_FUNCTIONS(DownloadBatch)

public:
    // Less free space than this counts as a full disk.
    static constexpr qint64 LowSpace = 64LL * 1024 * 1024;

    // Why the folder takes no more files, for what the downloader said; empty when it does.
    static QString Refuses(const QString& folder, FailureReason::Cause cause);
    // The bytes free on the disk of the folder (of its nearest parent that is there); -1 when
    // not known.
    static qint64 FreeBytes(const QString& folder);
};
