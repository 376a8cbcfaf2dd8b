#include "tform1.h"

#include "downloadarguments.h"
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

// Gives a label the font, made smaller where the system's nearest face is wider than the
// designed one, so that the caption is not cut off in its designed width.
void FitText(QLabel* label, QFont font) {
    while (font.pixelSize() > 10 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_downloader(DefaultDownloader()) {
    ui->setupUi(this);
    m_console = std::make_unique<ConsoleWriter>(*ui->memconsole);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    for (QLabel* label : {ui->Label1, ui->Label3, ui->Label4})
        FitText(label, FontA());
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

QString TForm1::AddressLine(int index) const {
    return ui->amemo->document()->findBlockByNumber(index).text();
}

void TForm1::startdownClick() {
    // One batch at a time: two downloaders would write the same files.
    if (m_batchRunning)
        return;
    m_batchRunning = true;
    const auto finish = qScopeGuard([this] {
        m_batchRunning = false;
        if (m_quitRequested)
            QTimer::singleShot(0, this, &QWidget::close);
    });

    const int count = CountLines(ui->amemo->toPlainText());
    for (int index = 0; index < count && !m_quitRequested; ++index) {
        QCoreApplication::processEvents();
        if (m_quitRequested)
            break;
        const QString line = AddressLine(index);
        if (IsValidUrl(line)) {
            const QString folder = ui->folder_name->text();
            const QString address = AddressLine(index);
            const QString kind = ui->save_as->currentText().toLower();
            if (!DownloadOne(kind, address, folder))
                break;
        } else {
            QMessageBox box(QMessageBox::Information, Title,
                            QLatin1String("incorrect url ") + AddressLine(index), QMessageBox::Ok,
                            this);
            box.exec();
        }
    }
}

bool TForm1::DownloadOne(const QString& kind, const QString& address, const QString& folder) {
    m_console->Clear();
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
    if (m_quitRequested)
        return false;
    runner.RunAndCapture();
    return !runner.Interrupted();
}

void TForm1::RunnerOutput(TProcessEx&, const QString& chunk) {
    m_console->Append(chunk);
}

void TForm1::RunnerFailure(TProcessEx& runner) {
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
