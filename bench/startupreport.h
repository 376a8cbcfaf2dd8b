#pragma once

// Ends a start-up probe at its first idle moment after the window is shown, printing its peak
// resident memory ("rss_kib=N") on standard output; the process ends there, without its teardown.
class StartupReport {
public:
    static void QuitWhenIdle();
    static long PeakRssKib();
};
