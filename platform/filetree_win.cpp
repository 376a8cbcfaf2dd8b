#include "filetree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The entry itself: a file or a link to anything. A link to a folder (a junction or a symbolic
// link to a folder) goes as an empty folder does.
bool RemoveEntry(const QFileInfo& entry) {
    const QString path = entry.filePath();
    if (QFile::remove(path) || QDir().rmdir(path))
        return true;
    if (entry.isSymLink() || entry.isJunction())
        return false;
    // A read-only file cannot be removed; permissions are never changed through a link, which
    // would change its target's.
    QFile::setPermissions(path, entry.permissions() | QFile::WriteUser);
    return QFile::remove(path);
}

} // namespace

bool FileTree::Remove(const QString& path, const Listed& listed) {
    const QFileInfo entry(path);
    // exists() follows a link: a link to nothing is there all the same.
    if (!entry.exists() && !entry.isSymLink() && !entry.isJunction())
        return true;
    if (entry.isSymLink() || entry.isJunction() || !entry.isDir())
        return RemoveEntry(entry);
    QStringList entries;
    QDirIterator found(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (found.hasNext())
        entries << found.next();
    if (listed)
        listed(path);
    bool removed = true;
    for (const QString& inside : std::as_const(entries))
        removed = Remove(inside, listed) && removed;
    return QDir().rmdir(path) && removed;
}

bool FileTree::IsPrivateFolder(const QString& path) {
    const QFileInfo folder(path);
    return folder.isDir() && !folder.isSymLink() && !folder.isJunction() && folder.isReadable() &&
           folder.isWritable();
}
