/*
 * Takes the home path as reported, with links resolved and in short form, and spells each with
 * forward slashes, backslashes and doubled backslashes for matching without regard to case.
 */
#include "homefolder.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

// The path's 8.3 short form; empty where the volume keeps none.
QString ShortForm(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD size = ::GetShortPathNameW(native.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring shortened(size, L'\0');
    const DWORD written = ::GetShortPathNameW(native.c_str(), shortened.data(), size);
    // On success the count leaves out the terminating null that size includes, so a count of size
    // or more means the path outgrew the buffer between the calls.
    if (written == 0 || written >= size)
        return {};
    shortened.resize(written);
    return QString::fromStdWString(shortened);
}

} // namespace

QStringList HomeFolder::Spellings() {
    QStringList spellings;
    for (const QString& home : {QDir::homePath(), QFileInfo(QDir::homePath()).canonicalFilePath(),
                                ShortForm(QDir::homePath())}) {
        if (home.isEmpty())
            continue;
        const QString native = QDir::toNativeSeparators(home);
        for (const QString& spelling :
             {QDir::fromNativeSeparators(home), native,
              QString(native).replace(QStringLiteral("\\"), QStringLiteral("\\\\"))}) {
            // A short form that differs from the long path only in case adds nothing.
            if (!spellings.contains(spelling, Qt::CaseInsensitive))
                spellings << spelling;
        }
    }
    return spellings;
}

Qt::CaseSensitivity HomeFolder::NameCase() {
    return Qt::CaseInsensitive;
}
