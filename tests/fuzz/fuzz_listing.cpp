// A listing read from the downloader's output: the same however the output is split into reads
// (the input's first bytes choose the split points); what it hands back for the console is
// exactly the lines a simple model finds that are not the listing's (a line whose text, spaces
// around it aside, begins with one of its marks); and each video it gives is a web address, once.

#include "fuzzcheck.h"
#include "playlistlisting.h"

#include <QSet>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

namespace {

QString Model(const QString& output) {
    QString others;
    qsizetype start = 0;
    while (start < output.size()) {
        qsizetype end = output.indexOf(u'\n', start);
        end = end < 0 ? output.size() : end + 1;
        const QString line = output.mid(start, end - start);
        const QString text = line.trimmed();
        if (!text.startsWith(QLatin1String("quorvane-entry ")) &&
            !text.startsWith(QLatin1String("quorvane-playlist ")))
            others += line;
        start = end;
    }
    return others;
}

struct Read {
    QString others;
    QStringList videos; // address, then title: an id may hold any character, so no separator
    QStringList lists;
    QString title;
    int unreadable = 0;
};

Read Listed(const QString& output, const std::vector<size_t>& cuts) {
    PlaylistListing listing;
    Read read;
    qsizetype start = 0;
    for (const size_t cut : cuts) {
        read.others += listing.Feed(output.mid(start, qsizetype(cut) - start));
        start = qsizetype(cut);
    }
    read.others += listing.Feed(output.mid(start));
    read.others += listing.Finish();
    for (const PlaylistListing::Video& video : listing.Videos())
        read.videos << video.address << video.title;
    for (const PlaylistListing::List& list : listing.TakeLists())
        read.lists << list.address + u'|' + list.id;
    read.title = listing.Title();
    read.unreadable = listing.Unreadable();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<size_t> cuts(input.ConsumeIntegralInRange<size_t>(0, 8));
    for (size_t& cut : cuts)
        cut = input.ConsumeIntegral<uint16_t>();
    const QString output = FuzzText(input.ConsumeRemainingBytesAsString());
    for (size_t& cut : cuts)
        cut %= output.size() + 1;
    std::sort(cuts.begin(), cuts.end());

    const Read whole = Listed(output, {});
    const Read split = Listed(output, cuts);
    if (split.others != whole.others || split.videos != whole.videos ||
        split.lists != whole.lists || split.title != whole.title ||
        split.unreadable != whole.unreadable)
        FuzzFail("split reads list what one read lists",
                 {{"output", output},
                  {"one read", whole.videos.join(u'\n') + u'\n' + whole.lists.join(u'\n')},
                  {"split", split.videos.join(u'\n') + u'\n' + split.lists.join(u'\n')}});
    if (whole.others != Model(output))
        FuzzFail("the lines handed back are those that are not the listing's",
                 {{"output", output}, {"handed back", whole.others}, {"model", Model(output)}});
    QSet<QString> seen;
    for (qsizetype i = 0; i < whole.videos.size(); i += 2) {
        const QString& address = whole.videos.at(i);
        if (!address.startsWith(QLatin1String("http")) || seen.contains(address))
            FuzzFail("each video is a web address, once", {{"output", output}, {"video", address}});
        seen.insert(address);
    }
    return 0;
}
