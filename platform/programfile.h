#pragma once

#include <QString>

// What the system makes of a file that is opened with the desktop's default program, as far as it
// differs from system to system: the name it goes by (Windows drops the dots and spaces that end
// a name: "clip.mp4. " is clip.mp4), and whether it is marked as a program (an executable bit on
// Linux and the BSDs, which a file manager may offer to run; Windows has no such mark and goes by
// the name alone).
class ProgramFile {
public:
    static QString OpenedName(const QString& path);
    static bool Executable(const QString& path);
};
