#pragma once

#include "downloadarguments.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What a batch says of its addresses: how each is downloaded, why one failed, was stopped or not
// started, what was left out, and its summary's first line.
class BatchTexts {
    Q_DECLARE_TR_FUNCTIONS(DownloadBatch)

public:
    // What the row shows of how an address is downloaded: the kind, the quality, and the options
    // given that change what lands (`leftOut`: those the downloader does not get).
    static QString Choice(const DownloadArguments::Request& request,
                          const QList<DownloadArguments::Option>& leftOut);
    // Which options the downloader was too old for (or could not do), with what to do; no line
    // when none.
    static QStringList LeftOut(const QList<DownloadArguments::Option>& options);
    // `skipped`: as recorded in the archive, said when there are some.
    static QString Done(int downloaded, int total, int skipped = 0);
    static QString AlreadyDownloaded();
    static QString Stopped();
    // A file of that name was there before: nothing downloaded, nothing counted.
    static QString AlreadyThere(const QString& file);
    static QString NotStarted();
    static QString NotWanted(int videos);
    // Why it could not start; `unusable` says why the downloader cannot, when that is known.
    static QString CouldNotStart(const QString& unusable = {});
    static QString ExitStatus(int code);
    static QString NoFileNamed();
    static QString FileMissing(const QString& file);
    static QString NoVideosListed();
    static QString NoCookieCopy(const QString& folder);
    static QString NotListed(const QString& address);
    static QString Unreadable(int entries);
    static QString TooDeep(int depth);

    // When the site pushes back: the row's note, the console's lines, and the summary's.
    static QString CacheCleared();
    // With several downloads at once: the console turns to the address started now; one that
    // failed out of its sight.
    static QString ConsoleNowShows(const QString& address);
    static QString FailedBeside(const QString& address, const QString& reason);
    static QString ClearingCache();
    static QString LimitWait();
    static QString NetworkWait();
    static QString NetworkGone(int minutes);
    static QString PreviousTrying(const QString& current, const QString& previous);
    static QString PreviousLanded(const QString& previous);
    static QString Halted(const QString& why);
    static QString CacheClears(int addresses);
    static QString LimitWaits(int waits, qint64 seconds);
    static QString NetworkWaited(qint64 seconds);
    static QString SignedIn(const QString& browser);
    static QString PreviousRan(const QString& previous, const QString& current);
    // "What Quorvane did: …", of the parts.
    static QString Did(const QStringList& parts);
    // "15 min", "30 s".
    static QString Duration(qint64 seconds);
};
