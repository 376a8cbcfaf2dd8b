// The downloader's arguments: whatever the address and the folder hold, the list keeps its shape.
// It has as many elements as for a plain address and folder of the same kind (a checked video
// address or another site's), those two show up nowhere but in their own places, the address is the
// last element, unchanged, and the output template starts with the folder, unchanged, unless the
// folder holds what yt-dlp would expand: then the folder is the working directory, unchanged, and
// the template stands alone.

#include "addresscheck.h"
#include "downloadarguments.h"
#include "fuzzcheck.h"
#include "qualitycatalogue.h"

#include <QDir>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QList<QualityOption>& options = QualityCatalogue::All();
    const QualityOption& option =
        options.at(input.ConsumeIntegralInRange<qsizetype>(0, options.size() - 1));
    const QString folder = FuzzText(input.ConsumeRandomLengthString());
    const QString address = FuzzText(input.ConsumeRemainingBytesAsString());

    // Another site's address gets a wider format choice than a checked one, so the plain list is
    // built for an address of the same kind.
    const QString plainAddress = AddressCheck::IsValidUrl(address)
                                     ? QStringLiteral("https://youtu.be/dQw4w9WgXcQ")
                                     : QStringLiteral("A");
    const QStringList plain = DownloadArguments::Build(
        {option.kind, option.format, option.level, QStringLiteral("F"), plainAddress});
    const QStringList arguments =
        DownloadArguments::Build({option.kind, option.format, option.level, folder, address});
    const QString details = arguments.join(QLatin1String("\", \""));

    if (arguments.size() != plain.size())
        FuzzFail("as many elements as for a plain address", {{"arguments", details}});
    if (arguments.last() != address)
        FuzzFail("the address is the last element, unchanged",
                 {{"address", address}, {"arguments", details}});
    const qsizetype output = plain.indexOf(QStringLiteral("F/%(title)s-%(id)s.%(ext)s"));
    if (output < 1 || plain.at(output - 1) != QLatin1String("-o"))
        FuzzFail("the output template follows -o", {{"plain", plain.join(QLatin1Char(' '))}});
    // A folder that yt-dlp would expand is its working directory, taken as it is; any other goes
    // before the template.
    const bool expandable = folder.contains(u'%') || folder.contains(u'$') || folder.contains(u'~');
    const QString workingDirectory = DownloadArguments::WorkingDirectory(folder);
    if (expandable &&
        (workingDirectory != folder || arguments.at(output) != DownloadArguments::OutputTemplate))
        FuzzFail(
            "a folder with %, $ or ~ is the working directory, unchanged, and the output "
            "template stands alone",
            {{"folder", folder}, {"working directory", workingDirectory}, {"arguments", details}});
    if (!expandable && (!workingDirectory.isEmpty() || !arguments.at(output).startsWith(folder) ||
                        arguments.at(output).mid(folder.size()) !=
                            QDir::separator() + DownloadArguments::OutputTemplate))
        FuzzFail("the output template is the folder, unchanged, then the file-name template",
                 {{"folder", folder}, {"arguments", details}});
    for (qsizetype i = 0; i < plain.size() - 1; ++i) {
        if (i != output && arguments.at(i) != plain.at(i))
            FuzzFail("the other elements do not depend on the address or the folder",
                     {{"plain", plain.at(i)}, {"arguments", details}});
    }
    return 0;
}
