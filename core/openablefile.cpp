#include "openablefile.h"

#include "programfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether the folder holds the file at some depth. QFileInfo compares the folders as the system
// does (without regard to case on Windows).
bool Inside(const QString& file, const QFileInfo& folder) {
    QDir dir = QFileInfo(file).dir();
    do {
        if (QFileInfo(dir.path()) == folder)
            return true;
    } while (dir.cdUp());
    return false;
}

} // namespace

OpenableFile::Verdict OpenableFile::Check(const QString& file, const QString& folder) {
    const QFileInfo info(file);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile()) {
        // Windows resolves a shortcut as a link: one whose target is not there is still a program.
        if (info.isSymLink() && ProgramFile::Runs(file))
            return Verdict::Program;
        return Verdict::Missing;
    }
    const QString home = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (home.isEmpty() || !Inside(real, QFileInfo(home)))
        return Verdict::Outside;
    // A link is judged by its own name as well as by what it points to.
    if (ProgramFile::Runs(file) || ProgramFile::Runs(real))
        return Verdict::Program;
    return Verdict::Open;
}

QString OpenableFile::Why(Verdict verdict, const QString& file, const QString& folder) {
    const QString name = QDir::toNativeSeparators(file);
    switch (verdict) {
    case Verdict::Open:
        return {};
    case Verdict::Missing:
        return tr("%1 is no longer there; its folder is shown instead.").arg(name);
    case Verdict::Outside:
        return tr("%1 is not inside the folder the download went to (%2), so it is shown in its "
                  "folder rather than opened.")
            .arg(name, QDir::toNativeSeparators(folder));
    case Verdict::Program:
        return tr("%1 is a program or a script, which opening would run, so it is shown in its "
                  "folder instead.")
            .arg(name);
    }
    return {};
}
