#include "filedigests.h"

FileDigests::FileDigests(QObject* parent)
    : QObject(parent) {
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &FileDigests::Step);
}

void FileDigests::Start(const QStringList& paths) {
    m_file.close();
    m_paths = paths;
    m_next = 0;
    m_digests.clear();
    m_running = true;
    m_step.start();
}

void FileDigests::Stop() {
    if (m_running)
        End();
}

void FileDigests::Step() {
    if (!m_file.isOpen()) {
        if (m_next >= m_paths.size()) {
            End();
            return;
        }
        m_file.setFileName(m_paths.at(m_next++));
        m_hash.reset();
        if (!m_file.open(QIODevice::ReadOnly))
            return; // no digest: the next file at the next step
    }
    const QByteArray piece = m_file.read(Piece);
    if (piece.isEmpty() && m_file.error() != QFileDevice::NoError) {
        m_file.close();
        return;
    }
    m_hash.addData(piece);
    if (m_file.atEnd() || piece.isEmpty()) {
        m_digests.insert(m_file.fileName(), m_hash.result().toHex());
        m_file.close();
    }
}

void FileDigests::End() {
    m_step.stop();
    m_file.close();
    m_running = false;
    // Never from inside Start() or Stop(): the caller hears of it from the event loop.
    QMetaObject::invokeMethod(this, &FileDigests::Finished, Qt::QueuedConnection);
}
