#include "tform1.h"

#include "addressintake.h"
#include "addresslist.h"
#include "batchview.h"
#include "cookiesfile.h"
#include "desktopnotifier.h"
#include "downloadoptions.h"
#include "downloadsmodel.h"
#include "downloadswindow.h"
#include "fitfont.h"
#include "keptchoices.h"
#include "linechoices.h"
#include "qualitycatalogue.h"
#include "quorvane_build.h"
#include "reportwindow.h"
#include "siteaddresses.h"
#include "tform2.h"
#include "trayicon.h"
#include "ui_tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTimer>
#include <QUrl>

namespace {

// The downloader is asked for its version a moment after the window is up: starting a process
// must not hold up the window's first paint.
constexpr int CheckDelayMs = 200;

// "Segoe UI" at 16 pixels, or the desktop's own face where it is not installed.
QFont FontA() {
    return DesignedFont(QStringLiteral("Segoe UI"), 16);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_keeper(DefaultDownloader()) {
    ui->setupUi(this);
    setWindowTitle(BatchView::WindowName());
    m_console = std::make_unique<ConsoleWriter>(*ui->memconsole);
    m_progress = std::make_unique<ProgressView>(*ui->ProgressBar1);
    ui->save_as->setItemData(0, QStringLiteral("video"));
    ui->save_as->setItemData(1, QStringLiteral("audio"));

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The three captions in font A share one size: the largest at which each fits.
    FitCaptionsTogether({ui->Label1, ui->Label3, ui->Label4}, FontA());
    // The designed widths suit the designed face and English; let the caption show whole in
    // any other, up to the list's width, and smaller beyond it.
    FitCaptionWithin(*ui->Label2, ui->amemo->width());
    for (QPushButton* button : {ui->startdown, ui->Button1, ui->Button2, ui->Button3})
        FitCaption(*button);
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
    ui->MenuItem19->setChecked(m_keeper.KeepCurrentOn());
    connect(ui->MenuItem19, &QAction::triggered, this, &TForm1::MenuItem19Click);
    ui->notice->hide();
    connect(ui->noticeGet, &QPushButton::clicked, this, &TForm1::noticeGetClick);
    connect(ui->noticeLater, &QPushButton::clicked, this, [this] {
        if (m_session->Running()) // the strip is the batch's, while it waits
            return;
        m_offerPutOff = true;
        ShowOffer();
    });
    connect(ui->MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);
    connect(ui->MenuItem11, &QAction::triggered, this, &TForm1::MenuItem11Click);
    m_options =
        new DownloadOptions({*ui->MenuItem12, *ui->MenuItem13, *ui->MenuItem18, *ui->MenuItem16,
                             *ui->MenuItem17, *ui->MenuItem14, *ui->MenuItem15, *ui->MenuItem21,
                             *ui->MenuItem22, *ui->MenuItem23, *ui->MenuItem24, *ui->MenuItem25},
                            *this);
    m_options->SetTools([this] { return m_keeper.ForBatch(); });
    m_kept = std::make_unique<KeptChoices>(*ui->MenuItem8, *ui->save_as, *ui->quality,
                                           *ui->folder_name, *m_options);
    // Addresses dropped on the list are added at its end, and so are copied ones when the person
    // asked for them.
    m_intake = new AddressIntake(*ui->amemo, *m_options, this);
    connect(m_intake, &AddressIntake::Line, this, &TForm1::ShowLine);
    m_downloads = new DownloadsModel(this);
    m_session = new BatchSession(*m_downloads, this);
    m_view =
        new BatchView({*this, *m_console, *m_progress, m_busy, *m_options, *m_intake, *m_session,
                       *ui->notice, *ui->noticeText, *ui->noticeGet, *ui->noticeLater},
                      this);
    connect(m_session, &BatchSession::Started, this, &TForm1::Hear);
    connect(m_session, &BatchSession::Ended, this, &TForm1::BatchEnded);
    connect(&m_keeper, &ToolsKeeper::Line, this, &TForm1::ShowLine);
    connect(&m_keeper, &ToolsKeeper::UpdateStarted, this, &TForm1::UpdateStarted);
    connect(&m_keeper, &ToolsKeeper::UpdateOutput, this, &TForm1::ShowOutput);
    connect(&m_keeper, &ToolsKeeper::UpdateFailed, this, &TForm1::ShowLine);
    connect(&m_keeper, &ToolsKeeper::UpdateProgress, this,
            [this](int percent) { m_progress->Show(percent); });
    connect(&m_keeper, &ToolsKeeper::UpdateEnded, this, &TForm1::UpdateEnded);
    connect(&m_keeper, &ToolsKeeper::KeepCurrentChanged, ui->MenuItem19, &QAction::setChecked);
    connect(&m_keeper, &ToolsKeeper::DownloaderKnown, this, &TForm1::DownloaderKnown);
    connect(&m_keeper, &ToolsKeeper::DownloaderChecked, this, &TForm1::DownloaderChecked);
    connect(&m_keeper, &ToolsKeeper::UpdateFinished, this, &TForm1::UpdateFinished);
    connect(&m_keeper, &ToolsKeeper::OfferChanged, this, &TForm1::ShowOffer);
    connect(&m_keeper, &ToolsKeeper::CommandsChanged, this, &TForm1::EnableCommands);
    connect(&m_keeper, &ToolsKeeper::DownloaderSwitched, this,
            [this](const QString& downloader, const QStringList& path, const QString& unusable) {
                if (DownloadBatch* batch = m_session->Batch())
                    batch->SwitchDownloader(downloader, path, unusable);
            });
    connect(&m_report, &ReportCollector::Ready, this, &TForm1::ShowReport);
    m_notifier = new DesktopNotifier(this);
    connect(m_notifier, &DesktopNotifier::Activated, this, &TForm1::ComeForward);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TForm1::StopBatch);
    // Ctrl+Return starts, from anywhere in the window; it never stops a batch.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, [this] {
            if (!m_session->Running() && !m_keeper.Updating())
                StartBatch(AddressList::Lines(*ui->amemo), LinesChoices().Videos());
        });
    }
}

TForm1::~TForm1() {
    // What ends while the window goes reports to no one: not to the window half gone, nor to the
    // About window, which may be gone already; nor to the batch's view or the intake, which hold
    // on to the window's parts.
    delete m_view;
    delete m_intake;
    delete m_lineChoices;
    m_session->disconnect(this);
    if (DownloadBatch* batch = m_session->Batch())
        batch->disconnect(this);
    m_keeper.disconnect(this);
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
            m_keeper.LookAtStart();
            LookBack();
            LinesChoices();
        });
    }
    return QMainWindow::event(event);
}

void TForm1::TakeAddresses(const HandedAddresses& handed) {
    m_intake->Take(handed);
}

void TForm1::ComeForward() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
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
    QDesktopServices::openUrl(QUrl::fromLocalFile(ui->folder_name->text()));
}

void TForm1::MenuItem1Click() {
    close();
}

void TForm1::SetAboutWindow(TForm2* about) {
    m_about = about;
    if (m_about && Check())
        m_about->SetDownloader(m_keeper.Description());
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
    DiagnosticReport report = DiagnosticReport::OfThisQuorvane();
    QList<DiagnosticReport::Question> questions;
    m_keeper.FillReport(report, questions);
    report.systemTray = TrayIcon::Available();
    // By their meaning, in English, whatever the window's language.
    report.options << qMakePair(QStringLiteral("Save as"), ui->save_as->currentIndex() == 0
                                                               ? QStringLiteral("Video")
                                                               : QStringLiteral("Audio"));
    report.options << qMakePair(QStringLiteral("Quality"), ui->quality->currentText());
    report.options << qMakePair(QStringLiteral("Save to"), ui->folder_name->text());
    report.options << m_options->ReportLines();
    // How many lines have choices of their own; the addresses stay out of the report.
    int formats = 0;
    int clips = 0;
    for (const VideoChoice& video : LinesChoices().Videos()) {
        formats += video.HasFormat() ? 1 : 0;
        clips += video.HasClip() ? 1 : 0;
    }
    report.options << qMakePair(QStringLiteral("Per-video choices"),
                                QStringLiteral("%1 formats, %2 clips").arg(formats).arg(clips));
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    report.options << qMakePair(QStringLiteral("Remember folder and choices"),
                                onOff(ui->MenuItem8->isChecked()));
    report.options << qMakePair(QStringLiteral("Keep the downloader current"),
                                onOff(ui->MenuItem19->isChecked()));
    if (!m_otherStarts.isEmpty())
        report.options << qMakePair(QStringLiteral("Addresses from other starts"), m_otherStarts);
    report.actions = m_session->LastActions();
    report.history = DownloadHistory::Path();
    for (const DownloadEntry& entry : m_downloads->LastBatch()) {
        if (entry.state == DownloadState::Failed)
            report.failures << DiagnosticReport::Failure{entry.address, entry.reason,
                                                         entry.command.value(0),
                                                         entry.command.mid(1), entry.log};
    }
    // Its programs are asked, and its logs read, while the window goes on.
    m_busy.Start();
    m_report.Collect(std::move(report), questions);
}

void TForm1::ShowReport(const QString& text) {
    m_busy.Stop();
    QGuiApplication::clipboard()->setText(text);
    auto* window = new ReportWindow(text, this);
    window->show();
    emit ReportShown();
}

void TForm1::startdownClick() {
    if (m_keeper.Updating()) {
        m_keeper.StopUpdate(); // the button reads "Stop" during an update
        return;
    }
    if (!m_session->Running()) {
        StartBatch(AddressList::Lines(*ui->amemo), LinesChoices().Videos());
        return;
    }
    // During a batch the button reads "Stop". The second click of a double-click on "Start
    // Download" is no deliberate press of "Stop".
    if (m_batchClock.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return;
    StopBatch();
}

LineChoices& TForm1::LinesChoices() {
    // Made a moment after start, which it does not hold up, or when first needed.
    if (!m_lineChoices)
        m_lineChoices = new LineChoices(
            *ui->amemo, [this] { return m_keeper.ForBatch(); }, [this] { return CurrentChoices(); },
            [this] { return m_options->OtherSites(); }, this);
    return *m_lineChoices;
}

BatchChoices TForm1::CurrentChoices() {
    const QVariant selected = ui->quality->currentData();
    const QualityOption option =
        selected.isValid() ? QualityCatalogue::All().value(selected.toInt()) : QualityOption{};
    BatchChoices choices;
    choices.kind = ui->save_as->currentData().toString();
    choices.format = option.format;
    choices.level = option.level;
    choices.folder = ui->folder_name->text();
    m_options->Apply(choices);
    return choices;
}

void TForm1::StartBatch(const QStringList& lines, const VideoChoices& videos) {
    // A cookies file that went bad since it was chosen stops the batch before it starts: the
    // person learns it now rather than from every address failing.
    if (m_options->CookiesOffered() && !m_options->CookiesFile().isEmpty()) {
        const CookiesFile cookies = CookiesFile::Check(m_options->CookiesFile());
        if (!cookies.Usable()) {
            QMessageBox::warning(this, BatchView::Title,
                                 cookies.Message() + QStringLiteral("\n\n") +
                                     tr("Choose another under Options > Cookies from, or None."));
            return;
        }
    }
    // The batch works on the lines as they are now; the list stays editable for the next one.
    m_batchClock.start();
    m_keeper.BatchStarted();
    m_session->Start(
        lines, m_keeper.ForBatch(), [this] { return CurrentChoices(); }, videos,
        std::exchange(m_downloadAgain, {}));
}

TrayIcon& TForm1::Tray() {
    // Made with the first batch: start-up pays nothing for a tray it may never show.
    if (!m_tray) {
        m_tray = new TrayIcon(*this, this);
        connect(m_tray, &TrayIcon::Showing, this,
                [this] { m_notifier->UseTrayIcon(&m_tray->Icon()); });
        connect(m_tray, &TrayIcon::ShowWindow, this, &TForm1::ComeForward);
        connect(m_tray, &TrayIcon::Stop, this, &TForm1::StopBatch);
        connect(m_tray, &TrayIcon::Exit, this, &TForm1::ExitFromTray);
    }
    return *m_tray;
}

void TForm1::Hear(DownloadBatch& batch) {
    m_view->Hear(batch);
    // Where the desktop has a tray: nothing of it is made otherwise. Asked once a batch, as the
    // desktop's tray may come and go.
    const bool tray = TrayIcon::Available();
    if (tray || m_tray)
        Tray().Hear(batch, tray);
    connect(&batch, &DownloadBatch::DownloaderAsked, &m_keeper, &ToolsKeeper::Learn);
    SetBusy(true);
}

void TForm1::ShowOutput(const QString& text) {
    m_console->Append(text);
}

void TForm1::ShowLine(const QString& line) {
    m_console->AppendLine(line);
}

void TForm1::StopBatch() {
    if (m_session->Running())
        m_session->Stop(); // the person's stop: nothing is offered again at the next start
    else
        m_keeper.StopUpdate();
}

void TForm1::BatchEnded(DownloadBatch& batch) {
    const QString done = m_view->Ended(batch);
    // A batch that ends out of sight says so on the desktop.
    const bool outOfSight = OutOfSight();
    if (outOfSight) {
        const int failed =
            batch.Total() - batch.Downloaded() - batch.AlreadyThere() - batch.AlreadyDownloaded();
        m_notifier->Notify(done, failed > 0 ? tr("%n failed", nullptr, failed) : QString());
    }
    if (m_tray)
        m_tray->BatchEnded(done, outOfSight);
    m_keeper.BatchEnded(m_quitRequested || m_quitStatus >= 0);
    SetBusy(false);
    emit BatchFinished();
    EndIfQuitting();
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
    FitCaption(*ui->startdown);
    if (!running)
        setWindowTitle(BatchView::WindowName());
    EnableCommands();
}

void TForm1::EnableCommands() {
    ShowOffer();
    ui->MenuItem6->setEnabled(m_keeper.CanUpdate());
    ui->Button3->setEnabled(!m_session->Running() && !m_keeper.Updating() &&
                            !m_session->NotDownloaded().isEmpty());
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
        LinesChoices().Add(m_downloads->RecoveredVideos());
        m_intake->NoteOtherSites(recovered);
    }
    m_downloads->ForgetRecovered();
    ui->MenuItem11->setEnabled(false);
}

void TForm1::DownloadAgain(const QStringList& addresses, const VideoChoices& videos) {
    // Downloaded again means it, whatever the archive says: also in the next batch.
    for (const QString& address : addresses)
        m_downloadAgain.insert(address);
    if (m_session->Running() || m_keeper.Updating()) {
        AddressList::Add(*ui->amemo, addresses);
        LinesChoices().Add(videos);
    } else {
        StartBatch(addresses, videos);
    }
}

void TForm1::LookBack() {
    const BatchJournal::Recovered recovered = m_session->LookBack();
    for (const QString& journal : recovered.unreadable)
        m_console->AppendLine(tr("A journal of an earlier batch could not be read and was set "
                                 "aside: %1")
                                  .arg(journal));
    if (recovered.addresses.isEmpty())
        return;
    ui->MenuItem11->setEnabled(true);
    m_console->AppendLine(tr("Quorvane ended last time before these addresses were downloaded: "
                             "%1. Downloads > Put back unfinished addresses adds them to the list.")
                              .arg(recovered.addresses.join(QStringLiteral(", "))));
}

void TForm1::Button3Click() {
    if (m_session->Running() || m_keeper.Updating() || m_session->NotDownloaded().isEmpty())
        return;
    StartBatch(m_session->NotDownloaded(), m_session->NotDownloadedChoices());
}

void TForm1::MenuItem8Click(bool checked) {
    m_kept->SetEnabled(checked);
}

void TForm1::DownloaderKnown(QDate release, bool asking, const QString& description) {
    m_options->SetDownloaderRelease(release, asking);
    if (m_about)
        m_about->SetDownloader(description);
}

void TForm1::MenuItem19Click(bool checked) {
    m_keeper.SetKeepCurrent(checked);
}

void TForm1::ShowOffer() {
    if (m_view->ShowsWait()) // the strip is the batch's meanwhile
        return;
    const ToolsNotice::Offer& offer = m_keeper.Offer();
    const bool shown =
        !offer.tools.isEmpty() && !m_offerPutOff && !m_session->Running() && m_keeper.CanUpdate();
    if (shown) {
        ui->noticeText->setText(offer.text);
        ui->noticeText->setToolTip(offer.text);
        // Two lines in the strip below the console, in a smaller face where the language needs it.
        ui->noticeText->setFont(FitFont(font(), offer.text, 2 * ui->noticeText->width() - 40));
        ui->noticeGet->setText(offer.button);
        ui->noticeGet->setFont(FitFont(font(), offer.button, ui->noticeGet->width() - 12));
        ui->notice->setAccessibleDescription(offer.text);
    }
    // Focus inside the strip goes back to the list as it hides.
    if (!shown && ui->notice->isAncestorOf(focusWidget()))
        ui->amemo->setFocus();
    ui->notice->setVisible(shown);
}

void TForm1::noticeGetClick() {
    if (!m_session->Running())
        m_keeper.GetTools(m_keeper.Offer().tools);
}

void TForm1::MenuItem6Click() {
    if (!m_session->Running())
        m_keeper.GetTools();
}

void TForm1::UpdateStarted() {
    m_console->Clear();
    m_progress->Start();
    SetBusy(true);
    m_busy.Start();
}

void TForm1::UpdateEnded(bool succeeded) {
    m_busy.Stop();
    m_progress->Finish(succeeded);
    SetBusy(false);
    EndIfQuitting();
}

bool TForm1::EndIfQuitting() {
    if (m_quitStatus >= 0)
        QCoreApplication::exit(m_quitStatus);
    else if (m_quitRequested)
        QTimer::singleShot(0, this, &QWidget::close);
    return m_quitStatus >= 0 || m_quitRequested;
}

void TForm1::ExitFromTray() {
    m_quitRequested = true;
    if (m_session->Running())
        m_session->Quit(); // as Exit's "yes": the next start offers what is left
    else if (m_keeper.Updating())
        m_keeper.StopUpdate();
    else
        close();
}

void TForm1::QuitNow(int status) {
    m_quitStatus = status;
    // The program exits once the batch or the update under way has ended; what the batch has not
    // downloaded is offered at the next start.
    if (m_session->Running())
        m_session->Quit();
    else if (m_keeper.Updating())
        m_keeper.StopUpdate();
    else
        QCoreApplication::exit(status);
}

void TForm1::SessionEnding() {
    m_session->SessionEnding();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!m_session->Running() && !m_keeper.Updating()) {
        event->accept();
        // Hidden in the tray, the window is no last one to close: the program ends all the same.
        if (isHidden())
            QCoreApplication::exit(0);
        return;
    }
    event->ignore();
    if (m_quitRequested)
        return;
    if (m_keeper.Updating()) {
        // An update is stopped without a question: it can be run again at any time.
        m_quitRequested = true;
        m_keeper.StopUpdate();
        return;
    }
    // The batch goes on while the question is open; where the desktop has a tray, it may go on
    // there without the window.
    QMessageBox box(QMessageBox::Question, BatchView::Title,
                    tr("A download is running. Stop it and exit?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    const QPushButton* tray =
        m_tray && m_tray->Shown()
            ? box.addButton(tr("&Keep downloading in the tray"), QMessageBox::ActionRole)
            : nullptr;
    box.exec();
    if (tray && box.clickedButton() == tray) {
        m_tray->HideWindow();
        return;
    }
    if (box.clickedButton() != box.button(QMessageBox::Yes))
        return;
    m_quitRequested = true;
    if (m_session->Running())
        m_session->Quit(); // no stop of the person's: the next start offers what is left
    else                   // the batch ended while the question was open
        QTimer::singleShot(0, this, &QWidget::close);
}
