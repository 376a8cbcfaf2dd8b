#include "startupreport.h"

#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

void StartupReport::QuitWhenIdle() {
    // A zero timer fires once every pending event, the window's first paint included, is done.
    // The process ends right there: a quit would let the timers due in the same pass run first
    // (on a slow machine, or under callgrind, the program's own work after its start), and the
    // teardown is not start-up.
    QTimer::singleShot(0, [] {
        std::printf("rss_kib=%ld\n", PeakRssKib());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

long StartupReport::PeakRssKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}
