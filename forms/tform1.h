#pragma once

#include "consolewriter.h"
#include "progressview.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QDialog;
class TProcessEx;
namespace Ui {
class TForm1;
}

// The main window: the address list, the download choices, and the batch that runs the
// downloader for each address and shows what it prints.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that "About software" shows.
    void SetAboutWindow(QDialog* about) { m_about = about; }
    // utils/vtq beside the program; tests point it elsewhere.
    QString Downloader() const { return m_downloader; }
    void SetDownloader(const QString& path) { m_downloader = path; }
    bool BatchRunning() const { return m_batchRunning; }

    // The user's Desktop folder; the home folder when the system has none.
    static QString SpecialFolderPath();
    static bool IsValidUrl(const QString& text);
    // The lines a batch walks: an empty last line is not counted, an empty line elsewhere is.
    static int CountLines(const QString& text);
    static QString DefaultDownloader();

public slots:
    void FormActivate();
    void save_asChange();
    void Button1Click();
    void Button2Click();
    void MenuItem1Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void startdownClick();
    // Ends the batch under way: stops the running downloader and starts no further address.
    void StopBatch();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Returns why the download failed, or an empty text when it succeeded.
    QString DownloadOne(const QString& kind, const QString& address, const QString& folder);
    void SetBatchRunning(bool running);
    void RunnerOutput(TProcessEx& runner, const QString& chunk);
    void RunnerFailure(TProcessEx& runner);
    void ExploreFolder(const QString& path);
    QString AddressLine(int index) const;
    void CentreOnScreen();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<ConsoleWriter> m_console;
    std::unique_ptr<ProgressView> m_progress;
    QStringList QualityParts;
    QString m_downloader;
    QDialog* m_about = nullptr;
    TProcessEx* m_runner = nullptr;
    bool m_activated = false;
    bool m_batchRunning = false;
    bool m_quitRequested = false;
    bool m_stopRequested = false;
};
