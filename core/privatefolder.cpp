#include "privatefolder.h"

#include "filetree.h"
#include "statefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString Prefix = QStringLiteral("Quorvane-");
// A folder without a lock is left alone that long: its Quorvane may be about to make the lock.
constexpr qint64 UnlockedSeconds = 60 * 60;

} // namespace

const QString PrivateFolder::LockName = QStringLiteral("owner.lock");

PrivateFolder::PrivateFolder()
    : PrivateFolder(Places()) {}

PrivateFolder::PrivateFolder(QStringList places)
    : m_places(std::move(places)) {}

PrivateFolder::~PrivateFolder() {
    Remove();
}

QStringList PrivateFolder::Places() {
    return {QDir::tempPath(), StateFolder::Path() + QStringLiteral("/reports")};
}

QString PrivateFolder::Path(const std::function<bool(const QString&)>& usable) {
    if (std::exchange(m_tried, true))
        return m_path;
    for (const QString& place : std::as_const(m_places)) {
        if (!QDir().mkpath(place))
            continue;
        // Made readable, writable and searchable by its owner alone.
        QTemporaryDir folder(place + QLatin1Char('/') + Prefix + QStringLiteral("XXXXXX"));
        if (!folder.isValid())
            continue;
        folder.setAutoRemove(false);
        m_path = folder.path();
        m_lock = std::make_unique<QLockFile>(m_path + QLatin1Char('/') + LockName);
        // Only a Quorvane that is gone leaves a lock that counts as stale, however old it is.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(0) && (!usable || usable(m_path)))
            return m_path;
        Remove();
    }
    return m_path;
}

void PrivateFolder::Remove() {
    if (m_path.isEmpty())
        return;
    // The lock goes first, while the folder still holds it; a sweep leaves a folder without one
    // alone for a while.
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    FileTree::Remove(m_path);
    m_path.clear();
}

int PrivateFolder::Sweep(const QStringList& places, const FileTree::Listed& listed) {
    int swept = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& place : places) {
        // Real folders only: a link of this name is nobody's private folder.
        const QFileInfoList folders = QDir(place).entryInfoList(
            {Prefix + QLatin1Char('*')},
            QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        for (const QFileInfo& folder : folders) {
            // Only the user's own, that no one else could have put anything in: in a shared
            // temporary folder another user may prepare one that looks abandoned.
            if (!FileTree::IsPrivateFolder(folder.filePath()))
                continue;
            const QString lockPath = folder.filePath() + QLatin1Char('/') + LockName;
            const QFileInfo lockFile(lockPath);
            if (lockFile.exists() || lockFile.isSymLink()) {
                QLockFile lock(lockPath);
                lock.setStaleLockTime(0);
                if (!lock.tryLock(0))
                    continue; // its Quorvane runs
                lock.unlock();
            } else if (folder.lastModified().secsTo(now) < UnlockedSeconds) {
                continue;
            }
            if (FileTree::Remove(folder.filePath(), listed))
                ++swept;
        }
    }
    return swept;
}
