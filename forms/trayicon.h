#pragma once

#include <QMenu>
#include <QObject>
#include <QString>

class DownloadBatch;
class QSystemTrayIcon;
class QWidget;

// Quorvane's icon in the system tray while a batch runs: its tooltip says which address of how
// many is under way and its title, and its menu brings the window back, stops the batch or ends
// the program. The window may be hidden in the tray meanwhile; the icon then stays after the batch
// until the window is shown again. It also stays after a batch that ended while the person was
// elsewhere, whose notification may come from it, until they come back to the window. Where the
// desktop has no tray, nothing of it shows.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QWidget& window, QObject* parent = nullptr);
    ~TrayIcon() override;

    // The icon itself, which the desktop's notifications may come from.
    QSystemTrayIcon& Icon() const { return *m_icon; }
    // Whether the desktop has a tray now.
    static bool Available();
    // Whether it shows now: the window may then be hidden in the tray.
    bool Shown() const;

    // A batch has started: the icon shows where the desktop has a tray (`available`, as asked
    // now), and follows the batch.
    void Hear(DownloadBatch& batch, bool available);
    // The batch has ended with the summary given. `outOfSight`: the person is elsewhere, and the
    // icon stays until they come back.
    void BatchEnded(const QString& summary, bool outOfSight);
    // Hides the window; the icon stays until it is shown again.
    void HideWindow();

signals:
    // The icon shows (again).
    void Showing();
    // The menu's commands, and a click on the icon or on its message (ShowWindow).
    void ShowWindow();
    void Stop();
    void Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    void ShowTip(const QString& text);

    QWidget& m_window;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu m_menu;
    bool m_available = false; // the desktop had a tray at the batch's start
    bool m_running = false;
    bool m_kept = false; // stays after the batch, until the window is back in sight
    int m_number = 0;    // of the download under way
    int m_total = 0;
};
