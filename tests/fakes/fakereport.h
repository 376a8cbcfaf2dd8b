#pragma once

// What the tests' and the benchmark's fake downloaders do at a successful end, as yt-dlp does: they
// write the file their -o argument names, and append to the file of each --print-to-file the line
// its template asks for (the title, the file's path), so that Quorvane counts the download as one.
// The file goes into the folder of -o when that folder exists, else into QV_FAKE_SPARE (a folder
// of the test's own), so that a test of made-up folders leaves nothing behind them.
// QV_FAKE_EXTENSION, when set, is the file's extension. Paths are UTF-8 (fakesystem.h).

#include "fakesystem.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace FakeReport {

inline std::string Json(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

inline void Replace(std::string& text, const std::string& field, const std::string& value) {
    for (size_t at; (at = text.find(field)) != std::string::npos;)
        text.replace(at, field.size(), value);
}

// `arguments`: the program's own, without its name. `missing`: names the file without writing it,
// as a downloader that lost it would; `files`: how many it makes, as for a playlist.
inline void Write(const std::vector<std::string>& arguments, bool missing = false, int files = 1) {
    std::string output;
    std::string extension = "mp4";
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-o")
            output = arguments[i + 1];
        else if (arguments[i] == "--audio-format")
            extension = arguments[i + 1];
    }
    if (output.empty() || arguments.empty())
        return;
    // A downloader that names its file as it likes (an old yt-dlp may give a program's extension).
    if (const std::optional<std::string> named = FakeSystem::Variable("QV_FAKE_EXTENSION"))
        extension = *named;
    std::string id = arguments.back().substr(arguments.back().find_last_of('/') + 1);
    for (char& c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    }
    id = id.substr(0, 40);
    namespace fs = std::filesystem;
    fs::path folder = FakeSystem::Path(output).parent_path();
    std::error_code error;
    if (folder.empty())
        folder = fs::current_path(error);
    if (!fs::is_directory(folder, error)) {
        const std::optional<std::string> spare = FakeSystem::Variable("QV_FAKE_SPARE");
        folder = (spare ? FakeSystem::Path(*spare) : fs::temp_directory_path(error)) / "fake-spare";
        fs::create_directories(folder, error);
    }
    for (int number = 1; number <= files; ++number) {
        std::string name = "Fake video-";
        name.append(id);
        if (number > 1)
            name.append("-").append(std::to_string(number));
        const std::string file = FakeSystem::Utf8(
            fs::absolute(folder / FakeSystem::Path(name + "." + extension), error));
        if (!missing) {
            if (FILE* made = FakeSystem::Open(file, "wb")) {
                std::fputs("fake media\n", made);
                std::fclose(made);
            }
        }
        for (size_t i = 0; i + 2 < arguments.size(); ++i) {
            if (arguments[i] != "--print-to-file")
                continue;
            std::string line = arguments[i + 1];
            const size_t colon = line.find(':');
            if (colon != std::string::npos &&
                line.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == colon)
                line = line.substr(colon + 1); // the stage it is printed at
            Replace(line, "%(title)j", Json("Fake video " + id));
            Replace(line, "%(filepath)j", Json(file));
            if (FILE* report = FakeSystem::Open(arguments[i + 2], "ab")) {
                std::fputs((line + "\n").c_str(), report);
                std::fclose(report);
            }
        }
    }
}

inline void Write(int argc, char** argv, bool missing = false, int files = 1) {
    Write(FakeSystem::Arguments(argc, argv), missing, files);
}

} // namespace FakeReport
