#pragma once

// What the fake programs of the tests and the benchmark need of the system, one source per system
// family (fakesystem_posix.cpp, fakesystem_win.cpp), as the program's own platform/ has it. Text is
// UTF-8 throughout; on Windows it is turned into the system's UTF-16 at the edges.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace FakeSystem {

// The program's arguments without its own name.
std::vector<std::string> Arguments(int argc, char** argv);
// What separates the folders of PATH.
extern const char PathSeparator;
// The value of an environment variable, if it is set.
std::optional<std::string> Variable(const char* name);
// Sets an environment variable for the programs this one starts; an empty value removes it.
void SetVariable(const char* name, const std::string& value);

// Writes the bytes, as they are, to standard output (1) or standard error (2).
void Write(int stream, const std::string& bytes);
// Closes standard output and standard error.
void CloseOutput();

void SleepMs(long ms);
[[noreturn]] void SleepForever();
long ProcessId();
std::string CurrentDirectory();

// Ignores the request to end that a stop sends first (SIGTERM; nothing asks a windowless console
// program on Windows, so nothing is to be ignored there).
void IgnoreTerminate();
// Starts a child that writes its process id into `pidFile` and sleeps for ever, with this
// program's output and, where the system has them, in its process group or job; `ignoreTerminate`:
// it ignores the request to end. Returns once it has started.
void StartChild(const std::string& pidFile, bool ignoreTerminate);
// Ends the program as `how` says: by the signal of that number on POSIX systems; on Windows with
// that status, as an exception or TerminateProcess ends a program.
[[noreturn]] void EndAbnormally(unsigned long how);

std::filesystem::path Path(const std::string& utf8);
std::string Utf8(const std::filesystem::path& path);
// fopen() for a path given in UTF-8.
FILE* Open(const std::string& path, const char* mode);
bool Exists(const std::string& path);

} // namespace FakeSystem
