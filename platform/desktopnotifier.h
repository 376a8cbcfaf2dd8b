#pragma once

#include <QObject>

class DesktopNotifierBackend;

// A desktop notification, where the desktop offers them: on Linux through the freedesktop
// notification service on the session bus, on Windows as a balloon of the program's icon in the
// notification area. Never waits for the service; where there is none,
// nothing happens.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    void Notify(const QString& summary, const QString& body);

signals:
    // The person activated the notification, where the desktop offers that.
    void Activated();

private:
    // The system's own part, in its source: what it keeps from one notification to the next.
    // Made at the first notification, a child of this.
    DesktopNotifierBackend* m_backend = nullptr;
};
