// The benchmark's downloader: a real program that prints what the figure needs, as fast as a pipe
// takes it. It ignores its arguments (the program passes yt-dlp's), but for a lone --version
// (after --ignore-config or not), and takes its work from QV_BENCH_MODE, then writes and reports
// its file as yt-dlp does (fakereport.h):
//   lines:BYTES     newline-separated progress lines
//   cr:BYTES        carriage-return-separated progress updates, a line break after every tenth
//   stamps:COUNT:RATE   lines "T=<monotonic ns>", RATE a second
//   silent:MS       prints nothing for MS milliseconds
//   (unset)         exits at once

#include "fakereport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <unistd.h>

namespace {

void WriteAll(const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(1, data.data() + done, data.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Progress output as fast as the pipe takes it: one cycle of updates (0.0% to 99.9%) is made
// once and written again and again, so that making the text costs nothing next to reading it.
void Progress(long total, bool carriageReturns) {
    std::string cycle;
    for (int update = 0; update < 1000; ++update) {
        char line[128];
        const char* start = carriageReturns ? "\r" : "";
        const char* end = !carriageReturns ? "\n" : (update % 10 == 9 ? "\n" : "");
        const int n = std::snprintf(
            line, sizeof line, "%s[download] %5.1f%% of   10.00MiB at    1.00MiB/s ETA 00:05%s",
            start, update / 10.0, end);
        cycle.append(line, static_cast<size_t>(n));
    }
    for (long written = 0; written < total; written += static_cast<long>(cycle.size()))
        WriteAll(cycle);
    WriteAll("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    // Asked for its version, as Quorvane does a moment after it starts, it answers as a current
    // downloader.
    if ((argc == 2 || (argc == 3 && std::strcmp(argv[1], "--ignore-config") == 0)) &&
        std::strcmp(argv[argc - 1], "--version") == 0) {
        char today[16];
        const std::time_t now = std::time(nullptr);
        std::strftime(today, sizeof today, "%Y.%m.%d\n", std::localtime(&now));
        WriteAll(today);
        return 0;
    }
    const char* mode = std::getenv("QV_BENCH_MODE");
    if (!mode) {
        FakeReport::Write(argc, argv);
        return 0;
    }
    if (std::strncmp(mode, "lines:", 6) == 0)
        Progress(std::atol(mode + 6), false);
    else if (std::strncmp(mode, "cr:", 3) == 0)
        Progress(std::atol(mode + 3), true);
    else if (std::strncmp(mode, "silent:", 7) == 0)
        usleep(static_cast<useconds_t>(std::atol(mode + 7)) * 1000);
    else if (std::strncmp(mode, "stamps:", 7) == 0) {
        const long count = std::atol(mode + 7);
        const long rate = std::atol(std::strchr(mode + 7, ':') + 1);
        const long long start = NowNs();
        for (long i = 0; i < count; ++i) {
            const long long due = start + i * 1000000000LL / rate;
            while (NowNs() < due)
                usleep(static_cast<useconds_t>((due - NowNs()) / 1000 + 1));
            WriteAll("T=" + std::to_string(NowNs()) + "\n");
        }
    }
    FakeReport::Write(argc, argv);
    return 0;
}
