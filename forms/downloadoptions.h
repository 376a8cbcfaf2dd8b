#pragma once

#include "batchchoices.h"
#include "batchtools.h"
#include "cookiepolicy.h"
#include "filenamepattern.h"
#include "rememberedchoices.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The Options menu's choices for the downloads: "Cookies from", "Pause between downloads", "Limit
// download speed", "Downloads at once" and "Subtitles" (one choice each, shown as a checked item),
// and the switches "Skip videos already downloaded", "Title, artist and cover in the file",
// "SponsorBlock" (a choice), "Other sites too", "Add copied addresses" and "Use my yt-dlp
// configuration file"; all off at first. Cookies are offered only to a downloader that sends them
// to their own site alone (yt-dlp 2023.07.06 and later); with an older one the menu says why they
// are not, and while the downloader has not told its version it says so (the batch asks it before
// giving it any). A cookies.txt file is checked when it is chosen; the batch checks it again and
// hands the downloader a copy.
class DownloadOptions : public QObject {
    Q_OBJECT
public:
    struct Menus {
        QMenu& cookies;
        QMenu& pause;
        QMenu& limit;
        QMenu& subtitles;
        QAction& tags;
        QAction& otherSites;
        QAction& copiedAddresses;
        QAction& userConfig;
        QMenu& sponsorBlock;
        QMenu& fileNames;
        QMenu& atOnce;
        QAction& skipDownloaded;
    };
    DownloadOptions(const Menus& menus, QWidget& window);

    QString CookiesFromBrowser() const { return m_browser; }
    QString CookiesFile() const { return m_file; }
    int PauseSeconds() const { return m_pause; }
    int LimitMegabytes() const { return m_limit; }
    int AtOnce() const { return m_atOnce; }
    // Whether videos downloaded before (the archive of their kind) are skipped.
    bool SkipDownloaded() const;
    // A SubtitleChoice key; empty: none.
    QString Subtitles() const { return m_subtitles; }
    // Only with a single language.
    bool AutomaticSubtitles() const;
    bool Tags() const;
    bool OtherSites() const;
    bool CopiedAddresses() const;
    // Whether yt-dlp reads the person's own configuration files, which may change what Quorvane
    // asked for.
    bool UserConfig() const;
    DownloadArguments::SponsorBlock SponsorBlock() const { return m_sponsorBlock; }
    FileNamePattern::Kind FileNames() const { return m_fileNames; }
    QString CustomPattern() const { return m_customPattern; }
    // The tools a batch would run now: where ffmpeg is looked for before PATH, and the downloader
    // that names a file of a custom pattern.
    void SetTools(std::function<BatchTools()> tools) { m_tools = std::move(tools); }
    // What was kept from the last run; anything not offered is left as it is.
    void Restore(const RememberedChoices::Values& kept);
    // The release of the downloader batches run; an invalid date when it is not known, while
    // `asking` it is being asked.
    void SetDownloaderRelease(QDate release, bool asking = false);
    // Whether cookies may be chosen: not for a downloader known to be too old for them.
    bool CookiesOffered() const;
    // For the console at the start of a download: where its cookies come from, or why none are
    // sent; empty when none are chosen.
    QString CookiesLine(CookiePolicy::Sent sent) const;

    // Puts the choices of the menu into a batch's choices.
    void Apply(BatchChoices& choices) const;
    // The choices for the diagnostic report, by their meaning in English: name, value.
    QList<QPair<QString, QString>> ReportLines() const;

    // Cookies from the browser named, as if chosen in the menu (when the site asks to sign in).
    void UseBrowser(const QString& browser) { ChooseBrowser(browser); }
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
    void FillSubtitles();
    // With a line that says when ffmpeg is not found.
    void FillSponsorBlock();
    void FillFileNames();
    void AskForPattern();

    QMenu& m_cookiesMenu;
    QWidget& m_window;
    QActionGroup* m_pauseGroup;
    QActionGroup* m_limitGroup;
    QActionGroup* m_atOnceGroup;
    QAction& m_skipDownloaded;
    QMenu& m_subtitlesMenu;
    QAction* m_automatic = nullptr;
    QAction& m_tags;
    QAction& m_otherSites;
    QAction& m_copiedAddresses;
    QAction& m_userConfig;
    QMenu& m_sponsorBlockMenu;
    QActionGroup* m_sponsorBlockGroup = nullptr;
    DownloadArguments::SponsorBlock m_sponsorBlock = DownloadArguments::SponsorBlock::Off;
    QMenu& m_fileNamesMenu;
    QActionGroup* m_fileNamesGroup = nullptr;
    FileNamePattern::Kind m_fileNames = FileNamePattern::Kind::TitleId;
    QString m_customPattern;
    std::function<BatchTools()> m_tools;
    QActionGroup* m_cookiesGroup = nullptr;
    QString m_browser;
    QString m_file;
    int m_pause = 0;
    int m_limit = 0;
    int m_atOnce = 1;
    QString m_subtitles;
    bool m_automaticSubtitles = false;
    QDate m_release;
    bool m_asking = true; // the downloader is asked a moment after the window shows
};
