#include "tform2.h"

#include "executableversion.h"
#include "fitfont.h"
#include "siteaddresses.h"
#include "testhooks.h"
#include "toolsfolder.h"
#include "ui_tform2.h"

#include <QScreen>
#include <QShowEvent>

namespace {

constexpr int ClientWidth = 295;
constexpr int ClientHeight = 213;
// The labels' left edge; the same margin is kept on the right.
constexpr int Margin = 8;
constexpr int TextWidth = ClientWidth - 2 * Margin;

// Font B: "Tahoma" at 19 pixels, or the desktop's own face where it is not installed.
QFont FontB() {
    return DesignedFont(QStringLiteral("Tahoma"), 19);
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
    // A build with the test hooks, which the environment may point at another release server,
    // says so.
    const QString text = TestHooks::Enabled() ? tr("version %1 (test build)").arg(FileVersionText())
                                              : tr("version %1").arg(FileVersionText());
    ui->version->setText(text);
    // Grows to its caption, as the designed label would.
    const QFont font = FitFont(FontB(), text, TextWidth);
    ui->version->setFont(font);
    ui->version->resize(qMin(TextWidth, QFontMetrics(font).horizontalAdvance(text) + 1),
                        ui->version->height());
    // Read anew each time: an update may have installed a copy meanwhile.
    ShowChecks();
}

void TForm2::ShowChecks() {
    const QStringList lines = ToolsFolder().CheckedLines();
    QLabel* const labels[] = {ui->checked1, ui->checked2, ui->checked3};
    for (qsizetype i = 0; i < std::ssize(labels); ++i) {
        // A line too long even in the smallest size is cut at its end; the tooltip has it whole.
        const QString line = lines.value(i);
        const QFont font = FitFont(Tahoma(11), line, labels[i]->width());
        labels[i]->setFont(font);
        labels[i]->setText(QFontMetrics(font).elidedText(line, Qt::ElideRight, labels[i]->width()));
        labels[i]->setToolTip(line);
        labels[i]->setAccessibleName(line);
    }
}

QString TForm2::FileVersionText() {
    return ExecutableVersion::Text();
}
