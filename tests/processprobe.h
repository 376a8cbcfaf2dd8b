#pragma once

#include <QFile>
#include <QString>
#include <QThread>

// Small helpers for tests that start real programs.
namespace ProcessProbe {

// Whether a process exists and has not yet died (a zombie counts as dead). A killed process
// dies a moment after the signal is sent, so tests ask with QTRY_VERIFY.
inline bool Alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) != 'Z';
}

// Reads a pid a program wrote, waiting up to a few seconds for the file.
inline qint64 ReadPid(const QString& path) {
    for (int i = 0; i < 500; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.endsWith('\n'))
                return text.trimmed().toLongLong();
        }
        QThread::msleep(10);
    }
    return -1;
}

} // namespace ProcessProbe
