#include "testhooks.h"

bool TestHooks::Enabled() {
#ifdef QUORVANE_TEST_HOOKS
    return true;
#else
    return false;
#endif
}

QString TestHooks::Value(const char* variable) {
    return Enabled() ? qEnvironmentVariable(variable) : QString();
}

int TestHooks::WaitsMs() {
    bool ok = false;
    const int ms = Value("QUORVANE_WAITS").toInt(&ok);
    return ok ? ms : -1;
}

int TestHooks::DiskSlowMs() {
    const QString fault = Value("QUORVANE_FAULT");
    const QString prefix = QStringLiteral("disk-slow:");
    return fault.startsWith(prefix) ? fault.mid(prefix.size()).toInt() : 0;
}

qint64 TestHooks::DiskFullAfter() {
    const QString fault = Value("QUORVANE_FAULT");
    const QString prefix = QStringLiteral("disk-full:");
    if (!fault.startsWith(prefix))
        return -1;
    bool ok = false;
    const qint64 bytes = fault.mid(prefix.size()).toLongLong(&ok);
    return ok ? bytes : -1;
}
