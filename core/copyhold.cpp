#include "copyhold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace {

const QString Suffix = QStringLiteral(".lock");

// Whether `folder` lies inside `root`.
bool Inside(const QString& folder, const QString& root) {
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString top = QFileInfo(root).canonicalFilePath();
    return !real.isEmpty() && !top.isEmpty() && real.startsWith(top + QLatin1Char('/'));
}

} // namespace

CopyHold::CopyHold(const QString& toolsRoot, const QStringList& folders) {
    static std::atomic<int> holders{0};
    const QString name =
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++holders) + Suffix;
    for (const QString& folder : folders) {
        if (!Inside(folder, toolsRoot) || m_folders.contains(folder))
            continue;
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(name));
        // Only a holder that is gone leaves a lock that counts as stale, however old it is.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_folders << folder;
            m_locks.push_back(std::move(lock));
        }
    }
}

CopyHold::~CopyHold() = default;

bool CopyHold::Held(const QString& folder) {
    bool held = false;
    const QFileInfoList locks =
        QDir(folder).entryInfoList({QLatin1Char('*') + Suffix}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : locks) {
        QLockFile lock(file.filePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock(); // its holder is gone: so is its lock now
        else
            held = true;
    }
    return held;
}
