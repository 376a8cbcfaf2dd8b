#include "downloadoptions.h"

#include "batchchoices.h"
#include "browserprofiles.h"
#include "cookiesfile.h"
#include "downloadarguments.h"
#include "filenamedialog.h"
#include "subtitlechoice.h"

#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include <functional>
#include <span>

namespace {

const QString Title = QStringLiteral("Quorvane");

// The browser's name as people know it.
QString Label(const QString& browser) {
    for (const BrowserProfiles::Browser& installed : BrowserProfiles::Installed()) {
        if (installed.name == browser)
            return installed.label;
    }
    return browser;
}

// The items of one choice in a menu, in one group, the current one checked; `chosen` hears the
// key of the one the person picks.
template <typename Key, typename Chosen>
QList<QAction*> AddChoices(QMenu& menu, QActionGroup& group,
                           const QList<QPair<Key, QString>>& choices, const Key& current,
                           Chosen chosen) {
    QList<QAction*> actions;
    for (const auto& [key, text] : choices) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(key == current);
        group.addAction(action);
        QObject::connect(action, &QAction::triggered, &group, [chosen, key] { chosen(key); });
        actions << action;
    }
    return actions;
}

// The items of a choice of numbers (their values in the items' data), the current one checked.
void AddNumbers(QMenu& menu, QActionGroup& group, std::span<const int> values, int current,
                const std::function<QString(int)>& label) {
    for (const int value : values) {
        QAction* action = menu.addAction(label(value));
        action->setCheckable(true);
        action->setChecked(value == current);
        action->setData(value);
        group.addAction(action);
    }
}

// Checks the item of the value.
void CheckNumber(const QActionGroup& group, int value) {
    for (QAction* action : group.actions())
        action->setChecked(action->data().toInt() == value);
}

} // namespace

DownloadOptions::DownloadOptions(const Menus& menus, QWidget& window)
    : QObject(&window)
    , m_cookiesMenu(menus.cookies)
    , m_window(window)
    , m_pauseGroup(new QActionGroup(&menus.pause))
    , m_limitGroup(new QActionGroup(&menus.limit))
    , m_atOnceGroup(new QActionGroup(&menus.atOnce))
    , m_skipDownloaded(menus.skipDownloaded)
    , m_subtitlesMenu(menus.subtitles)
    , m_tags(menus.tags)
    , m_otherSites(menus.otherSites)
    , m_copiedAddresses(menus.copiedAddresses)
    , m_userConfig(menus.userConfig)
    , m_sponsorBlockMenu(menus.sponsorBlock)
    , m_fileNamesMenu(menus.fileNames) {
    AddNumbers(menus.pause, *m_pauseGroup, BatchChoices::Pauses, m_pause, [](int seconds) {
        return seconds == 0 ? tr("&None") : tr("&%n seconds", nullptr, seconds);
    });
    // "1&0": every item keeps a mnemonic of its own.
    AddNumbers(menus.limit, *m_limitGroup, BatchChoices::SpeedLimits, m_limit, [](int megabytes) {
        return megabytes == 0 ? tr("&None")
                              : (megabytes == 10 ? tr("1&0 MB/s") : tr("&%1 MB/s").arg(megabytes));
    });
    AddNumbers(menus.atOnce, *m_atOnceGroup, BatchChoices::AtOnce, m_atOnce,
               [](int count) { return QStringLiteral("&%1").arg(count); });
    menus.atOnce.menuAction()->setToolTip(
        tr("How many downloads run at the same time. More than 2 at once makes YouTube's limits "
           "likelier; a speed limit is shared among them."));
    for (const auto& [group, value] :
         {std::pair{m_pauseGroup, &m_pause}, std::pair{m_limitGroup, &m_limit},
          std::pair{m_atOnceGroup, &m_atOnce}}) {
        connect(group, &QActionGroup::triggered, this, [this, value](QAction* action) {
            *value = action->data().toInt();
            emit Changed();
        });
    }
    m_skipDownloaded.setToolTip(
        tr("Videos downloaded before with this option on are not downloaded again (one record "
           "for Video, one for Audio; not for clips or a format chosen for one video)"));
    m_userConfig.setToolTip(
        tr("yt-dlp then reads your own configuration file (~/.config/yt-dlp/config and the "
           "others), whose options can change the format, the file names or how a download ends, "
           "and make downloads fail"));
    for (QAction* action :
         {&m_skipDownloaded, &m_tags, &m_otherSites, &m_copiedAddresses, &m_userConfig}) {
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &DownloadOptions::Changed);
    }
    FillSubtitles();
    m_sponsorBlockMenu.menuAction()->setToolTip(
        tr("For YouTube videos: yt-dlp asks SponsorBlock's public server for the video's "
           "segments (with the first characters of a hash of the video's id, not the id itself). "
           "Needs ffmpeg."));
    // Filled as it opens, which start-up does not pay for; ffmpeg installed meanwhile shows then.
    connect(&m_sponsorBlockMenu, &QMenu::aboutToShow, this, &DownloadOptions::FillSponsorBlock);
    connect(&m_fileNamesMenu, &QMenu::aboutToShow, this, &DownloadOptions::FillFileNames);
    // Browsers installed meanwhile show the next time the menu opens.
    connect(&m_cookiesMenu, &QMenu::aboutToShow, this, &DownloadOptions::FillCookies);
    FillCookies();
}

void DownloadOptions::FillCookies() {
    m_cookiesMenu.clear();
    delete m_cookiesGroup;
    m_cookiesGroup = new QActionGroup(this);
    QActionGroup* group = m_cookiesGroup;
    const bool offered = CookiesOffered();
    const auto add = [&](const QString& text, bool checked, bool enabled) {
        QAction* action = m_cookiesMenu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        action->setEnabled(enabled);
        group->addAction(action);
        return action;
    };
    connect(add(tr("&None"), m_browser.isEmpty() && m_file.isEmpty(), true), &QAction::triggered,
            this, [this] { ChooseBrowser({}); });
    for (const BrowserProfiles::Browser& browser : BrowserProfiles::Installed()) {
        connect(add(browser.label, browser.name == m_browser, offered), &QAction::triggered, this,
                [this, name = browser.name] { ChooseBrowser(name); });
    }
    if (!m_file.isEmpty()) {
        // The file chosen, as a choice of its own.
        connect(add(QFileInfo(m_file).fileName(), true, offered), &QAction::triggered, this,
                [this] { ChooseCookiesFile(m_file); });
    }
    m_cookiesMenu.addSeparator();
    QAction* file = m_cookiesMenu.addAction(tr("A &cookies.txt file\u2026"));
    file->setEnabled(offered);
    connect(file, &QAction::triggered, this, &DownloadOptions::AskForCookiesFile);
    // Why cookies are not offered, or may not go: as a line that cannot be chosen.
    const QString since = CookiePolicy::SafeSince.toString(u"yyyy.MM.dd");
    QString note;
    if (!offered)
        note = tr("Cookies need yt-dlp %1 or later, which sends them to their own site only: "
                  "About > Update downloader")
                   .arg(since);
    else if (m_asking)
        note = tr("Asking the downloader which version it is…");
    else if (!m_release.isValid())
        note = tr("The downloader has not told which version it is: cookies go only to yt-dlp "
                  "%1 or later, once it does")
                   .arg(since);
    if (!note.isEmpty()) {
        m_cookiesMenu.addSeparator();
        m_cookiesMenu.addAction(note)->setEnabled(false);
    }
}

void DownloadOptions::FillSubtitles() {
    m_subtitlesMenu.clear();
    auto* group = new QActionGroup(&m_subtitlesMenu);
    const QString language = QLocale().nativeLanguageName();
    const QList<QPair<QString, QString>> choices{
        {QString(), tr("&None")},
        {SubtitleChoice::Window, tr("In the &window's language (%1)").arg(language)},
        {SubtitleChoice::English, tr("&English")},
        {SubtitleChoice::All, tr("Every written &language")},
    };
    AddChoices(m_subtitlesMenu, *group, choices, m_subtitles, [this](const QString& key) {
        m_subtitles = key;
        m_automatic->setEnabled(SubtitleChoice::Single(key));
        emit Changed();
    });
    m_subtitlesMenu.addSeparator();
    // Automatic translations into every language would bring the site's "too many requests".
    m_automatic = m_subtitlesMenu.addAction(tr("Also &automatic ones (one language)"));
    m_automatic->setCheckable(true);
    m_automatic->setChecked(m_automaticSubtitles);
    m_automatic->setEnabled(SubtitleChoice::Single(m_subtitles));
    connect(m_automatic, &QAction::triggered, this, [this](bool checked) {
        m_automaticSubtitles = checked;
        emit Changed();
    });
}

void DownloadOptions::FillSponsorBlock() {
    using Choice = DownloadArguments::SponsorBlock;
    m_sponsorBlockMenu.clear();
    delete m_sponsorBlockGroup; // of the last time the menu opened
    m_sponsorBlockGroup = new QActionGroup(&m_sponsorBlockMenu);
    const QList<QPair<Choice, QString>> choices{
        {Choice::Off, tr("&Off")},
        {Choice::Mark, tr("&Mark segments as chapters")},
        {Choice::Remove, tr("&Remove sponsor segments")},
    };
    AddChoices(m_sponsorBlockMenu, *m_sponsorBlockGroup, choices, m_sponsorBlock,
               [this](Choice choice) {
                   m_sponsorBlock = choice;
                   emit Changed();
               });
    // yt-dlp needs ffmpeg to write the chapters or cut the segments.
    const QStringList folders = m_tools ? m_tools().searchPath : QStringList();
    const QString ffmpeg = QStringLiteral("ffmpeg");
    if ((folders.isEmpty() || QStandardPaths::findExecutable(ffmpeg, folders).isEmpty()) &&
        QStandardPaths::findExecutable(ffmpeg).isEmpty()) {
        m_sponsorBlockMenu.addSeparator();
        m_sponsorBlockMenu
            .addAction(tr("Needs ffmpeg, which was not found: install it (on Windows, About > "
                          "Update downloader gets it)"))
            ->setEnabled(false);
    }
}

void DownloadOptions::FillFileNames() {
    using Kind = FileNamePattern::Kind;
    m_fileNamesMenu.clear();
    delete m_fileNamesGroup; // of the last time the menu opened
    m_fileNamesGroup = new QActionGroup(&m_fileNamesMenu);
    const QList<QPair<Kind, QString>> choices{
        {Kind::TitleId, tr("Title-&id")},
        {Kind::Title, tr("&Title")},
        {Kind::DateTitle, tr("&Date Title")},
    };
    const QList<QAction*> actions =
        AddChoices(m_fileNamesMenu, *m_fileNamesGroup, choices, m_fileNames, [this](Kind kind) {
            m_fileNames = kind;
            emit Changed();
        });
    // Each shows its pattern.
    for (qsizetype i = 0; i < actions.size(); ++i)
        actions.at(i)->setToolTip(FileNamePattern::Template(choices.at(i).first));
    // An & of the pattern is shown, not taken for a mnemonic.
    const QString shown = QString(m_customPattern).replace(u'&', QStringLiteral("&&"));
    QAction* custom = m_fileNamesMenu.addAction(
        shown.isEmpty() ? tr("&Custom\u2026") : tr("&Custom: %1\u2026").arg(shown));
    custom->setCheckable(true);
    custom->setChecked(m_fileNames == Kind::Custom);
    custom->setToolTip(tr("A yt-dlp output template of your own"));
    m_fileNamesGroup->addAction(custom);
    connect(custom, &QAction::triggered, this, &DownloadOptions::AskForPattern);
}

void DownloadOptions::AskForPattern() {
    const BatchTools tools = m_tools ? m_tools() : BatchTools{};
    FileNameDialog dialog(m_customPattern.isEmpty() ? FileNamePattern::Template(m_fileNames)
                                                    : m_customPattern,
                          tools.downloader, tools.searchPath, &m_window);
    if (dialog.exec() == QDialog::Accepted) {
        m_customPattern = dialog.Pattern();
        m_fileNames = FileNamePattern::Kind::Custom;
        emit Changed();
    }
    FillFileNames();
}

bool DownloadOptions::AutomaticSubtitles() const {
    return m_automaticSubtitles && SubtitleChoice::Single(m_subtitles);
}

bool DownloadOptions::SkipDownloaded() const {
    return m_skipDownloaded.isChecked();
}

bool DownloadOptions::Tags() const {
    return m_tags.isChecked();
}

bool DownloadOptions::OtherSites() const {
    return m_otherSites.isChecked();
}

bool DownloadOptions::CopiedAddresses() const {
    return m_copiedAddresses.isChecked();
}

bool DownloadOptions::UserConfig() const {
    return m_userConfig.isChecked();
}

void DownloadOptions::Apply(BatchChoices& choices) const {
    choices.cookiesFromBrowser = m_browser;
    choices.cookiesFile = m_file;
    choices.pauseSeconds = m_pause;
    // With a pause between downloads, the requests of one download are spaced too.
    choices.sleepRequests = m_pause > 0 ? 1 : 0;
    choices.limitMegabytes = m_limit;
    choices.atOnce = m_atOnce;
    choices.skipDownloaded = SkipDownloaded();
    choices.subtitles = SubtitleChoice::Languages(m_subtitles, QLocale().name());
    choices.automaticSubtitles = AutomaticSubtitles();
    choices.tags = Tags();
    choices.otherSites = OtherSites();
    choices.userConfig = UserConfig();
    choices.sponsorBlock = m_sponsorBlock;
    // The first pattern is the one every downloader got: given as it always was.
    if (m_fileNames != FileNamePattern::Kind::TitleId)
        choices.outputTemplate = FileNamePattern::Template(m_fileNames, m_customPattern);
}

QList<QPair<QString, QString>> DownloadOptions::ReportLines() const {
    QList<QPair<QString, QString>> lines;
    QString cookies = QStringLiteral("none");
    if (!m_browser.isEmpty())
        cookies = QStringLiteral("browser ") + m_browser;
    else if (!m_file.isEmpty())
        cookies = QStringLiteral("file ") + m_file;
    lines << qMakePair(QStringLiteral("Cookies from"), cookies);
    lines << qMakePair(QStringLiteral("Pause between downloads"),
                       QStringLiteral("%1 s").arg(m_pause));
    lines << qMakePair(QStringLiteral("Limit download speed"),
                       m_limit == 0 ? QStringLiteral("none")
                                    : QStringLiteral("%1 MB/s").arg(m_limit));
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    lines << qMakePair(QStringLiteral("Downloads at once"), QString::number(m_atOnce));
    lines << qMakePair(QStringLiteral("Skip videos already downloaded"), onOff(SkipDownloaded()));
    QString subtitles = QStringLiteral("none");
    if (!m_subtitles.isEmpty()) {
        subtitles = SubtitleChoice::Languages(m_subtitles, QLocale().name());
        if (AutomaticSubtitles())
            subtitles += QStringLiteral(", automatic ones too");
    }
    lines << qMakePair(QStringLiteral("Subtitles"), subtitles);
    lines << qMakePair(QStringLiteral("Title, artist and cover in the file"), onOff(Tags()));
    lines << qMakePair(QStringLiteral("Other sites too"), onOff(OtherSites()));
    lines << qMakePair(QStringLiteral("Add copied addresses"), onOff(CopiedAddresses()));
    lines << qMakePair(QStringLiteral("Use my yt-dlp configuration file"), onOff(UserConfig()));
    lines << qMakePair(QStringLiteral("SponsorBlock"),
                       m_sponsorBlock == DownloadArguments::SponsorBlock::Mark
                           ? QStringLiteral("mark segments as chapters")
                       : m_sponsorBlock == DownloadArguments::SponsorBlock::Remove
                           ? QStringLiteral("remove sponsor segments")
                           : QStringLiteral("off"));
    lines << qMakePair(QStringLiteral("File names"),
                       FileNamePattern::Template(m_fileNames, m_customPattern));
    return lines;
}

void DownloadOptions::Restore(const RememberedChoices::Values& kept) {
    m_browser = kept.cookiesFromBrowser;
    m_file = kept.cookiesFromBrowser.isEmpty() ? kept.cookiesFile : QString();
    m_pause = kept.pauseSeconds;
    m_limit = kept.limitMegabytes;
    m_atOnce = kept.atOnce;
    CheckNumber(*m_pauseGroup, m_pause);
    CheckNumber(*m_limitGroup, m_limit);
    CheckNumber(*m_atOnceGroup, m_atOnce);
    m_skipDownloaded.setChecked(kept.skipDownloaded);
    m_subtitles = kept.subtitles;
    m_automaticSubtitles = kept.automaticSubtitles;
    m_tags.setChecked(kept.tags);
    m_otherSites.setChecked(kept.otherSites);
    m_copiedAddresses.setChecked(kept.copiedAddresses);
    m_userConfig.setChecked(kept.userConfig);
    m_sponsorBlock = kept.sponsorBlock;
    m_fileNames = kept.fileNames;
    m_customPattern = kept.customPattern;
    FillSubtitles();
    FillCookies();
}

void DownloadOptions::SetDownloaderRelease(QDate release, bool asking) {
    m_release = release;
    m_asking = asking;
    FillCookies();
}

bool DownloadOptions::CookiesOffered() const {
    // An unknown version may still be told: the batch asks before it gives any cookie.
    return !m_release.isValid() || CookiePolicy::Keeps(m_release);
}

QString DownloadOptions::CookiesLine(CookiePolicy::Sent sent) const {
    switch (sent) {
    case CookiePolicy::Sent::NotChosen:
        return {};
    case CookiePolicy::Sent::Given:
        if (!m_browser.isEmpty())
            return tr("Cookies from %1 (Options > Cookies from).").arg(Label(m_browser));
        return tr("Cookies from %1 (Options > Cookies from).")
            .arg(QDir::toNativeSeparators(m_file));
    default:
        return CookiePolicy::WithheldText(sent);
    }
}

void DownloadOptions::ChooseBrowser(const QString& browser) {
    m_browser = browser;
    m_file.clear();
    Refill();
    emit Changed();
}

void DownloadOptions::Refill() {
    // Not while the menu's own action is still emitting the signal that brought us here.
    QMetaObject::invokeMethod(this, &DownloadOptions::FillCookies, Qt::QueuedConnection);
}

void DownloadOptions::AskForCookiesFile() {
    const QString start = m_file.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                              : QFileInfo(m_file).absolutePath();
    const QString path =
        QFileDialog::getOpenFileName(&m_window, tr("Cookies from a cookies.txt file"), start,
                                     tr("Cookies files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        ChooseCookiesFile(path);
}

void DownloadOptions::ChooseCookiesFile(const QString& path) {
    const ::CookiesFile cookies = ::CookiesFile::Check(path);
    if (!cookies.Usable()) {
        QMessageBox::warning(&m_window, Title, cookies.Message());
        Refill(); // the earlier choice stays checked
        return;
    }
    if (!cookies.LeftOut().isEmpty())
        QMessageBox::information(&m_window, Title, cookies.LeftOutMessage());
    m_browser.clear();
    m_file = QFileInfo(path).absoluteFilePath();
    Refill();
    emit Changed();
}
