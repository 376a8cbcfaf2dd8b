// A stand-in for the downloader and for any program the runner starts. It follows a list of
// steps, taken from the environment variable QV_FAKE_SCRIPT (one step a line) when set, else from
// its own arguments. When QV_FAKE_RECORD names a file, it first appends its arguments to it as
// one JSON array per line.
//
// Asked `--version` alone, it answers as QV_FAKE_VERSION says, and does nothing else: a version
// such as 2023.03.04 (today's date when unset), "silent" (never answers, ignores SIGTERM, and
// writes its process id to QV_FAKE_PIDFILE when that is set), or "broken" (says so on standard
// error and exits with 1); QV_FAKE_VERSION_WARNING, when set, goes to standard error first, as a
// Python warning would; "@NAME": the version is the first line of the file NAME in the first
// folder of PATH, as a launcher runs the first program found there ("broken" without one). It
// also answers `--ignore-config --version`. It is a Windows program too (fakesystem.h).
//
// Steps:  out:TEXT  err:TEXT  (C escapes: \n \r \t \\ \0 \xHH)   sleep:MS   exit:N
//         bulk:BYTES (numbered lines)   repeat:N:TEXT   args (prints each argument)
//         ignoreterm   grandchild:PIDFILE (a child that ignores SIGTERM)   child:PIDFILE (one that
//         does not)   pidfile:PATH   forever   closeout
//         kill:N (ends by the signal N; on Windows with the status N, decimal or 0x hexadecimal)
//         argexit (exits with N when the last argument holds "exit=N")   cwd (prints CWD=<dir>)
//         writeout (creates a file in the folder of the -o argument, as the downloader would; when
//         it cannot, prints an ERROR line on standard error and exits with 1)
//         waitfile:PATH (waits until the file exists; exits with 3 after 20 s without it)
//         onceerr:FILE|TEXT (when FILE is not there yet: makes it, writes TEXT to standard error
//         and exits with 1; when it is, goes on with the next step)
//         noreport (exits without writing a file or naming one)   reportmissing (names a file
//         that is not there)   twofiles (makes and names two, as for a playlist)
//         entries:N[:K] (when run with --flat-playlist: lists a playlist "Fake playlist" of N
//         videos https://youtu.be/fakeI, titled "Fake video I", through its --print templates
//         as yt-dlp fills them, and ends with 0; the address of the K-th ends in "?exit=3"; an
//         address that ends in /playlists lists N playlists ...?list=PLfakeI instead, whose own
//         videos are fakeI-J, and one that ends in /channels N channels @fakeI/playlists)
// At a successful end it writes its file and reports it where it is asked to (fakereport.h).

#include "fakereport.h"
#include "fakesystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '0':
            out += '\0';
            break;
        case 'x':
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Record(const std::string& path, const Arguments& arguments) {
    std::string line = "[";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += ',';
        line += FakeReport::Json(arguments[i]);
    }
    line += "]\n";
    if (FILE* file = FakeSystem::Open(path, "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

// Prints a playlist's entries through the --print templates (and "playlist:" ones once after
// them), filling %(url)j, %(id)j and %(title)j as yt-dlp does; false when not asked to list.
bool List(const Arguments& arguments, long count, long failing) {
    if (std::find(arguments.begin(), arguments.end(), "--flat-playlist") == arguments.end())
        return false;
    const auto fill = [](std::string text, const std::string& url, const std::string& id,
                         const std::string& title, const std::string& extractor) {
        FakeReport::Replace(text, "%(url)j", FakeReport::Json(url));
        FakeReport::Replace(text, "%(id)j", FakeReport::Json(id));
        FakeReport::Replace(text, "%(title)j", FakeReport::Json(title));
        FakeReport::Replace(text, "%(ie_key)j", FakeReport::Json(extractor));
        FakeReport::Replace(text, "%(_type)j", FakeReport::Json("url"));
        return text + "\n";
    };
    // A channel's tab of playlists or of channels lists those; a playlist listed from one has
    // videos of its own.
    const std::string& address = arguments.back();
    const auto endsWith = [&](const std::string& end) {
        return address.size() >= end.size() &&
               address.compare(address.size() - end.size(), end.size(), end) == 0;
    };
    const size_t list = address.find("list=PLfake");
    const std::string listed = list == std::string::npos ? "" : address.substr(list + 11);
    const std::string prefix = listed.empty() ? "" : listed + "-";
    const std::string playlist = "playlist:";
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != "--print" || arguments[i + 1].rfind(playlist, 0) == 0)
            continue;
        for (long entry = 1; entry <= count; ++entry) {
            const std::string number = std::to_string(entry);
            std::string line;
            if (endsWith("/playlists"))
                line =
                    fill(arguments[i + 1], "https://www.youtube.com/playlist?list=PLfake" + number,
                         "PLfake" + number, "Fake playlist " + number, "YoutubeTab");
            else if (endsWith("/channels"))
                line =
                    fill(arguments[i + 1], "https://www.youtube.com/@fake" + number + "/playlists",
                         "UCfake" + number, "Fake channel " + number, "YoutubeTab");
            else
                line = fill(arguments[i + 1],
                            "https://youtu.be/fake" + prefix + number +
                                (entry == failing ? "?exit=3" : ""),
                            "fake" + prefix + number, "Fake video " + prefix + number, "Youtube");
            FakeSystem::Write(1, line);
        }
    }
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--print" && arguments[i + 1].rfind(playlist, 0) == 0)
            FakeSystem::Write(1, fill(arguments[i + 1].substr(playlist.size()), "", "PLfake",
                                      "Fake playlist", ""));
    }
    return true;
}

void WritePid(const std::string& path) {
    if (FILE* file = FakeSystem::Open(path, "w")) {
        std::fprintf(file, "%ld\n", FakeSystem::ProcessId());
        std::fclose(file);
    }
}

// The folder part of the output template that follows "-o", or "" without one.
std::string OutputFolder(const Arguments& arguments) {
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-o") {
            const std::filesystem::path folder = FakeSystem::Path(arguments[i + 1]).parent_path();
            return folder.empty() ? "." : FakeSystem::Utf8(folder);
        }
    }
    return "";
}

int Run(const std::vector<std::string>& steps, const Arguments& arguments) {
    using FakeSystem::Write;
    for (const std::string& step : steps) {
        const size_t colon = step.find(':');
        const std::string name = step.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (name == "out") {
            Write(1, Unescape(value));
        } else if (name == "err") {
            Write(2, Unescape(value));
        } else if (name == "onceerr") {
            // The first run only (the file does not exist yet): the error, and an end with 1.
            const size_t second = value.find('|');
            const std::string marker = value.substr(0, second);
            if (!FakeSystem::Exists(marker)) {
                if (FILE* made = FakeSystem::Open(marker, "w"))
                    std::fclose(made);
                Write(2, Unescape(value.substr(second + 1)));
                return 1;
            }
        } else if (name == "sleep") {
            FakeSystem::SleepMs(std::atol(value.c_str()));
        } else if (name == "exit") {
            return std::atoi(value.c_str());
        } else if (name == "bulk") {
            const long total = std::atol(value.c_str());
            std::string block;
            long written = 0;
            for (long line = 0; written < total; ++line) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "line %09ld\n", line);
                block += buffer;
                written += static_cast<long>(std::strlen(buffer));
                if (block.size() >= 65536) {
                    Write(1, block);
                    block.clear();
                }
            }
            Write(1, block);
        } else if (name == "repeat") {
            const size_t second = value.find(':');
            const long count = std::atol(value.substr(0, second).c_str());
            const std::string text = Unescape(value.substr(second + 1));
            for (long i = 0; i < count; ++i)
                Write(1, text);
        } else if (name == "cwd") {
            Write(1, "CWD=" + FakeSystem::CurrentDirectory() + "\n");
        } else if (name == "args") {
            for (const std::string& argument : arguments)
                Write(1, "ARG=" + argument + "\n");
        } else if (name == "ignoreterm") {
            FakeSystem::IgnoreTerminate();
        } else if (name == "grandchild" || name == "child") {
            FakeSystem::StartChild(value, name == "grandchild");
        } else if (name == "pidfile") {
            WritePid(value);
        } else if (name == "forever") {
            FakeSystem::SleepForever();
        } else if (name == "kill") {
            FakeSystem::EndAbnormally(std::strtoul(value.c_str(), nullptr, 0));
        } else if (name == "argexit") {
            const size_t found =
                arguments.empty() ? std::string::npos : arguments.back().find("exit=");
            if (found != std::string::npos)
                return std::atoi(arguments.back().c_str() + found + 5);
        } else if (name == "writeout") {
            const std::string path = FakeSystem::Utf8(FakeSystem::Path(OutputFolder(arguments)) /
                                                      "fakeproc-output.part");
            FILE* file = FakeSystem::Open(path, "w");
            if (!file) {
                Write(2, "ERROR: unable to open for writing: " + path + ": " +
                             std::strerror(errno) + "\n");
                return 1;
            }
            std::fclose(file);
        } else if (name == "waitfile") {
            int waited = 0;
            while (!FakeSystem::Exists(value)) {
                if (++waited > 20000)
                    return 3;
                FakeSystem::SleepMs(1);
            }
        } else if (name == "entries") {
            const size_t second = value.find(':');
            if (List(arguments, std::atol(value.c_str()),
                     second == std::string::npos ? 0 : std::atol(value.c_str() + second + 1)))
                return 0;
        } else if (name == "closeout") {
            FakeSystem::CloseOutput();
        }
    }
    return 0;
}

int Version() {
    if (const std::optional<std::string> warning = FakeSystem::Variable("QV_FAKE_VERSION_WARNING"))
        FakeSystem::Write(2, *warning + "\n");
    std::optional<std::string> answer = FakeSystem::Variable("QV_FAKE_VERSION");
    if (answer && answer->starts_with('@')) {
        const std::string path = FakeSystem::Variable("PATH").value_or("");
        const std::string first = path.substr(0, path.find(FakeSystem::PathSeparator));
        const std::string name = answer->substr(1);
        answer = "broken";
        if (FILE* file = FakeSystem::Open(
                FakeSystem::Utf8(FakeSystem::Path(first) / FakeSystem::Path(name)), "rb")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, file))
                answer = std::string(line, std::strcspn(line, "\r\n"));
            std::fclose(file);
        }
    }
    if (answer == "silent") {
        FakeSystem::IgnoreTerminate();
        if (const std::optional<std::string> pidfile = FakeSystem::Variable("QV_FAKE_PIDFILE"))
            WritePid(*pidfile);
        FakeSystem::SleepForever();
    }
    if (answer == "broken") {
        FakeSystem::Write(2, "broken: cannot run\n");
        return 1;
    }
    if (answer) {
        FakeSystem::Write(1, *answer + "\n");
        return 0;
    }
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%Y.%m.%d", std::localtime(&now));
    FakeSystem::Write(1, std::string(today) + "\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = FakeSystem::Arguments(argc, argv);
    if (arguments == Arguments{"--version"} ||
        arguments == Arguments{"--ignore-config", "--version"})
        return Version();
    if (const std::optional<std::string> record = FakeSystem::Variable("QV_FAKE_RECORD"))
        Record(*record, arguments);
    std::vector<std::string> steps;
    if (const std::optional<std::string> script = FakeSystem::Variable("QV_FAKE_SCRIPT")) {
        const std::string& text = *script;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            steps.push_back(text.substr(start, end - start));
        steps.push_back(text.substr(start));
    } else {
        steps = arguments;
    }
    const int status = Run(steps, arguments);
    const auto has = [&](const char* step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    if (status == 0 && !has("noreport"))
        FakeReport::Write(arguments, has("reportmissing"), has("twofiles") ? 2 : 1);
    return status;
}
