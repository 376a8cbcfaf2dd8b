#include "programfile.h"

#include <QFileInfo>

QString ProgramFile::OpenedName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

bool ProgramFile::Executable(const QString&) {
    return false;
}
