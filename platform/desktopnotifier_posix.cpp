#include "desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopEntry = QStringLiteral("org.example.quorvane");

} // namespace

// The notification service's side: the id of the notification on show (a new one replaces it),
// and the service's signal that one was activated, which reaches only a slot named by its text.
class DesktopNotifierBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    uint id = 0;
    bool listening = false;

signals:
    void Activated();

private slots:
    void ActionInvoked(uint invoked, const QString& action) {
        Q_UNUSED(action);
        if (invoked != 0 && invoked == id)
            emit Activated();
    }
};

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent) {}

void DesktopNotifier::UseTrayIcon(QSystemTrayIcon* icon) {
    Q_UNUSED(icon);
}

void DesktopNotifier::Notify(const QString& summary, const QString& body) {
    // The bus is reached only now, when there is something to say: never at start.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_backend) {
        m_backend = new DesktopNotifierBackend(this);
        connect(m_backend, &DesktopNotifierBackend::Activated, this, &DesktopNotifier::Activated);
    }
    if (!m_backend->listening) {
        m_backend->listening =
            bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), m_backend,
                        SLOT(ActionInvoked(uint, QString)));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    call << QStringLiteral("Quorvane") << m_backend->id << DesktopEntry << summary << body
         << QStringList{QStringLiteral("default"), tr("Show")}
         << QVariantMap{{QStringLiteral("desktop-entry"), DesktopEntry}} << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), m_backend);
    connect(watcher, &QDBusPendingCallWatcher::finished, m_backend,
            [backend = m_backend](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                if (!reply.isError())
                    backend->id = reply.value();
                w->deleteLater();
            });
}

#include "desktopnotifier_posix.moc"
