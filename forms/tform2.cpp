#include "tform2.h"

#include "fitfont.h"
#include "siteaddresses.h"
#include "ui_tform2.h"

#include "quorvane_version.h"

#include <QScreen>
#include <QShowEvent>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>

#include <vector>

#include <windows.h>
#endif

namespace {

constexpr int ClientWidth = 295;
constexpr int ClientHeight = 213;
// The labels' left edge; the same margin is kept on the right.
constexpr int Margin = 8;
constexpr int TextWidth = ClientWidth - 2 * Margin;

// Font B: "Tahoma" at 19 pixels, or the system's nearest face.
QFont FontB() {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setPixelSize(19);
    return font;
}

QFont Tahoma(int pixelSize) {
    QFont font = FontB();
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    ui->ECLink1->setText(Caption().toHtmlEscaped() + QLatin1String("<a href=\"") +
                         SiteAddresses::SecureHomePage().toHtmlEscaped() + QLatin1String("\">") +
                         SiteAddresses::SecureHomePage().toHtmlEscaped() + QLatin1String("</a>"));
    // The designed width holds the address only in the designed face; the link may use the
    // whole width of the window before its font is made smaller.
    ui->ECLink1->resize(TextWidth, ui->ECLink1->height());
}

QString TForm2::Caption() {
    return tr("Our website : ");
}

void TForm2::FitCaptions() {
    // Done when the window is first shown, not when it is made at start: each face and size
    // loads a font engine, and the program's first paint need not wait for a hidden window.
    if (m_fitted)
        return;
    m_fitted = true;
    ui->Label1->setFont(FitFont(FontB(), ui->Label1->text(), ui->Label1->width()));
    ui->version->setFont(FontB());
    ui->Label2->setFont(FitFont(Tahoma(13), ui->Label2->text(), ui->Label2->width()));
    ui->Label3->setFont(FitFont(Tahoma(13), ui->Label3->text(), ui->Label3->width()));
    ui->ECLink1->setFont(
        FitFont(Tahoma(16), Caption() + SiteAddresses::SecureHomePage(), TextWidth));
    ShowDownloader();
}

TForm2::~TForm2() = default;

bool TForm2::event(QEvent* event) {
    // A window manager may activate the window later than it maps it, or not at all; the
    // version is shown from the first paint either way.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        FitCaptions();
        FormActivate();
    }
    return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = anchor->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

void TForm2::SetDownloader(const QString& description) {
    m_downloader = description;
    if (m_fitted)
        ShowDownloader();
}

void TForm2::ShowDownloader() {
    // A long path is shortened in its middle; the whole text stays in the tooltip and for screen
    // readers.
    const QString& description = m_downloader;
    const QFont font = FitFont(Tahoma(13), description, ui->downloader->width());
    ui->downloader->setFont(font);
    ui->downloader->setText(
        QFontMetrics(font).elidedText(description, Qt::ElideMiddle, ui->downloader->width()));
    ui->downloader->setToolTip(description);
    ui->downloader->setAccessibleName(description);
}

void TForm2::FormActivate() {
    const QString text = tr("version %1").arg(FileVersionText());
    ui->version->setText(text);
    // Grows to its caption, as the designed label would.
    const QFont font = FitFont(FontB(), text, TextWidth);
    ui->version->setFont(font);
    ui->version->resize(qMin(TextWidth, QFontMetrics(font).horizontalAdvance(text) + 1),
                        ui->version->height());
}

#ifdef Q_OS_WIN

// Reads the fixed file version from the VERSIONINFO resource of the running program.
QString TForm2::FileVersionText() {
    const QString unknown = QStringLiteral("0.0.0.0");
    const std::wstring path =
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return unknown;
    std::vector<BYTE> buffer(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, buffer.data()))
        return unknown;
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
        info == nullptr || length < sizeof(VS_FIXEDFILEINFO))
        return unknown;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HIWORD(info->dwFileVersionMS))
        .arg(LOWORD(info->dwFileVersionMS))
        .arg(HIWORD(info->dwFileVersionLS))
        .arg(LOWORD(info->dwFileVersionLS));
}

#else

// Elsewhere the build's own numbers stand in for the resource.
QString TForm2::FileVersionText() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QUORVANE_VERSION_MAJOR)
        .arg(QUORVANE_VERSION_MINOR)
        .arg(QUORVANE_VERSION_PATCH)
        .arg(QUORVANE_VERSION_TWEAK);
}

#endif
