#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class OutputWindow;
}

// The whole output of one address, from its log file, in a window of its own, with what quotes a
// cookie hidden as in the console. A log too large to read whole shows its end.
class OutputWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 MaxShown = 32 * 1024 * 1024;

    OutputWindow(const QString& address, const QString& log, QWidget* parent = nullptr);
    ~OutputWindow() override;

private:
    std::unique_ptr<Ui::OutputWindow> ui;
};
