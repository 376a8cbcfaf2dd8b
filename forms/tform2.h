#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// The About window: the program's name and version, a short description, which downloader runs,
// a link to the maker's web site, and how each of Quorvane's own tools in use was checked when it
// was installed.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The program's own version as four dotted numbers; "0.0.0.0" when it cannot be read.
    static QString FileVersionText();

    // Which downloader runs, as the main window found it out.
    void SetDownloader(const QString& description);

public slots:
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static QString Caption();
    void FitCaptions();
    void ShowDownloader();
    void ShowChecks();

    std::unique_ptr<Ui::TForm2> ui;
    QString m_downloader;
    bool m_fitted = false;
};
