#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A batch's hold on the copies of Quorvane's own tools it runs: a lock file of its own in each
// copy's folder (`<pid>-<n>.lock`, n counting the holders of one Quorvane), held while the batch
// lives. An update's clean-up removes a copy only when it is not Held(): a copy that another
// Quorvane's batch still runs stays until that batch is over, or its Quorvane is gone.
class CopyHold {
public:
    // Holds the copies whose folders are given; a folder outside `toolsRoot` is no copy of ours.
    CopyHold(const QString& toolsRoot, const QStringList& folders);
    ~CopyHold();
    CopyHold(const CopyHold&) = delete;
    CopyHold& operator=(const CopyHold&) = delete;

    // The folders held.
    QStringList Folders() const { return m_folders; }

    // Whether a holder that still runs holds the copy in `folder`; the locks of holders that are
    // gone (a killed Quorvane's) are removed on the way, as the start-up sweep judges them.
    static bool Held(const QString& folder);

private:
    QStringList m_folders;
    std::vector<std::unique_ptr<QLockFile>> m_locks;
};
