#include "programfile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// What the shell runs, launches or installs when asked to open it, beyond PATHEXT.
const QStringList AlsoRun{QStringLiteral(".lnk"), QStringLiteral(".url"), QStringLiteral(".hta"),
                          QStringLiteral(".msi"), QStringLiteral(".msc"), QStringLiteral(".scr"),
                          QStringLiteral(".ps1"), QStringLiteral(".vbs"), QStringLiteral(".js"),
                          QStringLiteral(".jse"), QStringLiteral(".wsf"), QStringLiteral(".reg"),
                          QStringLiteral(".cpl"), QStringLiteral(".jar")};

// PATHEXT as Windows sets it, for a process whose environment lacks it.
const QString DefaultPathExt =
    QStringLiteral(".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC");

} // namespace

bool ProgramFile::Runs(const QString& path) {
    // Windows drops the dots and spaces that end a name: "clip.exe. " is clip.exe.
    QString name = QFileInfo(path).fileName();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot).toLower();
    QString pathExt = qEnvironmentVariable("PATHEXT");
    if (pathExt.trimmed().isEmpty())
        pathExt = DefaultPathExt;
    for (const QString& run : pathExt.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (run.trimmed().toLower() == extension)
            return true;
    }
    return AlsoRun.contains(extension);
}
