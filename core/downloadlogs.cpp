#include "downloadlogs.h"

#include "filetree.h"
#include "statefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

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

bool DownloadLog::Open(const QString& address) {
    Close();
    m_path.clear();
    const QString folder = DownloadLogs::Folder();
    if (!QDir().mkpath(folder))
        return false;
    // When, and which address: names that sort by time and never meet.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    auto file = std::make_unique<QFile>();
    for (int attempt = 0; attempt < 100; ++attempt) {
        file->setFileName(QStringLiteral("%1/%2-%3-%4.log").arg(folder, stamp, tag).arg(attempt));
        // The downloader's output as it was may quote a cookie: the log is its owner's alone.
        // Unbuffered: the writer hands the file large pieces, each written at once.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            m_path = file->fileName();
            m_stream = LogWriter::Shared().Open(std::move(file));
            return true;
        }
    }
    return false;
}

void DownloadLog::Write(QByteArrayView bytes) {
    if (m_stream && !bytes.isEmpty())
        LogWriter::Shared().Append(*m_stream, bytes);
}

void DownloadLog::Close() {
    if (m_stream)
        LogWriter::Shared().Close(std::exchange(m_stream, nullptr));
}

void DownloadLog::Close(QObject* context, std::function<void()> closed) {
    if (!m_stream || LogWriter::Shared().Close(std::exchange(m_stream, nullptr), context, closed))
        closed();
}
