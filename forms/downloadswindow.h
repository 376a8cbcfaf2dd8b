#pragma once

#include "downloadsfilter.h"
#include "videochoice.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class DownloadsModel;
namespace Ui {
class DownloadsWindow;
}

// Every address of this run's batches and of the history, one row each (DownloadsModel), live:
// newest first, or sorted by any column, keeping the place while rows change; searched as the
// person types, and shown all, downloaded or failed (DownloadsFilter). The history is read when
// the window is first made, and cleared after a question. Enter or a double-click opens a
// downloaded file (never a program: such a file is shown in its folder); the context menu shows it
// in its folder, copies the address, downloads the rows again, and shows an address's whole output.
// Addresses a batch cut short last time (Quorvane quit or crashed) left unfinished can be put back
// into the address list.
class DownloadsWindow : public QWidget {
    Q_OBJECT
public:
    explicit DownloadsWindow(DownloadsModel& model, QWidget* parent = nullptr);
    ~DownloadsWindow() override;

signals:
    // The person asks for the addresses to be downloaded again.
    // `videos`: the choices some of their videos had.
    void DownloadAgain(const QStringList& addresses, const VideoChoices& videos);
    // ... or for the addresses left unfinished (the model's recovered rows) to go back into the
    // address list.
    void PutBack();

private:
    // The rows selected, in the model's order.
    QList<QModelIndex> Selected() const;
    // Opens a downloaded file, or shows it in its folder when opening it could run a program
    // (OpenableFile), saying why below the table.
    void Open(const QModelIndex& index);
    void ShowNotice(const QString& text);
    void ShowMenu(const QPoint& at);
    void ShowOutput(const QModelIndex& index);
    void UpdateRecovered();
    void AskClearHistory();
    void ShowHistoryNotes(const QStringList& notes);

    // How long typing may pause before the rows are searched: a history of many rows is not
    // searched again at every key.
    static constexpr int SearchDelayMs = 250;

    std::unique_ptr<Ui::DownloadsWindow> ui;
    DownloadsModel& m_model;
    DownloadsFilter m_sorted;
    QTimer m_searchDelay;
};
