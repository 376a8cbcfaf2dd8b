#pragma once

#include <QString>

// The console the program was started from, for what it answers on its command line. A Windows
// program built for windows has no console of its own: it writes to its parent's, if it has one,
// or where its output was sent.
class ProgramConsole {
public:
    // To standard output, or to standard error when `error`.
    static void Write(const QString& text, bool error);
};
