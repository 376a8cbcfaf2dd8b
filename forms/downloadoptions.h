#pragma once

#include "downloadbatch.h"

#include <QDate>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The Options menu's "Cookies from" and "Pause between downloads": one choice each, shown as a
// checked item. Cookies are offered only to a downloader that sends them to their own site alone
// (yt-dlp 2023.07.06 and later); with an older one the menu says why they are not, and while the
// downloader has not told its version it says so (the batch asks it before giving it any). A
// cookies.txt file is checked when it is chosen; the batch checks it again and hands the
// downloader a copy.
class DownloadOptions : public QObject {
    Q_OBJECT
public:
    DownloadOptions(QMenu& cookies, QMenu& pause, QWidget& window);

    QString CookiesFromBrowser() const { return m_browser; }
    QString CookiesFile() const { return m_file; }
    int PauseSeconds() const { return m_pause; }
    // What was kept from the last run; anything not offered is left as it is.
    void Restore(const QString& browser, const QString& file, int pauseSeconds);
    // The release of the downloader batches run; an invalid date when it is not known, while
    // `asking` it is being asked.
    void SetDownloaderRelease(QDate release, bool asking = false);
    // Whether cookies may be chosen: not for a downloader known to be too old for them.
    bool CookiesOffered() const;
    // For the console at the start of a download: where its cookies come from, or why none are
    // sent; empty when none are chosen.
    QString CookiesLine(DownloadBatch::CookiesSent sent) const;

    // The person chose a cookies.txt file: taken when it holds cookies, else left with a message.
    void ChooseCookiesFile(const QString& path);

signals:
    // The person chose something else.
    void Changed();

private:
    void FillCookies();
    void Refill();
    void ChooseBrowser(const QString& browser);
    void AskForCookiesFile();

    QMenu& m_cookiesMenu;
    QWidget& m_window;
    QActionGroup* m_pauseGroup;
    QActionGroup* m_cookiesGroup = nullptr;
    QString m_browser;
    QString m_file;
    int m_pause = 0;
    QDate m_release;
    bool m_asking = true; // the downloader is asked a moment after the window shows
};
