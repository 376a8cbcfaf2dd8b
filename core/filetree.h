#pragma once

#include <QString>

// Removal of what Quorvane keeps for itself (its tools, logs, private and staging folders) that
// never reaches beyond it: a link, or a Windows junction, is removed itself and never entered, so
// a link to someone else's folder among Quorvane's files costs that folder nothing.
class FileTree {
public:
    // Removes the file, link or folder at `path`, a folder with all it holds. True when nothing
    // of it is left (also when there was nothing).
    static bool Remove(const QString& path);
};
