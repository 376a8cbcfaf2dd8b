#include "filetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The entry itself: a file or a link to anything. A link to a folder on Windows (a junction or a
// symbolic link to a folder) goes as an empty folder does; elsewhere rmdir() never takes a link.
bool RemoveEntry(const QFileInfo& entry) {
    const QString path = entry.filePath();
    if (QFile::remove(path) || QDir().rmdir(path))
        return true;
    if (entry.isSymLink() || entry.isJunction())
        return false;
    // A read-only file cannot be removed on Windows; permissions are never changed through a
    // link, which would change its target's.
    QFile::setPermissions(path, entry.permissions() | QFile::WriteUser);
    return QFile::remove(path);
}

} // namespace

bool FileTree::Remove(const QString& path) {
    const QFileInfo entry(path);
    // exists() follows a link: a link to nothing is there all the same.
    if (!entry.exists() && !entry.isSymLink() && !entry.isJunction())
        return true;
    if (entry.isSymLink() || entry.isJunction() || !entry.isDir())
        return RemoveEntry(entry);
    bool removed = true;
    QDirIterator entries(path,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
        removed = Remove(entries.next()) && removed;
    return QDir().rmdir(path) && removed;
}
