#include "programconsole.h"

#include <cstdio>

void ProgramConsole::Write(const QString& text, bool error) {
    std::FILE* stream = error ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
