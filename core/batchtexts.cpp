/*
 * Words what a batch shows, from the values handed in and with nothing kept between calls. Choice
 * and LeftOut put their text together from a request or from options left out; the rest are single
 * phrases and sentences. Phrases with a small first letter and no full stop can stand after an
 * address, as in BatchPlan::Summary, or inside a longer sentence, as in Did; whole sentences stand
 * alone.
 */
#include "batchtexts.h"

#include "qualitycatalogue.h"
#include "subtitlechoice.h"

// Collects the parts that apply, in a fixed order, and joins them with commas. An option in
// `leftOut` is passed over even when the request asks for it, so the text tells what is really
// done.
QString BatchTexts::Choice(const DownloadArguments::Request& request,
                           const QList<DownloadArguments::Option>& leftOut) {
    const auto given = [&](DownloadArguments::Option option) { return !leftOut.contains(option); };
    const VideoChoice& video = request.video;
    // Narrower than the word shown: a video set to audioOnly in a batch of another kind reads
    // "Audio" too, but `audio` stays false, so its subtitles are still named and a chosen format
    // replaces the batch's quality.
    const bool audio = request.kind == QLatin1String("audio") && !video.OwnVideo();
    QStringList parts{audio || video.audioOnly ? tr("Audio") : tr("Video")};
    // The batch's quality, unless the format chosen takes its place; sound is still converted.
    const qsizetype option =
        QualityCatalogue::Find(request.kind, request.format + QLatin1Char('-') + request.level);
    if (option >= 0 && (audio || !video.HasFormat()))
        parts << QualityCatalogue::All().at(option).Label();
    if (video.HasFormat()) {
        // Both texts go into one arg() call, which fills the places in a single pass: a percent
        // sign and digit within the first is not taken for a place of the second.
        parts << (video.formatText.isEmpty()
                      ? tr("format %1").arg(video.format)
                      : tr("format %1 (%2)").arg(video.format, video.formatText));
        if (video.Joined()) {
            if (!video.audioLanguage.isEmpty())
                parts << tr("sound in %1").arg(video.audioLanguage);
            if (!video.container.isEmpty())
                parts << tr("merged into %1").arg(video.container);
        }
    }
    if (video.HasClip() && given(DownloadArguments::Option::Clip))
        parts << (video.exactCut ? tr("clip %1–%2, exact cut") : tr("clip %1–%2"))
                     .arg(VideoChoice::Time(video.from), VideoChoice::Time(video.to));
    if (!audio && !request.subtitles.isEmpty() && given(DownloadArguments::Option::Subtitles)) {
        const QString language = SubtitleChoice::Shown(request.subtitles);
        const bool automatic =
            request.automaticSubtitles && given(DownloadArguments::Option::AutomaticSubtitles);
        // Every language comes first: automatic subtitles are then not mentioned, even when asked
        // for.
        if (language.isEmpty())
            parts << tr("subtitles in every language");
        else if (automatic)
            parts << tr("subtitles %1, automatic ones too").arg(language);
        else
            parts << tr("subtitles %1").arg(language);
    }
    // OpusCover changes only the wording here. Leaving out Tags drops the whole part, whatever
    // OpusCover says.
    if (request.tags && given(DownloadArguments::Option::Tags))
        parts << (given(DownloadArguments::Option::OpusCover) ? tr("title and cover")
                                                              : tr("title, no cover"));
    // Asks has to be tested first, as any value other than Mark is worded as cutting out.
    if (DownloadArguments::Asks(request, DownloadArguments::Option::SponsorBlock) &&
        given(DownloadArguments::Option::SponsorBlock))
        parts << (request.sponsorBlock == DownloadArguments::SponsorBlock::Mark
                      ? tr("sponsors as chapters")
                      : tr("sponsors cut out"));
    if (!request.outputTemplate.isEmpty())
        parts << tr("named %1").arg(request.outputTemplate);
    return parts.join(QStringLiteral(", "));
}

// Names of options share one line with one remedy, while the missing Opus cover has a remedy of
// its own and so a line of its own. For Tags and OpusCover the result is two lines, the "Left out"
// one first in whatever order the options came, as it is prepended. No options give an empty list.
QStringList BatchTexts::LeftOut(const QList<DownloadArguments::Option>& options) {
    QStringList lines;
    QStringList names;
    for (DownloadArguments::Option option : options) {
        switch (option) {
        case DownloadArguments::Option::Subtitles:
            names << tr("Options > Subtitles");
            break;
        case DownloadArguments::Option::AutomaticSubtitles:
            names << tr("Subtitles > Also automatic ones");
            break;
        case DownloadArguments::Option::Tags:
            names << tr("Options > Title, artist and cover in the file");
            break;
        case DownloadArguments::Option::SponsorBlock:
            names << tr("Options > SponsorBlock");
            break;
        case DownloadArguments::Option::Clip:
            names << tr("Clip (the whole video was downloaded)");
            break;
        case DownloadArguments::Option::OpusCover:
            lines << tr("Opus files got their title and artist but no cover: the downloader's "
                        "Python lacks mutagen. Install python3-mutagen.");
            break;
        }
    }
    if (!names.isEmpty())
        lines.prepend(tr("Left out, as this yt-dlp is too old for it: %1. About > Update "
                         "downloader brings a current one.")
                          .arg(names.join(QStringLiteral("; "))));
    return lines;
}

// Skipped addresses are told apart from downloaded ones but stay within the total: 3, 5 and 2 give
// "Done: 3 of 5 downloaded, 2 downloaded before and skipped".
QString BatchTexts::Done(int downloaded, int total, int skipped) {
    if (skipped > 0)
        return tr("Done: %1 of %2 downloaded, %3 downloaded before and skipped")
            .arg(downloaded)
            .arg(total)
            .arg(skipped);
    return tr("Done: %1 of %2 downloaded").arg(downloaded).arg(total);
}

QString BatchTexts::AlreadyDownloaded() {
    return tr("downloaded before, skipped (Options > Skip videos already downloaded)");
}

QString BatchTexts::AlreadyThere(const QString& file) {
    return tr("already there, not downloaded again: %1").arg(file);
}

QString BatchTexts::Stopped() {
    return tr("stopped");
}

QString BatchTexts::NotStarted() {
    return tr("not started");
}

QString BatchTexts::NotWanted(int videos) {
    // %Ln is filled from tr's third argument, which also picks the plural form in a translation,
    // so no arg() follows.
    return tr("not started: its %Ln videos were not wanted", nullptr, videos);
}

QString BatchTexts::CouldNotStart(const QString& unusable) {
    // Without a name there is nothing to put after the colon, so the shorter phrase is used.
    if (unusable.isEmpty())
        return tr("could not start");
    return tr("could not start: %1").arg(unusable);
}

QString BatchTexts::ExitStatus(int code) {
    return tr("exit status %1").arg(code);
}

QString BatchTexts::NoFileNamed() {
    return tr("the downloader ended without an error, but named no file it made");
}

QString BatchTexts::FileMissing(const QString& file) {
    return tr("the downloader ended without an error, but %1 is not there").arg(file);
}

QString BatchTexts::NoVideosListed() {
    return tr("the downloader listed no videos");
}

QString BatchTexts::NoCookieCopy(const QString& folder) {
    return tr("a private copy of the cookies file could not be made in %1").arg(folder);
}

QString BatchTexts::NotListed(const QString& address) {
    return tr("%1 could not be listed; its videos are left out.").arg(address);
}

QString BatchTexts::Unreadable(int entries) {
    return tr("%1 of the listing's entries could not be read.").arg(entries);
}

QString BatchTexts::TooDeep(int depth) {
    return tr("Playlists nested more than %1 deep are left out.").arg(depth);
}

QString BatchTexts::CacheCleared() {
    return tr("tried again after clearing the downloader's cache");
}

QString BatchTexts::ConsoleNowShows(const QString& address) {
    return tr("\u2014 Now showing %1; the other downloads go on (Downloads > Show downloads has "
              "each one's whole log) \u2014")
        .arg(address);
}

QString BatchTexts::FailedBeside(const QString& address, const QString& reason) {
    // An address may hold percent escapes. With two arg() calls in a row, one containing "%1F"
    // would have the reason put into the address; the single call fills both places at once.
    return tr("Failed: %1: %2").arg(address, reason);
}

QString BatchTexts::ClearingCache() {
    return tr("The site refused the video's data (HTTP Error 403): trying once more with the "
              "downloader's cache cleared.");
}

QString BatchTexts::LimitWait() {
    return tr("The site limits how many videos it gives in a while.");
}

QString BatchTexts::NetworkWait() {
    return tr("The network is gone.");
}

QString BatchTexts::NetworkGone(int minutes) {
    return tr("the network did not come back within %1 minutes").arg(minutes);
}

// The current version comes first here but second in PreviousRan. Both are plain strings, so the
// compiler does not notice a swap.
QString BatchTexts::PreviousTrying(const QString& current, const QString& previous) {
    return tr("yt-dlp %1 could not read the site: trying once more with the previous yt-dlp %2.")
        .arg(current, previous);
}

QString BatchTexts::PreviousLanded(const QString& previous) {
    return tr("The previous yt-dlp %1 downloaded it: it runs the rest of the batch.").arg(previous);
}

// `why` lands before a full stop in mid-sentence, so it should be a phrase without one, like
// NetworkGone's.
QString BatchTexts::Halted(const QString& why) {
    return tr("The batch stopped: %1. Download failed again takes the addresses not downloaded.")
        .arg(why);
}

QString BatchTexts::CacheClears(int addresses) {
    return tr("%1 tried again after clearing the downloader's cache").arg(addresses);
}

QString BatchTexts::LimitWaits(int waits, qint64 seconds) {
    // A single wait is worded "once"; other counts, zero included, take the second form. 3 waits
    // and 150 seconds give "waited 3 min for the site's limit, 3 times".
    if (waits == 1)
        return tr("waited %1 once for the site's limit").arg(Duration(seconds));
    return tr("waited %1 for the site's limit, %2 times").arg(Duration(seconds)).arg(waits);
}

QString BatchTexts::NetworkWaited(qint64 seconds) {
    return tr("waited %1 for the network").arg(Duration(seconds));
}

QString BatchTexts::SignedIn(const QString& browser) {
    return tr("took the cookies from %1 when the site asked to sign in").arg(browser);
}

QString BatchTexts::PreviousRan(const QString& previous, const QString& current) {
    return tr("ran the previous yt-dlp %1 where %2 could not read the site").arg(previous, current);
}

// The parts follow a colon and are joined by commas, so each has to be a phrase without a full
// stop, such as those from CacheClears to PreviousRan. An empty list would still give the
// sentence, with nothing after the colon.
QString BatchTexts::Did(const QStringList& parts) {
    return tr("What Quorvane did: %1.").arg(parts.join(QStringLiteral(", ")));
}

QString BatchTexts::Duration(qint64 seconds) {
    // Rounds to the nearest minute, but only from 60 seconds on: 59 stays "59 s", 89 gives "1 min"
    // and 90 gives "2 min". There is no larger unit, so two hours read "120 min".
    if (seconds >= 60)
        return tr("%1 min").arg((seconds + 30) / 60);
    return tr("%1 s").arg(seconds);
}
