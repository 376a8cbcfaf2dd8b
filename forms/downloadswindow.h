#pragma once

#include "videochoice.h"

#include <QSortFilterProxyModel>
#include <QWidget>

#include <memory>

class DownloadsModel;
namespace Ui {
class DownloadsWindow;
}

// Every address of this run's batches, one row each (DownloadsModel), live: sortable by any
// column, keeping the place while rows change. Enter or a double-click opens a downloaded file
// (never a program: such a file is shown in its folder); the context menu shows it in its folder,
// copies the address, downloads the rows again, and shows an address's whole output. Addresses a
// batch cut short last time (Quorvane quit or crashed) left unfinished can be put back into the
// address list.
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

    std::unique_ptr<Ui::DownloadsWindow> ui;
    DownloadsModel& m_model;
    QSortFilterProxyModel m_sorted;
};
