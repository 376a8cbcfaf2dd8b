#pragma once

#include <QString>

// What the tests may change of where Quorvane gets its own tools, through the environment, in a
// build configured with QUORVANE_TEST_HOOKS only; any other build ignores these variables:
//   QUORVANE_RELEASES_URL  replaces https://github.com in every address of the releases
//   QUORVANE_EXTRA_CA      a PEM file of a certificate authority to trust besides the system's
//   QUORVANE_SIGNING_KEY   an ASCII-armored public key that replaces yt-dlp's release key
//   QUORVANE_GPGV          the gpgv to check signatures with; a path with no file stands for a
//                          system without gpgv
//   QUORVANE_FETCH_MODULE  the fetch module to load instead of the one beside the program
//   QUORVANE_FAULT         "disk-full:BYTES": writing a download, or a download's log, fails as
//                          on a full disk after that many bytes; "disk-slow:MS": each write of
//                          a download's log takes that long
//   QUORVANE_WAITS         milliseconds every wait of a batch for the site or the network lasts
//                          instead of its minutes
class TestHooks {
public:
    static bool Enabled();
    // The value of the variable, or an empty text when hooks are off or it is unset.
    static QString Value(const char* variable);
    // The byte count of QUORVANE_FAULT=disk-full:BYTES, or -1.
    static qint64 DiskFullAfter();
    // The milliseconds of QUORVANE_FAULT=disk-slow:MS, or 0.
    static int DiskSlowMs();
    // The milliseconds of QUORVANE_WAITS, or -1.
    static int WaitsMs();
};
