#pragma once

#include <QString>

// Whether opening a file with the desktop's default program would run it rather than show it: a
// program, a script, or a link or shortcut to one. On Windows that is a name the shell runs (the
// extensions of PATHEXT and the other kinds it executes); elsewhere a file with an executable bit,
// or a .desktop file, which a file manager launches.
class ProgramFile {
public:
    static bool Runs(const QString& path);
};
