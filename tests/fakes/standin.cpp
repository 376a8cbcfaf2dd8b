// A stand-in for a program of a tool Quorvane gets for itself on Windows (yt-dlp.exe, deno.exe),
// as a release server of the tests' own publishes it: it prints what follows the mark below, which
// the tests write into each copy (releasefixture.h). An answer that starts with "!" is printed on
// standard error instead, and the stand-in fails.

#include <cstdio>

// Read at run time, so that the compiler keeps the whole of it; the mark is in the program once.
volatile char answer[128] = "QUORVANE-STAND-IN-ANSWER:";
constexpr size_t MarkLength = sizeof("QUORVANE-STAND-IN-ANSWER:") - 1;

int main() {
    char text[sizeof answer];
    for (size_t i = 0; i < sizeof answer; ++i)
        text[i] = answer[i];
    text[sizeof text - 1] = '\0';
    const char* said = text + MarkLength;
    if (said[0] == '!') {
        std::fprintf(stderr, "%s\n", said + 1);
        return 1;
    }
    std::printf("%s\n", said);
    return 0;
}
