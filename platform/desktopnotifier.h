#pragma once

#include <QObject>

class DesktopNotifierBackend;
class QSystemTrayIcon;

// A desktop notification, where the desktop offers them: on Linux through the freedesktop
// notification service on the session bus, on Windows as a balloon of the program's icon in the
// notification area. Never waits for the service; where there is none,
// nothing happens.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    void Notify(const QString& summary, const QString& body);
    // Quorvane's own icon in the tray, which shows now. On Windows the notifications come from it
    // while it shows, rather than from a second icon of the notifier's own beside it; on Linux
    // they stay with the notification service, whose notifications bring the window back and
    // name the program's desktop entry, which the tray icon's own do not.
    void UseTrayIcon(QSystemTrayIcon* icon);

signals:
    // The person activated the notification, where the desktop offers that.
    void Activated();

private:
    // The system's own part, in its source: what it keeps from one notification to the next.
    // Made at the first notification, a child of this.
    DesktopNotifierBackend* m_backend = nullptr;
};
