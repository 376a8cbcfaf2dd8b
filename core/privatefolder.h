#pragma once

#include "filetree.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A folder of one Quorvane's own for files no one else may read, such as the downloader's reports
// and the private copy of a cookies file: `Quorvane-XXXXXX` in the temporary folder, or, where
// that will not do, in the state folder's `reports`. Made readable by its owner alone, with a lock
// inside that its Quorvane holds as long as the folder lives, and removed with all it holds when it
// goes. What a killed Quorvane left behind, Sweep() removes at a later start: a folder whose lock
// shows that its Quorvane is gone.
class PrivateFolder {
public:
    PrivateFolder();
    explicit PrivateFolder(QStringList places);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The folder, made at the first call in the first place where it can be made and `usable`
    // takes it; empty when there is none.
    QString Path(const std::function<bool(const QString&)>& usable = {});

    // Where private folders are made: the temporary folder, then the state folder's `reports`.
    static QStringList Places();
    // Removes the private folders in the places given whose Quorvane no longer runs, and those
    // without a lock that have not changed for an hour (an earlier Quorvane made none, and one
    // killed in the instant between making a folder and its lock leaves none). Only folders of
    // the user's own that no one else may enter are looked at (FileTree::IsPrivateFolder).
    // `listed` is called as FileTree::Remove() calls it. Returns how many went.
    static int Sweep(const QStringList& places = Places(), const FileTree::Listed& listed = {});

    // The name of the lock inside each folder.
    static const QString LockName;

private:
    void Remove();

    QStringList m_places;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_tried = false;
};
