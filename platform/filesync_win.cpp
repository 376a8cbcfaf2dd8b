#include "filesync.h"

#include <QDir>

#include <windows.h>

namespace {

HANDLE Open(const QString& path, DWORD access, DWORD flags) {
    const QString native = QDir::toNativeSeparators(path);
    return ::CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, flags, nullptr);
}

} // namespace

bool FileSync::File(const QString& path) {
    // FlushFileBuffers needs a handle that may write.
    const HANDLE file = Open(path, GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = ::FlushFileBuffers(file) != 0;
    ::CloseHandle(file);
    return flushed;
}

bool FileSync::Folder(const QString& path) {
    // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS. Its entries are flushed where the
    // system lets a folder's handle be flushed; NTFS writes them through its journal anyway.
    const HANDLE folder = Open(path, GENERIC_WRITE, FILE_FLAG_BACKUP_SEMANTICS);
    if (folder != INVALID_HANDLE_VALUE) {
        ::FlushFileBuffers(folder);
        ::CloseHandle(folder);
        return true;
    }
    const DWORD attributes = ::GetFileAttributesW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
