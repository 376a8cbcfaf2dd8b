#include "programfile.h"

#include <QFileInfo>

QString ProgramFile::OpenedName(const QString& path) {
    return QFileInfo(path).fileName();
}

bool ProgramFile::Executable(const QString& path) {
    // Anyone's bit counts: a file manager asked to open such a file may offer to run it.
    return (QFileInfo(path).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                             QFileDevice::ExeGroup | QFileDevice::ExeOther)) != 0;
}
