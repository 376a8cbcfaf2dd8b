#include "processprobe.h"

#include <QDir>

#include <windows.h>

extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;

namespace ProcessProbe {

bool Alive(qint64 pid) {
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                   static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

void End(qint64 pid, int how) {
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return;
    ::TerminateProcess(process, static_cast<UINT>(how));
    ::CloseHandle(process);
}

void LeaveNoCoreFile(QProcess&) {}

int NotExecutableError() {
    return ERROR_BAD_EXE_FORMAT;
}

int TerminatedStatus() {
    return ERROR_PROCESS_ABORTED;
}

bool StopAllowsGrace() {
    return false;
}

int KilledStatus() {
    return ERROR_PROCESS_ABORTED;
}

// A crash's status is the exception's code, which QProcess reports as a crash.
QList<AbnormalEnd> AbnormalEnds() {
    const auto status = [](DWORD code) { return static_cast<int>(code); };
    return {
        {"access violation", QStringLiteral("kill:0xC0000005"), status(STATUS_ACCESS_VIOLATION)},
        {"stack overflow", QStringLiteral("kill:0xC00000FD"), status(STATUS_STACK_OVERFLOW)}};
}

QFileDevice::Permissions OthersPermissions(const QString& path) {
    // Qt reads the access control list only when asked to.
    ++qt_ntfs_permission_lookup;
    const QFileDevice::Permissions permissions = QFile(path).permissions();
    --qt_ntfs_permission_lookup;
    return permissions & QFileDevice::Permissions(0x0077);
}

bool OthersPermissionsKnown() {
    // Wine's ntdll, alone, has this.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

bool HeldOpen(const QString& path) {
    // No sharing at all: refused while any handle to the file is open.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE file =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ, 0, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(file);
    return false;
}

} // namespace ProcessProbe
