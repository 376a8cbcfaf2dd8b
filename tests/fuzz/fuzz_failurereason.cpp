// The reason of a failure read from the downloader's output: the same however the output is split
// into reads (the input's last bytes choose the split points), and what a simple model of yt-dlp's
// error lines finds. In the model an error line is a line, or the part of one after a carriage
// return, whose first characters, colour codes aside, are "ERROR:"; its message is the rest of the
// line, carriage returns as spaces, whitespace simplified; the last non-empty message counts.

#include "failurereason.h"
#include "fuzzcheck.h"

#include <QRegularExpression>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

namespace {

QString Model(const QString& output) {
    static const QRegularExpression colour(QStringLiteral("\x1b\\[[0-9;]*m"));
    QString last;
    for (const QString& line : output.split(u'\n')) {
        for (qsizetype start = 0; start <= line.size();) {
            const QString part = line.mid(start);
            if (QString(part.left(16)).remove(colour).startsWith(QLatin1String("ERROR:"))) {
                QString message = QString(part).replace(u'\r', u' ').left(2000).remove(colour);
                message = message.mid(6).simplified();
                if (!message.isEmpty())
                    last = message;
                break;
            }
            const qsizetype next = line.indexOf(u'\r', start);
            if (next < 0)
                break;
            start = next + 1;
        }
    }
    return last;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<size_t> cuts(input.ConsumeIntegralInRange<size_t>(0, 8));
    for (size_t& cut : cuts)
        cut = input.ConsumeIntegral<uint16_t>();
    const QString output = FuzzText(input.ConsumeRemainingBytesAsString());
    for (size_t& cut : cuts) {
        cut %= output.size() + 1;
        if (cut > 0 && cut < size_t(output.size()) && output.at(cut).isLowSurrogate())
            --cut; // the decoder never splits a character, so neither do the reads here
    }
    std::sort(cuts.begin(), cuts.end());

    FailureReason whole;
    whole.Feed(output);
    FailureReason reads;
    qsizetype start = 0;
    for (const size_t cut : cuts) {
        reads.Feed(QStringView(output).sliced(start, qsizetype(cut) - start));
        start = qsizetype(cut);
    }
    reads.Feed(QStringView(output).sliced(start));
    if (reads.LastError() != whole.LastError())
        FuzzFail(
            "split reads give the reason of one read",
            {{"output", output}, {"one read", whole.LastError()}, {"split", reads.LastError()}});
    if (whole.LastError() != Model(output))
        FuzzFail("the reason is what the model finds",
                 {{"output", output}, {"reason", whole.LastError()}, {"model", Model(output)}});
    return 0;
}
