#include "filetree.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A handle of a folder opened, closed when it goes.
class Handle {
public:
    explicit Handle(int fd)
        : m_fd(fd) {}
    ~Handle() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// The names in the open folder, without "." and "..". False when it cannot be read.
bool Names(int folder, QList<QByteArray>& names) {
    // The stream takes a handle of its own, so that `folder` stays open for the removals.
    const int own = ::dup(folder);
    if (own < 0)
        return false;
    DIR* stream = ::fdopendir(own);
    if (!stream) {
        ::close(own);
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(stream)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    const bool read = errno == 0;
    ::closedir(stream);
    return read;
}

// Removes `name` in the folder `parent`, which `path` names for the hook. Anything but a folder
// (a link above all) is unlinked; a folder is opened without following a link and entered only
// when it is the user's own.
bool RemoveAt(int parent, const QByteArray& name, const QString& path,
              const FileTree::Listed& listed) {
    if (::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT)
        return true;
    // Linux says EISDIR of a folder; POSIX allows EPERM.
    if (errno != EISDIR && errno != EPERM)
        return false;
    Handle folder(
        ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0) {
        if (errno == ENOENT)
            return true;
        // Swapped for a link, or something else, since: unlinked, never followed.
        if (errno == ELOOP || errno == ENOTDIR)
            return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT;
        return false;
    }
    struct stat status {};
    if (::fstat(folder.Get(), &status) != 0 || status.st_uid != ::geteuid())
        return false;
    // A folder of the user's own that the user may not change (a tool's archive may unpack one):
    // made removable through its handle, never through a path.
    if ((status.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(folder.Get(), status.st_mode | S_IRWXU);
    QList<QByteArray> names;
    bool removed = Names(folder.Get(), names);
    if (listed)
        listed(path);
    for (const QByteArray& inside : std::as_const(names))
        removed = RemoveAt(folder.Get(), inside,
                           path + QLatin1Char('/') + QFile::decodeName(inside), listed) &&
                  removed;
    return ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0 && removed;
}

} // namespace

bool FileTree::Remove(const QString& path, const Listed& listed) {
    QByteArray encoded = QFile::encodeName(path);
    while (encoded.size() > 1 && encoded.endsWith('/'))
        encoded.chop(1);
    if (encoded.isEmpty() || encoded == "/")
        return false;
    const qsizetype slash = encoded.lastIndexOf('/');
    const QByteArray parentPath =
        slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : encoded.left(slash));
    const QByteArray name = encoded.mid(slash + 1);
    if (name == "." || name == "..")
        return false;
    // The folder that holds it is taken as the caller names it.
    Handle parent(::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.Get() < 0)
        return errno == ENOENT;
    return RemoveAt(parent.Get(), name, path, listed);
}

bool FileTree::IsPrivateFolder(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}
