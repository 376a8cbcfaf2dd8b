#include "fakesystem.h"

#include <csignal>
#include <cstdlib>

#include <sys/types.h>
#include <unistd.h>

namespace FakeSystem {

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

const char PathSeparator = ':';

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

void SetVariable(const char* name, const std::string& value) {
    if (value.empty())
        ::unsetenv(name);
    else
        ::setenv(name, value.c_str(), 1);
}

void Write(int stream, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(stream, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

void CloseOutput() {
    ::close(1);
    ::close(2);
}

void SleepMs(long ms) {
    ::usleep(static_cast<useconds_t>(ms) * 1000);
}

void SleepForever() {
    for (;;)
        ::pause();
}

long ProcessId() {
    return static_cast<long>(::getpid());
}

std::string CurrentDirectory() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

void IgnoreTerminate() {
    std::signal(SIGTERM, SIG_IGN);
}

void StartChild(const std::string& pidFile, bool ignoreTerminate) {
    if (::fork() == 0) {
        std::signal(SIGTERM, ignoreTerminate ? SIG_IGN : SIG_DFL);
        if (FILE* file = Open(pidFile, "w")) {
            std::fprintf(file, "%ld\n", ProcessId());
            std::fclose(file);
        }
        SleepForever();
    }
    // Wait until the child is known, so the test can look for it.
    while (!Exists(pidFile))
        SleepMs(1);
}

void EndAbnormally(unsigned long how) {
    // The default action, even where a sanitizer runtime catches the signal.
    const int signal = static_cast<int>(how);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

std::filesystem::path Path(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::string Utf8(const std::filesystem::path& path) {
    return path.string();
}

FILE* Open(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

} // namespace FakeSystem
