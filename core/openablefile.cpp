#include "openablefile.h"

#include "programfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// What a download can be: video, audio, subtitles, pictures (a cover, a thumbnail).
const QSet<QString> MediaExtensions{
    QStringLiteral("mp4"),  QStringLiteral("m4v"), QStringLiteral("mkv"),  QStringLiteral("webm"),
    QStringLiteral("mov"),  QStringLiteral("avi"), QStringLiteral("flv"),  QStringLiteral("3gp"),
    QStringLiteral("ts"),   QStringLiteral("mp3"), QStringLiteral("m4a"),  QStringLiteral("aac"),
    QStringLiteral("opus"), QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("flac"),
    QStringLiteral("wav"),  QStringLiteral("wma"), QStringLiteral("srt"),  QStringLiteral("vtt"),
    QStringLiteral("ass"),  QStringLiteral("ssa"), QStringLiteral("lrc"),  QStringLiteral("jpg"),
    QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif")};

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
        // Windows resolves a shortcut as a link: one whose target is not there is still no media.
        if (info.isSymLink() && !IsMedia(file))
            return Verdict::NotMedia;
        return Verdict::Missing;
    }
    const QString home = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (home.isEmpty() || !Inside(real, QFileInfo(home)))
        return Verdict::Outside;
    // A link is judged by its own name as well as by what it points to.
    if (ProgramFile::Executable(file) || ProgramFile::Executable(real))
        return Verdict::Program;
    if (!IsMedia(file) || !IsMedia(real))
        return Verdict::NotMedia;
    return Verdict::Open;
}

bool OpenableFile::IsMedia(const QString& file) {
    const QString name = ProgramFile::OpenedName(file);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && MediaExtensions.contains(name.mid(dot + 1).toLower());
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
    case Verdict::NotMedia:
        return tr("%1 is not a video, audio, subtitle or picture file, so it is shown in its "
                  "folder rather than opened.")
            .arg(name);
    }
    return {};
}
