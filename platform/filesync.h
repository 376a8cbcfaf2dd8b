#pragma once

#include <QString>

// Makes what was written reach the disk before what depends on it is written: a new copy of a tool,
// its files and its folder, before the pointer that names it moves, so that a power cut never
// leaves the pointer naming an empty or half-written program.
class FileSync {
public:
    // Flushes a file's contents and size to the disk (fsync; FlushFileBuffers on Windows).
    static bool File(const QString& path);
    // Flushes a folder's entries, the names made or renamed in it, to the disk. Where Windows
    // does not flush a folder, NTFS has them in its journal: true when the folder is there.
    static bool Folder(const QString& path);
};
