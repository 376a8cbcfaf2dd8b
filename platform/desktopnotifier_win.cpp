#include "desktopnotifier.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>

// The icons the balloons come from: Quorvane's tray icon while it shows, else one of the
// notifier's own, which shows from its notification until one is clicked. Windows 10 and later
// show the balloons as notifications.
class DesktopNotifierBackend : public QObject {
public:
    using QObject::QObject;

    QPointer<QSystemTrayIcon> tray;
    QSystemTrayIcon* own = nullptr; // made at the first notification without the tray's
};

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent) {}

void DesktopNotifier::UseTrayIcon(QSystemTrayIcon* icon) {
    if (!m_backend)
        m_backend = new DesktopNotifierBackend(this);
    m_backend->tray = icon;
    // One icon of Quorvane's at a time: the tray's says what the notifier's would.
    if (m_backend->own && icon && icon->isVisible())
        m_backend->own->hide();
}

void DesktopNotifier::Notify(const QString& summary, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_backend)
        m_backend = new DesktopNotifierBackend(this);
    // Its clicks are the tray's: they bring the window back as the notifier's own would.
    if (m_backend->tray && m_backend->tray->isVisible()) {
        m_backend->tray->showMessage(summary, body, QSystemTrayIcon::Information);
        return;
    }
    QSystemTrayIcon*& own = m_backend->own;
    if (!own) {
        own = new QSystemTrayIcon(QApplication::windowIcon(), m_backend);
        own->setToolTip(QApplication::applicationName());
        const auto activate = [this, own] {
            own->hide();
            emit Activated();
        };
        connect(own, &QSystemTrayIcon::messageClicked, this, activate);
        connect(own, &QSystemTrayIcon::activated, this, activate);
    }
    own->show();
    own->showMessage(summary, body, QSystemTrayIcon::Information);
}
