// What another start hands over is read within its bounds, whatever the bytes: never more lines
// than taken, no line with a line end, a zero byte or spaces around it; within the bounds, the
// lines an independent split of the bytes gives; and a message of those lines reads back the
// same.

#include "fuzzcheck.h"
#include "handedaddresses.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const HandedAddresses read = HandedAddresses::Read(QByteArray::fromStdString(bytes));
    QStringList expected;
    std::string part;
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\0') {
            const QString line = QString::fromUtf8(part.data(), qsizetype(part.size())).trimmed();
            if (!line.isEmpty())
                expected << line;
            part.clear();
        } else {
            part += bytes[i];
        }
    }
    const QString all = read.lines.join(QLatin1Char('|'));
    if (read.lines.size() > HandedAddresses::MaxLines)
        FuzzFail("no more lines than taken", {{"lines", QString::number(read.lines.size())}});
    for (const QString& line : read.lines) {
        if (line.isEmpty() || line != line.trimmed() || line.contains(QLatin1Char('\n')) ||
            line.contains(QChar(0)))
            FuzzFail("each line whole and alone", {{"line", line}});
    }
    const bool within = qsizetype(bytes.size()) <= HandedAddresses::MaxBytes &&
                        expected.size() <= HandedAddresses::MaxLines;
    if (within && (read.cut || read.lines != expected))
        FuzzFail("within the bounds, every line",
                 {{"read", all}, {"expected", expected.join(QLatin1Char('|'))}});
    if (!within && !read.cut)
        FuzzFail("past the bounds, said to be cut", {{"read", all}});
    // Bytes that were not UTF-8 come back as U+FFFD, longer: only a message within the bound.
    const QByteArray again = HandedAddresses::Message(read.lines);
    if (again.size() <= HandedAddresses::MaxBytes &&
        HandedAddresses::Read(again).lines != read.lines)
        FuzzFail("a message of the lines reads back the same", {{"read", all}});
    return 0;
}
