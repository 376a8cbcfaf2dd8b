#include "fakesystem.h"

#include <windows.h>

namespace FakeSystem {

namespace {

std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

} // namespace

// From the command line as the system keeps it: the narrow arguments are in the ANSI code page.
std::vector<std::string> Arguments(int, char**) {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i)
        utf8.push_back(Narrow(arguments[i]));
    ::LocalFree(arguments);
    return utf8;
}

const char PathSeparator = ';';

std::optional<std::string> Variable(const char* name) {
    const std::wstring wideName = Wide(name);
    const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(wideName.c_str(), value.data(), size));
    return Narrow(value);
}

void SetVariable(const char* name, const std::string& value) {
    ::SetEnvironmentVariableW(Wide(name).c_str(), value.empty() ? nullptr : Wide(value).c_str());
}

// Straight to the handle: the C library would turn each "\n" into "\r\n".
void Write(int stream, const std::string& bytes) {
    HANDLE handle = ::GetStdHandle(stream == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                         &written, nullptr) ||
            written == 0)
            return;
        done += written;
    }
}

void CloseOutput() {
    ::CloseHandle(::GetStdHandle(STD_OUTPUT_HANDLE));
    ::CloseHandle(::GetStdHandle(STD_ERROR_HANDLE));
}

void SleepMs(long ms) {
    ::Sleep(static_cast<DWORD>(ms));
}

void SleepForever() {
    for (;;)
        ::Sleep(INFINITE);
}

long ProcessId() {
    return static_cast<long>(::GetCurrentProcessId());
}

std::string CurrentDirectory() {
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH * 4, buffer);
    return Narrow(std::wstring(buffer, length));
}

void IgnoreTerminate() {}

// A copy of this program that follows the steps given in its environment, as yt-dlp.exe starts
// its second process and ffmpeg: it inherits the output, and joins the job this one is in.
void StartChild(const std::string& pidFile, bool ignoreTerminate) {
    SetVariable("QV_FAKE_SCRIPT", std::string(ignoreTerminate ? "ignoreterm\n" : "") +
                                      "pidfile:" + pidFile + "\nforever");
    SetVariable("QV_FAKE_RECORD", {}); // its start is not one of the downloader's
    wchar_t self[MAX_PATH * 4];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    std::wstring commandLine = L"fakeproc";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &started))
        return;
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    while (!Exists(pidFile))
        SleepMs(1);
}

void EndAbnormally(unsigned long how) {
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(how));
    SleepForever();
}

std::filesystem::path Path(const std::string& utf8) {
    return std::filesystem::path(Wide(utf8));
}

std::string Utf8(const std::filesystem::path& path) {
    return Narrow(path.wstring());
}

FILE* Open(const std::string& path, const char* mode) {
    return ::_wfopen(Wide(path).c_str(), Wide(mode).c_str());
}

bool Exists(const std::string& path) {
    return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace FakeSystem
