#include "gpgvlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString GpgvLocation::Program() {
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/gpgv.exe");
    return QFileInfo(shipped).isFile() ? QDir::toNativeSeparators(shipped) : QString();
}

QString GpgvLocation::Advice() {
    return QCoreApplication::translate(
               "GpgvLocation",
               "gpgv.exe, which comes with Quorvane, is missing from %1: install Quorvane again "
               "from its installer or zip, then try again.")
        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}
