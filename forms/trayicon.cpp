#include "trayicon.h"

#include "batchview.h"
#include "downloadbatch.h"

#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

TrayIcon::TrayIcon(QWidget& window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_icon(new QSystemTrayIcon(this)) {
    connect(m_menu.addAction(tr("&Show Quorvane")), &QAction::triggered, this,
            &TrayIcon::ShowWindow);
    connect(m_menu.addAction(tr("S&top")), &QAction::triggered, this, &TrayIcon::Stop);
    m_menu.addSeparator();
    connect(m_menu.addAction(tr("E&xit")), &QAction::triggered, this, &TrayIcon::Exit);
    m_icon->setContextMenu(&m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit ShowWindow();
            });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::ShowWindow);
    // The window back in sight is where the person is: the icon's errand after a batch is done.
    m_window.installEventFilter(this);
}

TrayIcon::~TrayIcon() {
    // Before the menu it holds on to.
    delete m_icon;
}

bool TrayIcon::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::Shown() const {
    return m_icon->isVisible();
}

void TrayIcon::Hear(DownloadBatch& batch, bool available) {
    m_available = available;
    m_running = true;
    m_number = 0;
    m_total = batch.Total();
    ShowTip(BatchView::WindowName());
    connect(&batch, &DownloadBatch::DownloadStarting, this,
            [this, &batch](int number, const QString& address) {
                m_number = number;
                m_total = batch.Total();
                ShowTip(tr("%1 \u2014 %2 of %3: %4")
                            .arg(BatchView::WindowName())
                            .arg(m_number)
                            .arg(m_total)
                            .arg(address));
            });
    // The title, once the downloader or the playlist's listing has said it.
    connect(&batch, &DownloadBatch::EntryChanged, this, [this, &batch](int entry) {
        const DownloadEntry& changed = batch.Entries().at(entry);
        if (changed.state != DownloadState::Downloading || changed.title.isEmpty())
            return;
        ShowTip(tr("%1 \u2014 %2 of %3: %4")
                    .arg(BatchView::WindowName())
                    .arg(m_number)
                    .arg(m_total)
                    .arg(changed.title));
    });
    Update();
}

void TrayIcon::BatchEnded(const QString& summary, bool outOfSight) {
    m_running = false;
    if (outOfSight && Shown())
        m_kept = true;
    ShowTip(QStringLiteral("%1 \u2014 %2").arg(BatchView::WindowName(), summary));
    Update();
}

void TrayIcon::HideWindow() {
    if (!Shown())
        return; // never a window out of reach
    m_kept = true;
    m_window.hide();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && m_kept && m_window.isVisible() &&
        (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        m_kept = false;
        Update();
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::Update() {
    const bool wanted = m_available && (m_running || m_kept);
    if (wanted == m_icon->isVisible())
        return;
    if (!wanted) {
        m_icon->hide();
        return;
    }
    m_icon->setIcon(m_window.windowIcon());
    m_icon->show();
    emit Showing();
}

void TrayIcon::ShowTip(const QString& text) {
    // Each step of the download says it again; the desktop hears of a change only.
    if (m_icon->toolTip() != text)
        m_icon->setToolTip(text);
}
