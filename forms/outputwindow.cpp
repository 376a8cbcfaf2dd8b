#include "outputwindow.h"

#include "cookielinemask.h"
#include "ui_outputwindow.h"

#include <QFile>
#include <QFontDatabase>

OutputWindow::OutputWindow(const QString& address, const QString& log, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::OutputWindow>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Output of %1").arg(address));
    ui->output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) {
        ui->output->setPlainText(tr("The output of this address is not kept any more (%1).")
                                     .arg(log.isEmpty() ? tr("none was written") : log));
        return;
    }
    QString text;
    if (file.size() > MaxShown) {
        file.seek(file.size() - MaxShown);
        file.readLine(); // from the start of a line
        text = tr("(The first part of the output is left out here; the whole is in %1.)").arg(log) +
               QLatin1Char('\n');
    }
    // As the console shows it: a line that quotes a cookie is hidden here too.
    text += CookieLineMask::Masked(QString::fromUtf8(file.readAll()));
    ui->output->setPlainText(text);
    ui->output->moveCursor(QTextCursor::End);
}

OutputWindow::~OutputWindow() = default;
