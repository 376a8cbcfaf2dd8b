#include "startupreport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

void StartupReport::QuitWhenIdle() {
    // A zero timer fires once every pending event, the window's first paint included, is done.
    QTimer::singleShot(0, [] {
        std::printf("rss_kib=%ld\n", PeakRssKib());
        std::fflush(stdout);
        QCoreApplication::quit();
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
