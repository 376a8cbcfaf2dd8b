#include "processprobe.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>

namespace ProcessProbe {

bool Alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) != 'Z';
}

void End(qint64 pid, int how) {
    ::kill(static_cast<pid_t>(pid), how);
}

void LeaveNoCoreFile(QProcess& process) {
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    });
}

int NotExecutableError() {
    return EACCES;
}

int TerminatedStatus() {
    return 128 + SIGTERM;
}

bool StopAllowsGrace() {
    return true;
}

int KilledStatus() {
    return 128 + SIGKILL;
}

QList<AbnormalEnd> AbnormalEnds() {
    return {{"SIGKILL", QStringLiteral("kill:%1").arg(SIGKILL), 128 + SIGKILL},
            {"SIGSEGV", QStringLiteral("kill:%1").arg(SIGSEGV), 128 + SIGSEGV}};
}

QFileDevice::Permissions OthersPermissions(const QString& path) {
    return QFile(path).permissions() & QFileDevice::Permissions(0x0077);
}

bool OthersPermissionsKnown() {
    return true;
}

bool HeldOpen(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(name)) == target)
            return true;
    }
    return false;
}

} // namespace ProcessProbe
