#pragma once

#include <QString>

// Where the gpgv that checks yt-dlp's signature is, and how to get one where there is none. On
// Linux and the BSDs it is only the system's, /usr/bin/gpgv (Debian's package gpgv, which every
// Debian has); on Windows it is only the gpgv.exe Quorvane ships beside quorvane.exe; never one
// found on PATH, which anything could have put there.
class GpgvLocation {
public:
    // The gpgv to run; empty when there is none.
    static QString Program();
    // What to do to get one, for the person reading why yt-dlp was not installed.
    static QString Advice();
};
