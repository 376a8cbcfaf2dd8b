#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ReportWindow;
}

// The diagnostic report, read-only, in a window of its own, for the person to read before pasting
// it from the clipboard into a problem report.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(const QString& report, QWidget* parent = nullptr);
    ~ReportWindow() override;

private:
    std::unique_ptr<Ui::ReportWindow> ui;
};
