#include "desktopnotifier.h"

#include <QApplication>
#include <QSystemTrayIcon>

// A balloon of the program's icon in the notification area, which Windows 10 and later show as a
// notification. The icon shows from the first notification until one is clicked.
class DesktopNotifierBackend : public QSystemTrayIcon {
public:
    using QSystemTrayIcon::QSystemTrayIcon;
};

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent) {}

void DesktopNotifier::Notify(const QString& summary, const QString& body) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_backend) {
        m_backend = new DesktopNotifierBackend(QApplication::windowIcon(), this);
        m_backend->setToolTip(QApplication::applicationName());
        const auto activate = [this] {
            m_backend->hide();
            emit Activated();
        };
        connect(m_backend, &QSystemTrayIcon::messageClicked, this, activate);
        connect(m_backend, &QSystemTrayIcon::activated, this, activate);
    }
    m_backend->show();
    m_backend->showMessage(summary, body, QSystemTrayIcon::Information);
}
