#include "tform1.h"

#include "addresscheck.h"
#include "addresslist.h"
#include "cookiesfile.h"
#include "copyhold.h"
#include "desktopnotifier.h"
#include "diagnosticreport.h"
#include "downloadlogs.h"
#include "downloadoptions.h"
#include "downloadsmodel.h"
#include "downloadswindow.h"
#include "droppedaddresses.h"
#include "fitfont.h"
#include "keptchoices.h"
#include "newerrelease.h"
#include "privatefolder.h"
#include "qualitycatalogue.h"
#include "quorvane_build.h"
#include "rememberedchoices.h"
#include "reportwindow.h"
#include "signaturecheck.h"
#include "siteaddresses.h"
#include "subtitlechoice.h"
#include "testhooks.h"
#include "tform2.h"
#include "toolsupdate.h"
#include "ui_tform1.h"
#include "updatecommand.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {

const QString Title = QStringLiteral("Quorvane");
// The downloader is asked for its version a moment after the window is up: starting a process
// must not hold up the window's first paint.
constexpr int CheckDelayMs = 200;

// "Segoe UI" at 16 pixels, or the desktop's own face where it is not installed.
QFont FontA() {
    return DesignedFont(QStringLiteral("Segoe UI"), 16);
}

// The window's name. A build with the test hooks, which the environment may point at another
// release server, says so.
QString WindowName() {
    return TestHooks::Enabled()
               ? QCoreApplication::translate("TForm1", "%1 (test build)").arg(Title)
               : Title;
}

// A caption as it shows, without the marker of its mnemonic.
QString Visible(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

// A button's caption in a font small enough to show it whole in the button's fixed width.
void FitCaption(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
    button->setFont(
        FitFont(QApplication::font(button), Visible(button->text()), button->width() - margins, 8));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_downloader(DefaultDownloader()) {
    ui->setupUi(this);
    setWindowTitle(WindowName());
    m_console = std::make_unique<ConsoleWriter>(*ui->memconsole);
    m_progress = std::make_unique<ProgressView>(*ui->ProgressBar1);
    ui->save_as->setItemData(0, QStringLiteral("video"));
    ui->save_as->setItemData(1, QStringLiteral("audio"));

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The three captions in font A share one size: the largest at which each fits.
    QFont captions = FontA();
    for (const QLabel* label : {ui->Label1, ui->Label3, ui->Label4}) {
        captions.setPixelSize(
            qMin(captions.pixelSize(),
                 FitFont(FontA(), Visible(label->text()), label->width()).pixelSize()));
    }
    for (QLabel* label : {ui->Label1, ui->Label3, ui->Label4})
        label->setFont(captions);
    // The designed widths suit the designed face and English; let the caption show whole in
    // any other, up to the list's width, and smaller beyond it.
    const int listWidth = ui->amemo->width();
    ui->Label2->setFont(FitFont(ui->Label2->font(), Visible(ui->Label2->text()), listWidth));
    ui->Label2->resize(qBound(ui->Label2->width(), ui->Label2->sizeHint().width(), listWidth),
                       ui->Label2->height());
    for (QPushButton* button : {ui->startdown, ui->Button1, ui->Button2, ui->Button3})
        FitCaption(button);
    ui->centralwidget->setFixedSize(594, 568);
    setFixedSize(594, 568 + menuBar()->sizeHint().height());

    connect(ui->save_as, &QComboBox::currentIndexChanged, this, &TForm1::save_asChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->startdown, &QPushButton::clicked, this, &TForm1::startdownClick);
    connect(ui->MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(ui->MenuItem3, &QAction::triggered, this, &TForm1::MenuItem3Click);
    connect(ui->MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    connect(ui->MenuItem5, &QAction::triggered, this, &TForm1::MenuItem5Click);
    connect(ui->MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    connect(ui->MenuItem20, &QAction::triggered, this, &TForm1::MenuItem20Click);
    ui->MenuItem19->setChecked(RememberedChoices::KeepCurrent());
    connect(ui->MenuItem19, &QAction::triggered, this, &TForm1::MenuItem19Click);
    ui->notice->hide();
    connect(ui->noticeGet, &QPushButton::clicked, this, &TForm1::noticeGetClick);
    connect(ui->noticeLater, &QPushButton::clicked, this, [this] {
        m_offerPutOff = true;
        ShowOffer();
    });
    connect(&m_runtimes, &JsRuntimes::Finished, this, &TForm1::OfferTools);
    connect(ui->MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(ui->MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    m_options =
        new DownloadOptions({*ui->MenuItem12, *ui->MenuItem13, *ui->MenuItem18, *ui->MenuItem16,
                             *ui->MenuItem17, *ui->MenuItem14, *ui->MenuItem15, *ui->MenuItem21},
                            *this);
    m_kept = std::make_unique<KeptChoices>(*ui->MenuItem8, *ui->save_as, *ui->quality,
                                           *ui->folder_name, *m_options);
    // Addresses dropped on the list are added at its end, and so are copied ones when the person
    // asked for them.
    ui->amemo->viewport()->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TForm1::ClipboardChanged);
    m_downloads = new DownloadsModel(this);
    m_notifier = new DesktopNotifier(this);
    connect(m_notifier, &DesktopNotifier::Activated, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TForm1::StopBatch);
    // Ctrl+Return starts, from anywhere in the window; it never stops a batch.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, [this] {
            if (!m_batch && !m_update)
                StartBatch(AddressList::Lines(*ui->amemo));
        });
    }
}

TForm1::~TForm1() {
    // What ends while the window goes reports to no one: not to the window half gone, nor to the
    // About window, which may be gone already.
    for (QObject* worker :
         std::initializer_list<QObject*>{m_batch.get(), m_check.get(), m_update.get()}) {
        if (worker)
            worker->disconnect(this);
    }
    m_about = nullptr;
}

QString TForm1::DefaultDownloader() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/utils/vtq" QUORVANE_EXECUTABLE_SUFFIX));
}

QString TForm1::SpecialFolderPath() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return QDir::toNativeSeparators(QDir::homePath());
    return QDir::toNativeSeparators(desktop);
}

bool TForm1::event(QEvent* event) {
    // Later activations (back from a dialog, the browser or the About window) keep the user's
    // folder and quality; the first one sets them up.
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) &&
        !m_activated) {
        m_activated = true;
        CentreOnScreen();
        FormActivate();
        m_kept->Restore();
        QTimer::singleShot(CheckDelayMs, this, [this] {
            CheckTools();
            CheckDownloader();
            LookBack();
        });
    }
    return QMainWindow::event(event);
}

void TForm1::CentreOnScreen() {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

void TForm1::FormActivate() {
    ui->folder_name->setText(SpecialFolderPath());
    save_asChange();
}

void TForm1::save_asChange() {
    const int kind = ui->save_as->currentIndex();
    if (kind != 0 && kind != 1)
        return;
    ui->quality->clear();
    const QList<QualityOption>& all = QualityCatalogue::All();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].kind == ui->save_as->itemData(kind).toString())
            ui->quality->addItem(all[i].Label(), static_cast<int>(i));
    }
    ui->quality->setCurrentIndex(0);
}

void TForm1::Button1Click() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString(), ui->folder_name->text());
    if (!folder.isEmpty())
        ui->folder_name->setText(QDir::toNativeSeparators(folder));
}

void TForm1::Button2Click() {
    ExploreFolder(ui->folder_name->text());
}

void TForm1::ExploreFolder(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TForm1::MenuItem1Click() {
    close();
}

void TForm1::SetAboutWindow(TForm2* about) {
    m_about = about;
    if (m_about && m_check)
        m_about->SetDownloader(m_check->Description());
}

void TForm1::MenuItem3Click() {
    // Modal to the person; the batch, driven by events, goes on behind it.
    if (m_about)
        m_about->exec();
}

void TForm1::MenuItem4Click() {
    QDesktopServices::openUrl(QUrl(SiteAddresses::HomePage()));
}

void TForm1::MenuItem5Click() {
    QDesktopServices::openUrl(QUrl(SiteAddresses::ReportPage()));
}

void TForm1::MenuItem20Click() {
    const QString report = DiagnosticReportText();
    QGuiApplication::clipboard()->setText(report);
    auto* window = new ReportWindow(report, this);
    window->show();
}

QString TForm1::DiagnosticReportText() const {
    DiagnosticReport report;
    report.quorvane = QStringLiteral(QUORVANE_VERSION_TEXT);
    report.testHooks = TestHooks::Enabled();
    report.system = QSysInfo::prettyProductName() + QStringLiteral(", ") + QSysInfo::kernelType() +
                    QLatin1Char(' ') + QSysInfo::kernelVersion() + QStringLiteral(", ") +
                    QSysInfo::currentCpuArchitecture();
    report.qt = QString::fromLatin1(qVersion()) + QStringLiteral(" (built with ") +
                QStringLiteral(QT_VERSION_STR) + QLatin1Char(')');

    const DownloaderSetup setup = Setup();
    DiagnosticReport::Program downloader{QStringLiteral("Downloader"), setup.Downloader(), {}, {}};
    QStringList notes{setup.OwnDownloader() ? QStringLiteral("Quorvane's own")
                                            : QStringLiteral("utils/vtq")};
    if (m_check && m_check->Downloader() == downloader.path) {
        downloader.version = m_check->Version();
        if (m_check->Release().isValid())
            notes << QStringLiteral("%1 days old").arg(m_check->AgeDays(QDate::currentDate()));
        else if (m_check->Running())
            notes << QStringLiteral("being asked its version");
        else if (m_check->Result() != DownloaderCheck::Outcome::Answered)
            notes << m_check->Description();
    }
    downloader.note = notes.join(QStringLiteral(", "));
    report.programs << downloader;

    const QString tools = setup.Tools().Root();
    const auto ownOrNot = [&tools](const QString& path) {
        return path.startsWith(tools) ? QStringLiteral("Quorvane's own") : QString();
    };
    const JsRuntimes::Found& runtimes = m_runtimes.Result();
    if (runtimes.deno || !runtimes.node) {
        const auto deno = runtimes.deno.value_or(JsRuntimes::Runtime{});
        report.programs << DiagnosticReport::Program{QStringLiteral("JavaScript runtime (Deno)"),
                                                     deno.path, deno.version, ownOrNot(deno.path)};
    }
    if (runtimes.node)
        report.programs << DiagnosticReport::Program{QStringLiteral("JavaScript runtime (Node.js)"),
                                                     runtimes.node->path,
                                                     runtimes.node->version,
                                                     {}};
    DiagnosticReport::Program ffmpeg{QStringLiteral("ffmpeg"), {}, {}, {}};
    if (const auto own = setup.Tools().Current(Tool::Ffmpeg)) {
        ffmpeg = {ffmpeg.name, own->program, own->version, QStringLiteral("Quorvane's own")};
    } else {
        ffmpeg.path = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        ffmpeg.version = DiagnosticReport::AskVersion(ffmpeg.path, {QStringLiteral("-version")});
    }
    report.programs << ffmpeg;
    const QString gpgv = SignatureCheck::Program();
    report.programs << DiagnosticReport::Program{
        QStringLiteral("gpgv"),
        gpgv,
        DiagnosticReport::AskVersion(gpgv, {QStringLiteral("--version")}),
        {}};

    report.checks = setup.Tools().CheckedLines();

    // By their meaning, in English, whatever the window's language.
    report.options << qMakePair(QStringLiteral("Save as"), ui->save_as->currentIndex() == 0
                                                               ? QStringLiteral("Video")
                                                               : QStringLiteral("Audio"));
    report.options << qMakePair(QStringLiteral("Quality"), ui->quality->currentText());
    report.options << qMakePair(QStringLiteral("Save to"), ui->folder_name->text());
    QString cookies = QStringLiteral("none");
    if (!m_options->CookiesFromBrowser().isEmpty())
        cookies = QStringLiteral("browser ") + m_options->CookiesFromBrowser();
    else if (!m_options->CookiesFile().isEmpty())
        cookies = QStringLiteral("file ") + m_options->CookiesFile();
    report.options << qMakePair(QStringLiteral("Cookies from"), cookies);
    report.options << qMakePair(QStringLiteral("Pause between downloads"),
                                QStringLiteral("%1 s").arg(m_options->PauseSeconds()));
    report.options << qMakePair(QStringLiteral("Limit download speed"),
                                m_options->LimitMegabytes() == 0
                                    ? QStringLiteral("none")
                                    : QStringLiteral("%1 MB/s").arg(m_options->LimitMegabytes()));
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    QString subtitles = QStringLiteral("none");
    if (!m_options->Subtitles().isEmpty()) {
        subtitles = SubtitleChoice::Languages(m_options->Subtitles(), QLocale().name());
        if (m_options->AutomaticSubtitles())
            subtitles += QStringLiteral(", automatic ones too");
    }
    report.options << qMakePair(QStringLiteral("Subtitles"), subtitles);
    report.options << qMakePair(QStringLiteral("Title, artist and cover in the file"),
                                onOff(m_options->Tags()));
    report.options << qMakePair(QStringLiteral("Other sites too"), onOff(m_options->OtherSites()));
    report.options << qMakePair(QStringLiteral("Add copied addresses"),
                                onOff(m_options->CopiedAddresses()));
    report.options << qMakePair(QStringLiteral("Use my yt-dlp configuration file"),
                                onOff(m_options->UserConfig()));
    report.options << qMakePair(QStringLiteral("Remember folder and choices"),
                                onOff(ui->MenuItem8->isChecked()));
    report.options << qMakePair(QStringLiteral("Keep the downloader current"),
                                onOff(ui->MenuItem19->isChecked()));

    for (const DownloadBatch::Entry& entry : m_downloads->LastBatch()) {
        if (entry.state == DownloadBatch::State::Failed)
            report.failures << DiagnosticReport::Failure{entry.address, entry.reason,
                                                         entry.command.value(0),
                                                         entry.command.mid(1), entry.log};
    }
    return report.Text();
}

void TForm1::startdownClick() {
    if (m_update) {
        m_update->Stop(); // the button reads "Stop" during an update
        return;
    }
    if (!m_batch) {
        StartBatch(AddressList::Lines(*ui->amemo));
        return;
    }
    // During a batch the button reads "Stop". The second click of a double-click on "Start
    // Download" is no deliberate press of "Stop".
    if (m_batchClock.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return;
    StopBatch();
}

DownloadBatch::Choices TForm1::CurrentChoices() {
    const QVariant selected = ui->quality->currentData();
    const QualityOption option =
        selected.isValid() ? QualityCatalogue::All().value(selected.toInt()) : QualityOption{};
    DownloadBatch::Choices choices;
    choices.kind = ui->save_as->currentData().toString();
    choices.format = option.format;
    choices.level = option.level;
    choices.folder = ui->folder_name->text();
    choices.cookiesFromBrowser = m_options->CookiesFromBrowser();
    choices.cookiesFile = m_options->CookiesFile();
    choices.pauseSeconds = m_options->PauseSeconds();
    // With a pause between downloads, the requests of one download are spaced too.
    choices.sleepRequests = choices.pauseSeconds > 0 ? 1 : 0;
    choices.limitMegabytes = m_options->LimitMegabytes();
    choices.subtitles = SubtitleChoice::Languages(m_options->Subtitles(), QLocale().name());
    choices.automaticSubtitles = m_options->AutomaticSubtitles();
    choices.tags = m_options->Tags();
    choices.otherSites = m_options->OtherSites();
    choices.userConfig = m_options->UserConfig();
    return choices;
}

QDate TForm1::DownloaderRelease() const {
    if (m_release.isValid() && m_releaseOf == ProgramIdentity::Of(Setup().Downloader()))
        return m_release;
    return {};
}

void TForm1::Learn(const DownloaderCheck& check) {
    m_release = check.Release();
    m_releaseOf = check.Identity();
    if (check.Downloader() != Setup().Downloader())
        return;
    m_options->SetDownloaderRelease(DownloaderRelease());
    if (m_about)
        m_about->SetDownloader(check.Description());
}

void TForm1::StartBatch(const QStringList& lines) {
    // A cookies file that went bad since it was chosen stops the batch before it starts: the
    // person learns it now rather than from every address failing.
    if (m_options->CookiesOffered() && !m_options->CookiesFile().isEmpty()) {
        const CookiesFile cookies = CookiesFile::Check(m_options->CookiesFile());
        if (!cookies.Usable()) {
            QMessageBox::warning(this, Title,
                                 cookies.Message() + QStringLiteral("\n\n") +
                                     tr("Choose another under Options > Cookies from, or None."));
            return;
        }
    }
    // The batch works on the lines as they are now; the list stays editable for the next one.
    const DownloaderSetup setup = Setup();
    m_batch = std::make_unique<DownloadBatch>(lines, setup.Downloader(),
                                              [this] { return CurrentChoices(); });
    m_batch->SetSearchPath(setup.SearchPath());
    // No update's clean-up removes a copy the batch runs, in this Quorvane or another.
    m_hold = std::make_unique<CopyHold>(setup.Tools().Root(),
                                        QStringList{QFileInfo(setup.Downloader()).path()} +
                                            setup.SearchPath());
    m_downloads->Follow(*m_batch);
    m_journal.Follow(*m_batch);
    m_batch->SetJsRuntimes(setup.JsRuntimes(m_runtimes.Result()));
    // The release of the downloader this batch runs, when it is the one that answered; for
    // cookies the batch asks any program but Quorvane's own copy itself.
    m_batch->SetDownloaderRelease(DownloaderRelease(), m_releaseOf,
                                  setup.OwnDownloaderAsRecorded());
    connect(m_batch.get(), &DownloadBatch::Output, this, &TForm1::ShowOutput);
    connect(m_batch.get(), &DownloadBatch::RunFailed, this, &TForm1::ShowLine);
    connect(m_batch.get(), &DownloadBatch::Note, this, &TForm1::ShowLine);
    connect(m_batch.get(), &DownloadBatch::InvalidLine, this, &TForm1::ShowInvalidLine);
    connect(m_batch.get(), &DownloadBatch::DownloadStarting, this, &TForm1::DownloadStarting);
    connect(m_batch.get(), &DownloadBatch::Progress, this,
            [this](int percent) { m_progress->Show(percent); });
    connect(m_batch.get(), &DownloadBatch::DownloadEnded, this, [this](bool success) {
        m_busy.Stop();
        m_progress->Finish(success);
    });
    connect(m_batch.get(), &DownloadBatch::Pausing, this, &TForm1::Pausing);
    connect(m_batch.get(), &DownloadBatch::ListingStarting, this, &TForm1::ListingStarting);
    m_playlistVideos = 0;
    connect(m_batch.get(), &DownloadBatch::Listed, this, [this](const QString& title, int videos) {
        m_playlistLine = tr("Playlist \"%1\": %Ln videos", nullptr, videos).arg(title);
        m_playlistVideos = videos;
        m_console->AppendLine(m_playlistLine);
    });
    connect(m_batch.get(), &DownloadBatch::LargePlaylistListed, this, &TForm1::AskLargePlaylist);
    connect(m_batch.get(), &DownloadBatch::AskingDownloader, this, [this] {
        setWindowTitle(tr("%1 \u2014 asking the downloader").arg(WindowName()));
        m_console->AppendLine(
            tr("Asking the downloader which version it is before it gets cookies: "
               "only yt-dlp %1 or later keeps them to their own site.")
                .arg(DownloadArguments::CookiesSafeSince.toString(u"yyyy.MM.dd")));
    });
    connect(m_batch.get(), &DownloadBatch::DownloaderAsked, this, &TForm1::Learn);
    connect(m_batch.get(), &DownloadBatch::Finished, this, &TForm1::BatchEnded);
    m_batchClock.start();
    m_consoleUsed = true;
    SetBusy(true);
    m_batch->Start();
}

void TForm1::ShowInvalidLine(const QString& line) {
    NoteOtherSites({line});
    // Opened rather than run in a loop of its own: the batch goes on when it is closed, and
    // nothing waits under it.
    auto* box = new QMessageBox(QMessageBox::Information, Title, tr("incorrect url ") + line,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    DownloadBatch* batch = m_batch.get();
    connect(box, &QMessageBox::finished, batch, &DownloadBatch::Continue);
    box->show();
}

void TForm1::ListingStarting(const QString&) {
    setWindowTitle(tr("%1 \u2014 listing a playlist").arg(WindowName()));
    m_console->Clear();
    m_progress->Start();
    m_busy.Start();
}

void TForm1::AskLargePlaylist(const QString& title, int videos) {
    // Like the question of a line that is no address: opened, not run, and answered through the
    // batch. Cancel stops the batch, as Stop would.
    auto* box =
        new QMessageBox(QMessageBox::Question, Title,
                        tr("Download all %Ln videos of \"%1\"?", nullptr, videos).arg(title),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    DownloadBatch* batch = m_batch.get();
    connect(box, &QMessageBox::finished, batch, [this, box, batch] {
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        if (answer == QMessageBox::Yes || answer == QMessageBox::No)
            batch->DownloadAll(answer == QMessageBox::Yes);
        else if (batch->Running())
            StopBatch();
    });
    // A batch stopped otherwise (Quorvane quits) takes its question with it.
    connect(batch, &DownloadBatch::Finished, box, &QWidget::close);
    box->show();
}

void TForm1::DownloadStarting(int number, const QString&) {
    setWindowTitle(tr("%1 \u2014 %2 of %3").arg(WindowName()).arg(number).arg(m_batch->Total()));
    m_console->Clear();
    // The videos of a playlist follow its listing one after another: each says where it is from.
    if (m_playlistVideos > 0) {
        --m_playlistVideos;
        m_console->AppendLine(m_playlistLine);
    }
    // Which cookies the download gets, if any: no one is left guessing which source counts.
    const QString cookies = m_options->CookiesLine(m_batch->Cookies());
    if (!cookies.isEmpty())
        m_console->AppendLine(cookies);
    m_progress->Start();
    m_busy.Start();
}

void TForm1::Pausing(int seconds) {
    setWindowTitle(tr("%1 \u2014 waiting %n s", nullptr, seconds).arg(WindowName()));
    m_console->AppendLine(tr("Waiting %n seconds before the next download (Options > Pause "
                             "between downloads).",
                             nullptr, seconds));
}

void TForm1::ShowOutput(const QString& text) {
    m_console->Append(text);
}

void TForm1::ShowLine(const QString& line) {
    m_console->AppendLine(line);
}

void TForm1::StopBatch() {
    if (m_batch) {
        // The person's stop: nothing is offered again at the next start.
        m_journal.Keep(false);
        m_batch->Stop();
    } else if (m_update) {
        m_update->Stop();
    }
}

void TForm1::BatchEnded() {
    if (m_batch->Stopped())
        m_console->AppendLine(tr("Stopped."));
    // The console holds the last address only; the summary keeps the earlier failures in view.
    QStringList summary = m_batch->Summary();
    const QString done = summary.constFirst();
    if (m_batch->Total() > 0)
        m_console->AppendLines(std::move(summary));
    // A batch that ends out of sight says so on the desktop.
    if (OutOfSight()) {
        const int failed = m_batch->Total() - m_batch->Downloaded();
        m_notifier->Notify(done, failed > 0 ? tr("%n failed", nullptr, failed) : QString());
    }
    m_notDownloaded = m_batch->NotDownloaded();
    // It is still emitting the signal that brought us here.
    m_batch.release()->deleteLater();
    m_hold.reset();
    SetBusy(false);
    emit BatchFinished();
    if (EndIfQuitting())
        return;
    // A copy kept current while the batch ran is asked its version now.
    if (m_check && !m_check->Running() && m_check->Downloader() != Setup().Downloader())
        CheckDownloader();
}

bool TForm1::OutOfSight() const {
    if (isMinimized())
        return true;
    // Behind a dialog of its own (About, a message box) the window is in sight all the same.
    for (const QWidget* active = QApplication::activeWindow(); active;
         active = active->parentWidget()) {
        if (active == this)
            return false;
    }
    return true;
}

void TForm1::SetBusy(bool running) {
    ui->startdown->setText(running ? tr("&Stop") : tr("&Start Download"));
    FitCaption(ui->startdown);
    if (!running)
        setWindowTitle(WindowName());
    EnableCommands();
}

void TForm1::EnableCommands() {
    ShowOffer();
    ui->MenuItem6->setEnabled(!m_batch && !m_update && !m_quiet);
    ui->Button3->setEnabled(!m_batch && !m_update && !m_notDownloaded.isEmpty());
}

void TForm1::MenuItem10Click() {
    if (!m_downloadsWindow) {
        m_downloadsWindow = new DownloadsWindow(*m_downloads, this);
        connect(m_downloadsWindow, &DownloadsWindow::DownloadAgain, this, &TForm1::DownloadAgain);
        connect(m_downloadsWindow, &DownloadsWindow::PutBack, this, &TForm1::MenuItem11Click);
    }
    m_downloadsWindow->show();
    m_downloadsWindow->raise();
    m_downloadsWindow->activateWindow();
}

void TForm1::MenuItem11Click() {
    const QStringList recovered = m_downloads->Recovered();
    if (!recovered.isEmpty()) {
        AddressList::Add(*ui->amemo, recovered);
        NoteOtherSites(recovered);
    }
    m_downloads->ForgetRecovered();
    ui->MenuItem11->setEnabled(false);
}

void TForm1::DownloadAgain(const QStringList& addresses) {
    if (m_batch || m_update)
        AddressList::Add(*ui->amemo, addresses);
    else
        StartBatch(addresses);
}

void TForm1::LookBack() {
    DownloadLogs::Prune();
    PrivateFolder::Sweep();
    const BatchJournal::Recovered recovered = BatchJournal::Recover();
    for (const QString& journal : recovered.unreadable)
        m_console->AppendLine(tr("A journal of an earlier batch could not be read and was set "
                                 "aside: %1")
                                  .arg(journal));
    if (recovered.addresses.isEmpty())
        return;
    m_downloads->AddRecovered(recovered.addresses);
    ui->MenuItem11->setEnabled(true);
    m_console->AppendLine(tr("Quorvane ended last time before these addresses were downloaded: "
                             "%1. Downloads > Put back unfinished addresses adds them to the list.")
                              .arg(recovered.addresses.join(QStringLiteral(", "))));
}

void TForm1::Button3Click() {
    if (m_batch || m_update || m_notDownloaded.isEmpty())
        return;
    StartBatch(m_notDownloaded);
}

void TForm1::MenuItem8Click(bool checked) {
    m_kept->SetEnabled(checked);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (watched != ui->amemo->viewport() || (!drag && event->type() != QEvent::Drop))
        return QMainWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    // Text dragged within the list moves as in any text box.
    const auto* source = qobject_cast<const QWidget*>(drop->source());
    if (source && (source == ui->amemo || ui->amemo->isAncestorOf(source)))
        return QMainWindow::eventFilter(watched, event);
    const QStringList addresses = DroppedAddresses::From(*drop->mimeData());
    if (addresses.isEmpty())
        return QMainWindow::eventFilter(watched, event);
    // Never into the line under the pointer: at the end, one a line. During a batch they are for
    // the next one.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (!drag) {
        AddressList::Add(*ui->amemo, addresses);
        NoteOtherSites(addresses);
    }
    return true;
}

void TForm1::ClipboardChanged() {
    // What Quorvane copies itself (an address, the diagnostic report) is not the person's.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_options->CopiedAddresses() || clipboard->ownsClipboard())
        return;
    const QString copied = clipboard->text();
    // As dropped ones: at the end, one a line; during a batch they are for the next one.
    const QStringList added =
        AddressCheck::NewAddresses(copied, AddressList::Lines(*ui->amemo), m_options->OtherSites());
    if (!added.isEmpty())
        AddressList::Add(*ui->amemo, added);
    // What a person copies elsewhere is theirs: no address of it is named, and the rule is said
    // once.
    if (m_options->OtherSites() || m_copiedOthersSaid)
        return;
    for (const QString& line : AddressCheck::Lines(copied)) {
        if (AddressCheck::Judge(line, false) == AddressCheck::Verdict::OtherSite) {
            m_copiedOthersSaid = true;
            m_console->AppendLine(tr("Copied addresses of other sites are taken only with "
                                     "Options > Other sites too."));
            return;
        }
    }
}

void TForm1::NoteOtherSites(const QStringList& lines) {
    if (m_options->OtherSites())
        return;
    QStringList others;
    for (const QString& line : lines) {
        if (AddressCheck::Judge(line, false) == AddressCheck::Verdict::OtherSite &&
            !others.contains(line))
            others << line;
    }
    if (!others.isEmpty())
        m_console->AppendLine(
            tr("Options > Other sites too would take %1.").arg(others.join(QStringLiteral(", "))));
}

void TForm1::CheckTools() {
    m_tools = std::make_unique<ToolsCheck>(Setup());
    connect(m_tools.get(), &ToolsCheck::Damaged, this, [this](Tool tool, const QStringList& lines) {
        for (const QString& line : lines)
            m_console->AppendLine(line);
        // A batch under way finishes the address it runs; the next ones take the verdict, and
        // fail with it where there is nothing else to run.
        if (m_batch) {
            const DownloaderSetup setup = Setup();
            m_batch->SwitchDownloader(setup.Downloader(), setup.SearchPath(),
                                      QFileInfo::exists(setup.Downloader()) ? QString()
                                                                            : lines.join(u' '));
        }
        // The downloader asked was that copy: the one that runs now is asked.
        if (tool == Tool::YtDlp && m_check && !m_check->Running() &&
            m_check->Downloader() != Setup().Downloader())
            CheckDownloader();
    });
    m_tools->Start();
}

void TForm1::CheckDownloader() {
    // Asked anew each time: an update may have put Quorvane's own downloader in place meanwhile.
    const DownloaderSetup setup = Setup();
    if (m_check && m_check->Running())
        return;
    m_check = std::make_unique<DownloaderCheck>(setup.Downloader(), setup.OwnDownloader());
    connect(m_check.get(), &DownloaderCheck::Finished, this, &TForm1::ShowDownloaderCheck);
    m_options->SetDownloaderRelease({}, true);
    m_check->Start();
    if (m_about)
        m_about->SetDownloader(m_check->Description());
}

void TForm1::ShowDownloaderCheck() {
    Learn(*m_check);
    if (m_tools)
        m_tools->Heard(*m_check);
    m_options->SetDownloaderRelease(DownloaderRelease());
    if (m_about)
        m_about->SetDownloader(m_check->Description());
    const QStringList notice = m_check->Notice(QDate::currentDate());
    // At start the console says what needs doing, unless a batch has begun to use it; after an
    // update it says which downloader there is now.
    const bool afterUpdate = std::exchange(m_reportCheck, false);
    if (afterUpdate)
        m_console->AppendLine(m_check->Description());
    if (afterUpdate || !m_consoleUsed) {
        for (const QString& line : notice)
            m_console->AppendLine(line);
    }
    if (afterUpdate) // what was got since counts for the offer
        m_runtimes.Start();
    if (!afterUpdate && !m_newer) {
        // Once, at start: which runtime yt-dlp can use, and whether a newer yt-dlp is out.
        m_runtimes.Start();
        m_newer = std::make_unique<NewerRelease>(ToolsFolder());
        connect(m_newer.get(), &NewerRelease::Found, this, [this](const QString& tag) {
            if (ui->MenuItem19->isChecked()) {
                KeepCurrent({Tool::YtDlp});
                return;
            }
            if (!m_consoleUsed)
                m_console->AppendLine(tr("yt-dlp %1 is out: About > Update downloader installs "
                                         "it.")
                                          .arg(tag));
        });
        m_newer->Look(QDateTime::currentDateTimeUtc());
        // yt-dlp needs a newer Deno from time to time: Quorvane's own is brought up to it.
        const std::optional<ToolsFolder::Copy> deno = ToolsFolder().Current(Tool::Deno);
        if (ui->MenuItem19->isChecked() && deno &&
            !JsRuntimes::DenoNewEnough(deno->version.mid(deno->version.startsWith(u'v') ? 1 : 0)))
            KeepCurrent({Tool::Deno});
    }
    OfferTools();
    emit DownloaderChecked();
    if (afterUpdate)
        emit UpdateFinished();
}

void TForm1::MenuItem19Click(bool checked) {
    RememberedChoices::SetKeepCurrent(checked);
}

void TForm1::KeepCurrent(const QList<Tool>& tools) {
    if (m_quiet) { // one at a time: the tools asked for meanwhile come after it
        for (const Tool tool : tools) {
            if (!m_quietNext.contains(tool))
                m_quietNext << tool;
        }
        return;
    }
    if (m_update)
        return;
    m_quiet = std::make_unique<ToolsUpdate>(ToolsFolder(), tools);
    connect(m_quiet.get(), &ToolsUpdate::Finished, this, &TForm1::KeptCurrent);
    EnableCommands();
    m_quiet->Start();
}

void TForm1::KeptCurrent() {
    if (m_quiet->Succeeded()) {
        const ToolsFolder tools;
        QStringList copies;
        for (const Tool tool : {Tool::YtDlp, Tool::Deno}) {
            if (const auto copy = tools.Current(tool))
                copies << ReleaseSource::For(tool).name + QLatin1Char(' ') + copy->version;
        }
        m_console->AppendLine(tr("Kept current in the background: %1 in use from the next batch "
                                 "on.")
                                  .arg(copies.join(QStringLiteral(", "))));
    } else {
        m_console->AppendLine(tr("Keeping the downloader current failed: %1 The copy in use "
                                 "stays; About > Update downloader tries again.")
                                  .arg(m_quiet->Failure()));
    }
    // It is still emitting the signal that brought us here.
    m_quiet.release()->deleteLater();
    if (!m_quietNext.isEmpty()) {
        KeepCurrent(std::exchange(m_quietNext, {}));
        return;
    }
    EnableCommands();
    // The new copy is asked its version, as after an update; a batch under way keeps its own.
    if (!m_batch)
        CheckDownloader();
}

void TForm1::OfferTools() {
    if (!m_check || m_check->Running() || !m_runtimes.Done())
        return;
    m_offer = ToolsNotice::For(*m_check, Setup(), m_runtimes.Result(), QDate::currentDate());
    ShowOffer();
}

void TForm1::ShowOffer() {
    const bool shown =
        !m_offer.tools.isEmpty() && !m_offerPutOff && !m_batch && !m_update && !m_quiet;
    if (shown) {
        ui->noticeText->setText(m_offer.text);
        ui->noticeText->setToolTip(m_offer.text);
        // Two lines in the strip below the console, in a smaller face where the language needs it.
        ui->noticeText->setFont(FitFont(font(), m_offer.text, 2 * ui->noticeText->width() - 40));
        ui->noticeGet->setText(m_offer.button);
        ui->noticeGet->setFont(FitFont(font(), m_offer.button, ui->noticeGet->width() - 12));
        ui->notice->setAccessibleDescription(m_offer.text);
    }
    // Focus inside the strip goes back to the list as it hides.
    if (!shown && ui->notice->isAncestorOf(focusWidget()))
        ui->amemo->setFocus();
    ui->notice->setVisible(shown);
}

void TForm1::noticeGetClick() {
    if (m_offer.tools.isEmpty())
        return;
    GetTools(m_offer.tools);
}

void TForm1::MenuItem6Click() {
    GetTools({});
}

void TForm1::GetTools(const QList<Tool>& tools) {
    if (m_batch || m_update || m_quiet)
        return;
    m_consoleUsed = true;
    m_console->Clear();
    m_progress->Start();
    m_update = std::make_unique<UpdateCommand>(Setup());
    if (!tools.isEmpty())
        m_update->SetTools(tools);
    connect(m_update.get(), &UpdateCommand::Output, this, &TForm1::ShowOutput);
    connect(m_update.get(), &UpdateCommand::RunFailed, this, &TForm1::ShowLine);
    connect(m_update.get(), &UpdateCommand::Line, this, &TForm1::ShowLine);
    connect(m_update.get(), &UpdateCommand::Progress, this,
            [this](int percent) { m_progress->Show(percent); });
    connect(m_update.get(), &UpdateCommand::Finished, this, &TForm1::UpdateEnded);
    SetBusy(true);
    m_busy.Start();
    m_update->Start();
}

void TForm1::UpdateEnded() {
    m_busy.Stop();
    m_progress->Finish(m_update->Succeeded());
    // Choosing Quorvane's own copies is choosing to have them kept current.
    if (m_update->Succeeded() && m_update->OwnCopies()) {
        ui->MenuItem19->setChecked(true);
        RememberedChoices::SetKeepCurrent(true);
    }
    for (const QString& line : m_update->Advice())
        m_console->AppendLine(line);
    // It is still emitting the signal that brought us here.
    m_update.release()->deleteLater();
    SetBusy(false);
    if (EndIfQuitting())
        return;
    m_reportCheck = true;
    CheckDownloader();
}

bool TForm1::EndIfQuitting() {
    if (m_quitStatus >= 0)
        QCoreApplication::exit(m_quitStatus);
    else if (m_quitRequested)
        QTimer::singleShot(0, this, &QWidget::close);
    return m_quitStatus >= 0 || m_quitRequested;
}

void TForm1::QuitNow(int status) {
    m_quitStatus = status;
    // The program exits once the batch or the update under way has ended; what the batch has not
    // downloaded is offered at the next start.
    if (m_batch) {
        m_journal.Keep(true);
        m_batch->Stop();
    } else if (m_update) {
        m_update->Stop();
    } else {
        QCoreApplication::exit(status);
    }
}

void TForm1::SessionEnding() {
    // The process may be ended any moment now, or the log-out cancelled and the batch go on.
    if (m_batch)
        m_journal.Keep(true);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!m_batch && !m_update) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_quitRequested)
        return;
    if (m_update) {
        // An update is stopped without a question: it can be run again at any time.
        m_quitRequested = true;
        m_update->Stop();
        return;
    }
    // The batch goes on while the question is open.
    const auto answer =
        QMessageBox::question(this, Title, tr("A download is running. Stop it and exit?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_quitRequested = true;
    if (m_batch) {
        // Quitting is no stop of the person's: the next start offers what is left.
        m_journal.Keep(true);
        m_batch->Stop();
    } else { // the batch ended while the question was open
        QTimer::singleShot(0, this, &QWidget::close);
    }
}
