// The address check agrees with an independent matcher of the same pattern. Both see the text as
// the same sequence of code points: the check as UTF-16, the matcher as UTF-32 in a std::wregex.

#include "addresscheck.h"
#include "fuzzcheck.h"

#include <regex>

namespace {

// "^(https?://)?(www.)?youtu(be|.be)?(\.com)?/.+" written out again. "[\s\S]" stands for any
// character, as "." in ECMAScript stops at line terminators; the start is anchored by matching
// with match_continuous, the end is open.
const std::wregex& Reference() {
    static const std::wregex pattern(
        LR"((https?://)?(www[\s\S])?youtu(be|[\s\S]be)?(\.com)?/[\s\S]+)");
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(std::string(reinterpret_cast<const char*>(data), size));
    const bool expected =
        std::regex_search(text.toStdWString(), Reference(), std::regex_constants::match_continuous);
    const bool valid = AddressCheck::IsValidUrl(text);
    if (valid != expected) {
        FuzzFail("the address check agrees with the reference matcher",
                 {{"text", text},
                  {"check", valid ? QStringLiteral("valid") : QStringLiteral("invalid")}});
    }
    return 0;
}
