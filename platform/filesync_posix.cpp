#include "filesync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool Sync(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool FileSync::File(const QString& path) {
    return Sync(path, O_NOFOLLOW);
}

bool FileSync::Folder(const QString& path) {
    return Sync(path, O_DIRECTORY);
}
