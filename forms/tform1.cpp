#include "tform1.h"

#include "downloadarguments.h"
#include "fitfont.h"
#include "siteaddresses.h"
#include "tprocessex.h"
#include "ui_tform1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>

namespace {

const QString Title = QStringLiteral("Quorvane");

const QStringList VideoLabels{QStringLiteral("MP4-2160-p"), QStringLiteral("MP4-1440-p"),
                              QStringLiteral("MP4-1080-p"), QStringLiteral("MP4-720-p"),
                              QStringLiteral("MP4-360-p")};
const QStringList AudioLabels{
    QStringLiteral("MP3-5-(best quality)"),  QStringLiteral("MP3-7-(medium quality)"),
    QStringLiteral("AAC-5-(best quality)"),  QStringLiteral("AAC-7-(medium quality)"),
    QStringLiteral("OPUS-5-(best quality)"), QStringLiteral("OPUS-7-(medium quality)")};

// "Segoe UI" at 16 pixels, or the system's nearest face.
QFont FontA() {
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI")});
    font.setPixelSize(16);
    return font;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_downloader(DefaultDownloader()) {
    ui->setupUi(this);
    m_console = std::make_unique<ConsoleWriter>(*ui->memconsole);
    m_progress = std::make_unique<ProgressView>(*ui->ProgressBar1);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    for (QLabel* label : {ui->Label1, ui->Label3, ui->Label4})
        label->setFont(FitFont(FontA(), label->text(), label->width()));
    // The designed widths suit the designed face; let the caption show whole in any other.
    ui->Label2->resize(qMax(ui->Label2->width(), ui->Label2->sizeHint().width()),
                       ui->Label2->height());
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
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TForm1::StopBatch);
}

TForm1::~TForm1() = default;

QString TForm1::DefaultDownloader() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("/utils/vtq.exe");
#else
    const QString name = QStringLiteral("/utils/vtq");
#endif
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + name);
}

QString TForm1::SpecialFolderPath() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return QDir::toNativeSeparators(QDir::homePath());
    return QDir::toNativeSeparators(desktop);
}

bool TForm1::IsValidUrl(const QString& text) {
    // Scheme, a "www"-like prefix, the site label ("youtube" or "youtu.be"), ".com", then a
    // path of at least one character. Only the start is anchored.
    static const QRegularExpression pattern(
        QStringLiteral("^(https?://)?(www.)?youtu(be|.be)?(\\.com)?/.+"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(text).hasMatch();
}

int TForm1::CountLines(const QString& text) {
    if (text.isEmpty())
        return 0;
    const int breaks = static_cast<int>(text.count(QLatin1Char('\n')));
    return text.endsWith(QLatin1Char('\n')) ? breaks : breaks + 1;
}

bool TForm1::event(QEvent* event) {
    // Later activations (back from a dialog, the browser or the About window) keep the user's
    // folder and quality; the first one sets them up.
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) &&
        !m_activated) {
        m_activated = true;
        CentreOnScreen();
        FormActivate();
    }
    return QMainWindow::event(event);
}

void TForm1::CentreOnScreen() {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

void TForm1::FormActivate() {
    ui->folder_name->setText(SpecialFolderPath());
    QualityParts.clear();
    save_asChange();
}

void TForm1::save_asChange() {
    if (ui->save_as->currentIndex() == 0) {
        ui->quality->clear();
        ui->quality->addItems(VideoLabels);
        ui->quality->setCurrentIndex(0);
    }
    if (ui->save_as->currentIndex() == 1) {
        ui->quality->clear();
        ui->quality->addItems(AudioLabels);
        ui->quality->setCurrentIndex(0);
    }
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

void TForm1::MenuItem3Click() {
    if (m_about)
        m_about->exec();
}

void TForm1::MenuItem4Click() {
    SiteAddresses::OpenInBrowser(SiteAddresses::HomePage());
}

void TForm1::MenuItem5Click() {
    SiteAddresses::OpenInBrowser(SiteAddresses::ReportPage());
}

QString TForm1::AddressLine(int index) const {
    return ui->amemo->document()->findBlockByNumber(index).text();
}

void TForm1::startdownClick() {
    // During a batch the button reads "Stop"; a second batch never starts inside the first, as
    // two downloaders would write the same files.
    if (m_batchRunning) {
        StopBatch();
        return;
    }
    SetBatchRunning(true);
    const auto finish = qScopeGuard([this] { SetBatchRunning(false); });

    // Counted on the list's own lines, as AddressLine() reads them: toPlainText() would also
    // break a line at a line separator (U+2028) inside it.
    const int count = CountLines(
        ui->amemo->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    int total = 0;
    for (int index = 0; index < count; ++index)
        total += IsValidUrl(AddressLine(index)) ? 1 : 0;

    int number = 0;
    int downloaded = 0;
    QStringList problems;
    int index = 0;
    for (; index < count; ++index) {
        QCoreApplication::processEvents();
        if (m_stopRequested || m_quitRequested)
            break;
        const QString line = AddressLine(index);
        if (IsValidUrl(line)) {
            const QString folder = ui->folder_name->text();
            const QString address = AddressLine(index);
            const QString kind = ui->save_as->currentText().toLower();
            setWindowTitle(QStringLiteral("%1 \u2014 %2 of %3").arg(Title).arg(++number).arg(total));
            const QString problem = DownloadOne(kind, address, folder);
            if (problem.isEmpty())
                ++downloaded;
            else
                problems << address + QLatin1String(": ") + problem;
        } else {
            QMessageBox box(QMessageBox::Information, Title,
                            QLatin1String("incorrect url ") + AddressLine(index), QMessageBox::Ok,
                            this);
            box.exec();
        }
    }
    for (; index < count; ++index) {
        if (IsValidUrl(AddressLine(index)))
            problems << AddressLine(index) + QLatin1String(": not started");
    }

    if (m_stopRequested)
        m_console->AppendLine(QStringLiteral("Stopped."));
    // The console holds the last address only; the summary keeps the earlier failures in view.
    if (total > 0) {
        m_console->AppendLine(QStringLiteral("Done: %1 of %2 downloaded").arg(downloaded).arg(total));
        for (const QString& problem : problems)
            m_console->AppendLine(problem);
    }
}

void TForm1::StopBatch() {
    if (!m_batchRunning)
        return;
    m_stopRequested = true;
    if (m_runner)
        m_runner->Stop();
}

void TForm1::SetBatchRunning(bool running) {
    m_batchRunning = running;
    m_stopRequested = false;
    ui->startdown->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start Download"));
    if (!running) {
        setWindowTitle(Title);
        if (m_quitRequested)
            QTimer::singleShot(0, this, &QWidget::close);
    }
}

QString TForm1::DownloadOne(const QString& kind, const QString& address, const QString& folder) {
    m_console->Clear();
    m_progress->Start();
    QualityParts = ui->quality->currentText().split(QLatin1Char('-'));

    TProcessEx runner;
    runner.setExecutable(m_downloader);
    runner.setParameters(DownloadArguments::Build(kind, QualityParts.value(0),
                                                  QualityParts.value(1), folder, address));
    runner.SetOnChunk([this](TProcessEx& r, const QString& chunk) { RunnerOutput(r, chunk); });
    runner.SetOnFailure([this](TProcessEx& r) { RunnerFailure(r); });

    m_runner = &runner;
    const auto forget = qScopeGuard([this] { m_runner = nullptr; });
    QCoreApplication::processEvents();
    if (m_stopRequested || m_quitRequested)
        return QStringLiteral("stopped");
    runner.RunAndCapture();
    m_progress->Finish(runner.ResultCode() == 0);
    if (runner.Interrupted()) {
        m_stopRequested = true; // stopped by the user, or the application is quitting
        return QStringLiteral("stopped");
    }
    if (runner.ResultCode() == 0)
        return {};
    if (runner.ResultCode() == -2)
        return QStringLiteral("could not start");
    return QStringLiteral("exit status %1").arg(runner.ResultCode());
}

void TForm1::RunnerOutput(TProcessEx&, const QString& chunk) {
    m_console->Append(chunk);
    m_progress->Feed(chunk);
}

void TForm1::RunnerFailure(TProcessEx& runner) {
    // A run the user stopped gets "Stopped." instead.
    if (runner.Interrupted())
        return;
    m_console->AppendLine(QLatin1String("Error ! ") + runner.FailureText());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!m_batchRunning) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_quitRequested)
        return;
    const auto answer = QMessageBox::question(
        this, Title, QStringLiteral("A download is running. Stop it and exit?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_quitRequested = true;
    if (m_runner)
        m_runner->Stop();
    if (!m_batchRunning) // the batch ended while the question was open
        QTimer::singleShot(0, this, &QWidget::close);
}
