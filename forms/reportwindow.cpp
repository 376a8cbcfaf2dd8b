#include "reportwindow.h"

#include "ui_reportwindow.h"

#include <QFontDatabase>

ReportWindow::ReportWindow(const QString& report, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::ReportWindow>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui->report->setPlainText(report);
    connect(ui->close, &QPushButton::clicked, this, &QWidget::close);
}

ReportWindow::~ReportWindow() = default;
