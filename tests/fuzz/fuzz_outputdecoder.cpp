// The output decoder gives the same text however the bytes are split into reads: the input's
// last bytes choose the split points. The text agrees with Qt's own one-shot decoding of the
// bytes without their zero bytes, once a line break ends the stream.

#include "fuzzcheck.h"
#include "outputdecoder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<size_t> cuts(input.ConsumeIntegralInRange<size_t>(0, 8));
    for (size_t& cut : cuts)
        cut = input.ConsumeIntegral<uint16_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    for (size_t& cut : cuts)
        cut %= bytes.size() + 1;
    std::sort(cuts.begin(), cuts.end());

    OutputDecoder whole;
    const QString expected =
        whole.Decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) + whole.Finish();

    OutputDecoder reads;
    QString text;
    size_t start = 0;
    for (const size_t cut : cuts) {
        text += reads.Decode(QByteArrayView(bytes.data() + start, qsizetype(cut - start)));
        start = cut;
    }
    text += reads.Decode(QByteArrayView(bytes.data() + start, qsizetype(bytes.size() - start)));
    text += reads.Finish();
    if (text != expected)
        FuzzFail("split reads give the text of one read",
                 {{"bytes", QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))},
                  {"one read", expected},
                  {"split reads", text}});

    if (expected.contains(QChar(0)))
        FuzzFail("zero bytes are dropped", {{"text", expected}});

    std::string kept = bytes;
    kept.erase(std::remove(kept.begin(), kept.end(), '\0'), kept.end());
    OutputDecoder ended;
    const QString withBreak = ended.Decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) +
                              ended.Decode("\n") + ended.Finish();
    if (withBreak != FuzzText(kept + "\n"))
        FuzzFail("the text agrees with a one-shot decoding",
                 {{"decoder", withBreak}, {"one-shot", FuzzText(kept + "\n")}});
    return 0;
}
