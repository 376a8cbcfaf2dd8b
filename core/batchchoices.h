#pragma once

#include "downloadarguments.h"

#include <array>

// What the window shows when a batch reaches an address, the batch adds the address: the
// download's choices, the pause before it, and whether other sites' addresses count. A cookies
// file is handed to the downloader as a private copy (see CookiesFile).
struct BatchChoices : DownloadArguments::Request {
    using Request::Request;
    int pauseSeconds = 0; // before each address after the first
    // Options > Other sites too (AddressCheck), read once at the batch's start.
    bool otherSites = false;
    int atOnce = 1; // downloads that may run at the same time
    // Options > Skip videos already downloaded: the batch gives the archive of the kind.
    bool skipDownloaded = false;

    // The pauses between addresses the person may set, in seconds.
    static constexpr std::array<int, 4> Pauses{0, 5, 15, 60};
    // The download speed limits the person may set, in MB/s; 0: none.
    static constexpr std::array<int, 5> SpeedLimits{0, 1, 2, 5, 10};
    // How many downloads the person may let run at once; beyond that, sites limit sooner.
    static constexpr std::array<int, 3> AtOnce{1, 2, 3};
};
