#include "gpgvlocation.h"

#include <QCoreApplication>
#include <QFileInfo>

QString GpgvLocation::Program() {
    // The package's, which Quorvane's .deb depends on; never one found on PATH, where anything
    // could have put one.
    const QString system = QStringLiteral("/usr/bin/gpgv");
    return QFileInfo(system).isExecutable() ? system : QString();
}

QString GpgvLocation::Advice() {
    return QCoreApplication::translate(
        "GpgvLocation", "Install gpgv, GnuPG's signature checker (on Debian and Ubuntu the "
                        "package gpgv: sudo apt install gpgv), then try again.");
}
