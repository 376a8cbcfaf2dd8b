#include "gpgvlocation.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString GpgvLocation::Program() {
    return QStandardPaths::findExecutable(QStringLiteral("gpgv"));
}

QString GpgvLocation::Advice() {
    return QCoreApplication::translate(
        "GpgvLocation", "Install gpgv, GnuPG's signature checker (on Debian and Ubuntu the "
                        "package gpgv: sudo apt install gpgv), then try again.");
}
