// The downloader's arguments: whatever the address and the folder hold, the list keeps its shape.
// It has as many elements as for a plain address and folder, those two show up nowhere but in
// their own places, the address is the last element, unchanged, and the output template starts
// with the folder, unchanged.

#include "downloadarguments.h"
#include "fuzzcheck.h"

#include <QDir>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The quality labels of the main window, as "kind:label".
const char* const Labels[] = {"video:MP4-2160-p",
                              "video:MP4-1440-p",
                              "video:MP4-1080-p",
                              "video:MP4-720-p",
                              "video:MP4-360-p",
                              "audio:MP3-5-(best quality)",
                              "audio:MP3-7-(medium quality)",
                              "audio:AAC-5-(best quality)",
                              "audio:AAC-7-(medium quality)",
                              "audio:OPUS-5-(best quality)",
                              "audio:OPUS-7-(medium quality)"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString choice = QLatin1String(input.PickValueInArray(Labels));
    const QString kind = choice.section(QLatin1Char(':'), 0, 0);
    const QStringList fields = choice.section(QLatin1Char(':'), 1).split(QLatin1Char('-'));
    const QString folder = FuzzText(input.ConsumeRandomLengthString());
    const QString address = FuzzText(input.ConsumeRemainingBytesAsString());

    const QStringList plain = DownloadArguments::Build(kind, fields.value(0), fields.value(1),
                                                       QStringLiteral("F"), QStringLiteral("A"));
    const QStringList arguments =
        DownloadArguments::Build(kind, fields.value(0), fields.value(1), folder, address);
    const QString details = arguments.join(QLatin1String("\", \""));

    if (arguments.size() != plain.size())
        FuzzFail("as many elements as for a plain address", {{"arguments", details}});
    if (arguments.last() != address)
        FuzzFail("the address is the last element, unchanged",
                 {{"address", address}, {"arguments", details}});
    const qsizetype output = plain.indexOf(QStringLiteral("F/%(title)s-%(id)s.%(ext)s"));
    if (output < 1 || plain.at(output - 1) != QLatin1String("-o"))
        FuzzFail("the output template follows -o", {{"plain", plain.join(QLatin1Char(' '))}});
    if (!arguments.at(output).startsWith(folder) ||
        arguments.at(output).mid(folder.size()) !=
            QDir::separator() + DownloadArguments::OutputTemplate)
        FuzzFail("the output template is the folder, unchanged, then the file-name template",
                 {{"folder", folder}, {"arguments", details}});
    for (qsizetype i = 0; i < plain.size() - 1; ++i) {
        if (i != output && arguments.at(i) != plain.at(i))
            FuzzFail("the other elements do not depend on the address or the folder",
                     {{"plain", plain.at(i)}, {"arguments", details}});
    }
    return 0;
}
