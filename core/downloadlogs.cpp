#include "downloadlogs.h"

#include "filetree.h"
#include "statefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString DownloadLogs::Folder() {
    return StateFolder::Path() + QStringLiteral("/logs");
}

void DownloadLogs::Prune(const QDateTime& now) {
    QDir folder(Folder());
    // Newest first: what is kept is the most recent.
    QFileInfoList logs = folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& log : logs) {
        total += log.size();
        if (log.lastModified().daysTo(now) > MaxAgeDays || total > MaxTotal)
            FileTree::Remove(log.filePath());
    }
}

DownloadLog::DownloadLog() {
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    QObject::connect(&m_flush, &QTimer::timeout, [this] { m_file.flush(); });
}

bool DownloadLog::Open(const QString& address) {
    Close();
    if (!QDir().mkpath(DownloadLogs::Folder()))
        return false;
    // When, and which address: names that sort by time and never meet.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_file.setFileName(
            QStringLiteral("%1/%2-%3-%4.log").arg(DownloadLogs::Folder(), stamp, tag).arg(attempt));
        // The downloader's output as it was may quote a cookie: the log is its owner's alone.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
    }
    m_file.setFileName(QString());
    return false;
}

void DownloadLog::Write(QByteArrayView bytes) {
    if (!m_file.isOpen())
        return;
    m_file.write(bytes.data(), bytes.size());
    if (!m_flush.isActive())
        m_flush.start();
}

void DownloadLog::Close() {
    m_flush.stop();
    m_file.close();
}
