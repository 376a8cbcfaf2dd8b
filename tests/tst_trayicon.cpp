// The tray icon of a running batch, as a desktop's tray sees it: through a status notifier watcher
// the test plays itself on a session bus of its own (ctest starts it under dbus-run-session),
// with which Qt registers the icon as a status notifier item, whose tooltip and menu the test
// reads and uses over the bus. Qt's tray on Linux lives in its platform theme, which the offscreen
// platform has not: the test runs on an X server of its own (Xvfb) through Qt's xcb platform.

#include "formtest.h"
#include "tapplication.h"
#include "xserver.h"

#include <QAbstractButton>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMessageBox>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

bool g_haveX = false;

} // namespace

// The desktop's status notifier watcher, as far as Qt uses it: the items registered with it, for
// as long as their service is on the bus. It answers from a thread of its own, since Qt asks it
// with calls that wait for the answer.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ HostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ Items)
public:
    explicit FakeWatcher(const QDBusConnection& bus)
        : m_bus(bus) {}

    bool HostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList Items() const {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        auto* watcher = new QDBusServiceWatcher(service, m_bus,
                                                QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this, watcher](const QString& gone) {
                    const QMutexLocker lock(&m_mutex);
                    m_items.removeAll(gone);
                    watcher->deleteLater();
                });
        const QMutexLocker lock(&m_mutex);
        m_items << service;
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QStringList m_items;
};

// One entry of a D-Bus menu.
struct MenuEntry {
    int id = 0;
    QString label; // without its mnemonic
};

class TestTrayIcon : public FormTest {
    Q_OBJECT

    QDBusConnection m_bus{QString()};
    QThread m_watcherThread;
    std::unique_ptr<FakeWatcher> m_watcher;

    // The answer to a call on the bus, read without blocking the window's events, which serve
    // the item called.
    QDBusMessage Call(const QDBusMessage& message) {
        QDBusPendingCall call = m_bus.asyncCall(message);
        if (!QTest::qWaitFor([&] { return call.isFinished(); }, 10000))
            return {};
        return call.reply();
    }
    // The service of the status notifier item registered with the watcher that answers on the
    // bus; empty when there is none.
    QString Item() {
        for (const QString& service : m_watcher->Items()) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                service, ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            get << ItemInterface << QStringLiteral("Status");
            if (Call(get).type() == QDBusMessage::ReplyMessage)
                return service;
        }
        return {};
    }
    QVariant ItemProperty(const QString& name) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            Item(), ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << ItemInterface << name;
        return Call(get).arguments().value(0).value<QDBusVariant>().variant();
    }
    // The item's tooltip: its title, (sa(iiay)ss) on the bus.
    QString ToolTip() {
        const QDBusArgument tip = ItemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
        QString icon, title, text;
        tip.beginStructure();
        tip >> icon;
        tip.beginArray();
        while (!tip.atEnd()) {
            int width = 0, height = 0;
            QByteArray pixels;
            tip.beginStructure();
            tip >> width >> height >> pixels;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        return title;
    }
    // The entries of the item's menu that have a label, in order: (ia{sv}av) on the bus.
    static void ReadLayout(const QDBusArgument& layout, QList<MenuEntry>& entries) {
        int id = 0;
        QVariantMap properties;
        layout.beginStructure();
        layout >> id >> properties;
        const QString label = properties.value(QStringLiteral("label")).toString();
        if (!label.isEmpty())
            entries << MenuEntry{id, QString(label).remove(u'_')};
        layout.beginArray();
        while (!layout.atEnd()) {
            QDBusVariant child;
            layout >> child;
            ReadLayout(child.variant().value<QDBusArgument>(), entries);
        }
        layout.endArray();
        layout.endStructure();
    }
    QList<MenuEntry> Menu() {
        const QString path = ItemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QDBusMessage layout = QDBusMessage::createMethodCall(Item(), path, MenuInterface,
                                                             QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList();
        QList<MenuEntry> entries;
        const QDBusMessage reply = Call(layout);
        if (reply.arguments().size() == 2)
            ReadLayout(reply.arguments().at(1).value<QDBusArgument>(), entries);
        return entries;
    }
    QStringList MenuLabels() {
        QStringList labels;
        for (const MenuEntry& entry : Menu())
            labels << entry.label;
        return labels;
    }
    // The person chooses the menu's command of that label.
    bool Choose(const QString& label) {
        const QString path = ItemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        for (const MenuEntry& entry : Menu()) {
            if (entry.label != label)
                continue;
            QDBusMessage event = QDBusMessage::createMethodCall(Item(), path, MenuInterface,
                                                                QStringLiteral("Event"));
            event << entry.id << QStringLiteral("clicked")
                  << QVariant::fromValue(QDBusVariant(QVariant(0))) << uint(0);
            return Call(event).type() == QDBusMessage::ReplyMessage;
        }
        return false;
    }
    // A click on the icon.
    bool Activate() {
        QDBusMessage activate = QDBusMessage::createMethodCall(Item(), ItemPath, ItemInterface,
                                                               QStringLiteral("Activate"));
        activate << 0 << 0;
        return Call(activate).type() == QDBusMessage::ReplyMessage;
    }

    // The buttons of the question that closing the window asks during a batch, once it shows;
    // the one whose caption is `press` is pressed.
    QStringList AnswerClose(const QString& press) {
        QStringList captions;
        WhenReady(
            [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->isVisible();
            },
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QAbstractButton* pressed = nullptr;
                for (QAbstractButton* button : box->buttons()) {
                    captions << button->text();
                    if (button->text() == press)
                        pressed = button;
                }
                if (pressed)
                    pressed->click();
                else
                    box->reject();
            });
        m_form->close();
        if (!QTest::qWaitFor([&] { return !captions.isEmpty(); }, 10000))
            qWarning("no question on closing");
        return captions;
    }

    void StartBatch(const QString& lines) {
        Child<QPlainTextEdit>("amemo")->setPlainText(lines);
        m_form->startdownClick();
        QVERIFY(m_form->BatchRunning());
    }

private slots:
    void initTestCase() {
        if (!g_haveX)
            QSKIP("needs Xvfb");
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run under dbus-run-session");
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("status notifier watcher"));
        QVERIFY(m_bus.isConnected());
        m_watcher = std::make_unique<FakeWatcher>(m_bus);
        m_watcherThread.start();
        m_watcher->moveToThread(&m_watcherThread);
        QVERIFY(m_bus.registerObject(WatcherPath, m_watcher.get(),
                                     QDBusConnection::ExportAllSlots |
                                         QDBusConnection::ExportAllProperties));
    }
    void cleanupTestCase() {
        m_bus.unregisterObject(WatcherPath);
        m_watcherThread.quit();
        m_watcherThread.wait();
        m_watcher.reset();
    }
    void init() {
        // Before the first batch asks whether there is a tray: Qt asks the theme once.
        QVERIFY(m_bus.registerService(WatcherService));
        OpenForm();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() {
        CloseForm();
        m_bus.unregisterService(WatcherService);
        QTRY_COMPARE(Item(), QString());
    }

    // From the batch's start to its end: which address of how many is under way and its title,
    // and the three commands.
    void itemFollowsTheBatch() {
        QCOMPARE(Item(), QString());
        SetScript(QStringLiteral("entries:3\nsleep:300\nexit:0"));
        StartBatch(QStringLiteral("https://www.youtube.com/playlist?list=PLfake"));
        QTRY_VERIFY(!Item().isEmpty());
        QCOMPARE(MenuLabels(), (QStringList{"Show Quorvane", "Stop", "Exit"}));
        const QString second = Name() + QStringLiteral(" \u2014 2 of 3: Fake video 2");
        QTRY_COMPARE_WITH_TIMEOUT(ToolTip(), second, 10000);
        WaitForBatch(*m_form);
        QVERIFY(m_form->isActiveWindow());
        // In sight at its end, the batch leaves nothing in the tray.
        QTRY_COMPARE(Item(), QString());
        QVERIFY2(Console().contains("Done: 3 of 3 downloaded"), qPrintable(Console()));
    }

    void stopInTheMenuStopsTheBatch() {
        SetScript(QStringLiteral("sleep:20000\nexit:0"));
        StartBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QTRY_VERIFY(!Item().isEmpty());
        QTRY_VERIFY(ToolTip().contains(" \u2014 1 of 2: https://youtu.be/a"));
        QVERIFY(Choose(QStringLiteral("Stop")));
        QTRY_VERIFY(!m_form->BatchRunning());
        QCOMPARE(Calls().size(), 1);
        QVERIFY2(Console().contains("Stopped.\nDone: 0 of 2 downloaded"), qPrintable(Console()));
        QTRY_COMPARE(Item(), QString());
    }

    // Closing the window offers the tray: the batch goes on there without it, and the icon stays
    // after it until the window is back.
    void keepDownloadingInTheTray_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Show Quorvane") << true;
        QTest::newRow("a click on the icon") << false;
    }
    void keepDownloadingInTheTray() {
        QFETCH(bool, byMenu);
        SetScript(QStringLiteral("sleep:400\nexit:0"));
        StartBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QTRY_VERIFY(!Item().isEmpty());
        QStringList captions = AnswerClose(QStringLiteral("&Keep downloading in the tray"));
        captions.sort();
        QCOMPARE(captions, (QStringList{"&Keep downloading in the tray", "&No", "&Yes"}));
        QTRY_VERIFY(!m_form->isVisible());
        QVERIFY(m_form->BatchRunning());
        WaitForBatch(*m_form);
        QCOMPARE(Calls().size(), 2);
        QVERIFY2(Console().contains("Done: 2 of 2 downloaded"), qPrintable(Console()));
        QVERIFY(!m_form->isVisible());
        QVERIFY(!Item().isEmpty());
        QVERIFY(ToolTip().endsWith(" \u2014 Done: 2 of 2 downloaded"));
        QVERIFY(byMenu ? Choose(QStringLiteral("Show Quorvane")) : Activate());
        QTRY_VERIFY(m_form->isVisible());
        QTRY_COMPARE(Item(), QString());
    }

    // Without a tray nothing shows, and closing asks as before.
    void noTrayNoOffer() {
        m_bus.unregisterService(WatcherService);
        SetScript(QStringLiteral("sleep:400\nexit:0"));
        StartBatch(QStringLiteral("https://youtu.be/a"));
        QStringList captions = AnswerClose(QStringLiteral("&No"));
        captions.sort();
        QCOMPARE(captions, (QStringList{"&No", "&Yes"}));
        QVERIFY(m_form->isVisible());
        WaitForBatch(*m_form);
        QCOMPARE(m_watcher->Items(), QStringList());
    }

    // The tray's Exit asks nothing more: the batch ends as Exit's "yes" ends it, and so does the
    // program. Last: the program's end ends every event loop started after it.
    void exitInTheMenuEndsTheProgram() {
        SetScript(QStringLiteral("sleep:20000\nexit:0"));
        StartBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QTRY_VERIFY(!Item().isEmpty());
        AnswerClose(QStringLiteral("&Keep downloading in the tray"));
        QTRY_VERIFY(!m_form->isVisible());
        // The program's end leaves the event loop it is in.
        ModalAnswerer answerer(QMessageBox::No);
        QEventLoop loop;
        bool timedOut = false;
        QTimer::singleShot(0, this, [&] { QVERIFY(Choose(QStringLiteral("Exit"))); });
        QTimer::singleShot(15000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec();
        QVERIFY(!timedOut);
        QVERIFY(!m_form->BatchRunning());
        QCOMPARE(answerer.Texts(), QStringList());
        QCOMPARE(Calls().size(), 1);
        // Not the person's stop: the next start offers what is left.
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*.json"}).size(), 1);
    }
};

int main(int argc, char** argv) {
    // The display is set before the application connects to one.
    return RunOnOwnX<TApplication, TestTrayIcon>(argc, argv, g_haveX);
}

#include "tst_trayicon.moc"
