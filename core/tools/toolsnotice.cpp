#include "toolsnotice.h"

#include "releasesource.h"
#include "toolassets.h"

namespace {

QString Names(const QList<Tool>& tools) {
    QStringList names;
    for (const Tool tool : tools)
        names << ReleaseSource::For(tool).name;
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return ToolsNotice::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

int ToolsNotice::Megabytes(Tool tool) {
    switch (tool) {
    case Tool::YtDlp:
        return ToolAssets::YtDlpMegabytes();
    case Tool::Deno:
        return 42;
    case Tool::Ffmpeg:
        return ToolAssets::FfmpegMegabytes();
    }
    return 0;
}

ToolsNotice::Offer ToolsNotice::For(const DownloaderCheck& check, const DownloaderSetup& setup,
                                    const JsRuntimes::Found& found, QDate today) {
    QString why;
    switch (check.Result()) {
    case DownloaderCheck::Outcome::Unknown:
        return {};
    case DownloaderCheck::Outcome::Answered: {
        const qint64 age = check.AgeDays(today);
        if (age > DownloaderCheck::MaxAgeDays)
            why = tr("The downloader is %n days old.", nullptr, static_cast<int>(age));
        break;
    }
    case DownloaderCheck::Outcome::Missing:
        why = tr("There is no downloader.");
        break;
    case DownloaderCheck::Outcome::CannotRun:
        why = tr("The downloader cannot be run.");
        break;
    case DownloaderCheck::Outcome::NoAnswer:
        why = tr("The downloader does not answer.");
        break;
    }
    Offer offer;
    if (!why.isEmpty()) {
        offer.tools = setup.ToolsToUpdate(found);
    } else if (!found.deno && !found.node && !setup.Tools().Current(Tool::Deno)) {
        // The downloader in use is current: only the runtime is got, and it stays in use.
        why = tr("YouTube needs a JavaScript runtime, and there is none.");
        offer.tools = {Tool::Deno};
    } else {
        return {};
    }
    int megabytes = 0;
    for (const Tool tool : offer.tools)
        megabytes += Megabytes(tool);
    const QString names = Names(offer.tools);
    offer.button = tr("&Get %1").arg(names);
    offer.text =
        offer.tools.contains(Tool::YtDlp)
            ? tr("%1 %2, about %3 MB from their release pages; yt-dlp's signature checked, "
                 "and kept current.")
                  .arg(why, names)
                  .arg(megabytes)
            : tr("%1 %2, about %3 MB from its release page; its checksum checked.")
                  .arg(why, names)
                  .arg(megabytes);
    return offer;
}
