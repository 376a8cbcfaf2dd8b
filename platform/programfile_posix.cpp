#include "programfile.h"

#include <QFileInfo>

bool ProgramFile::Runs(const QString& path) {
    const QFileInfo file(path);
    if (file.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return true;
    // Anyone's bit counts: a file manager asked to open such a file may offer to run it.
    return (file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                  QFileDevice::ExeGroup | QFileDevice::ExeOther)) != 0;
}
