#pragma once

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

// Fuzz input bytes as text: UTF-8, with invalid bytes as U+FFFD.
inline QString FuzzText(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A text with everything but printable ASCII written as \u{...}, for reports.
inline std::string Escaped(const QString& text) {
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

// Reports a property that does not hold, with the values that show how, and ends the run;
// libFuzzer then keeps the input that caused it.
[[noreturn]] inline void FuzzFail(const char* property,
                                  std::initializer_list<std::pair<const char*, QString>> values) {
    std::fprintf(stderr, "Property does not hold: %s\n", property);
    for (const auto& [name, value] : values)
        std::fprintf(stderr, "  %s: \"%s\"\n", name, Escaped(value).c_str());
    std::abort();
}
