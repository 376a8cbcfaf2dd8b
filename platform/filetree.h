#pragma once

#include <QString>

#include <functional>

// Removal of what Quorvane keeps for itself (its tools, logs, private and staging folders) that
// never reaches beyond it: a link, or a Windows junction, is removed itself and never entered, so
// a link to someone else's folder among Quorvane's files costs that folder nothing. On Linux and
// the BSDs the tree is walked through handles of the folders opened (never through a path again),
// and a folder that is not the user's own is not entered: a folder swapped for a link while the
// walk runs is unlinked, not followed.
class FileTree {
public:
    // Called with each folder once its entries have been listed, before they are removed.
    using Listed = std::function<void(const QString& folder)>;

    // Removes the file, link or folder at `path`, a folder with all it holds. True when nothing
    // of it is left (also when there was nothing).
    static bool Remove(const QString& path, const Listed& listed = {});
    // Whether `path` is a folder (not a link) of the user's own that no one else may enter: on
    // Linux and the BSDs owned by the user, with no access for group or others; on Windows, where
    // the temporary folder is the user's own, one that is no junction and can be read and
    // written.
    static bool IsPrivateFolder(const QString& path);
};
