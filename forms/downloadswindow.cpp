#include "downloadswindow.h"

#include "downloadsmodel.h"
#include "filemanager.h"
#include "openablefile.h"
#include "outputwindow.h"
#include "ui_downloadswindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

DownloadsWindow::DownloadsWindow(DownloadsModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::DownloadsWindow>())
    , m_model(model) {
    ui->setupUi(this);
    m_sorted.setSourceModel(&model);
    ui->table->setModel(&m_sorted);
    // Newest first until the person sorts by a column, and again once that sort is cleared.
    ui->table->sortByColumn(-1, Qt::AscendingOrder);
    ui->table->verticalHeader()->hide();
    QHeaderView* header = ui->table->horizontalHeader();
    header->setSortIndicatorClearable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->resizeSection(DownloadsModel::AddressColumn, 220);
    header->resizeSection(DownloadsModel::TitleColumn, 160);
    header->resizeSection(DownloadsModel::ChoiceColumn, 150);
    header->resizeSection(DownloadsModel::StateColumn, 150);
    header->resizeSection(DownloadsModel::SizeColumn, 70);
    header->resizeSection(DownloadsModel::FileColumn, 160);

    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(SearchDelayMs);
    connect(&m_searchDelay, &QTimer::timeout, this,
            [this] { m_sorted.SetSearch(ui->search->text()); });
    connect(ui->search, &QLineEdit::textChanged, this, [this] { m_searchDelay.start(); });
    connect(ui->search, &QLineEdit::returnPressed, this, [this] {
        m_searchDelay.stop();
        m_sorted.SetSearch(ui->search->text());
    });
    connect(ui->shown, &QComboBox::currentIndexChanged, this,
            [this](int shown) { m_sorted.SetShown(static_cast<DownloadsFilter::Shown>(shown)); });
    connect(ui->clearHistory, &QPushButton::clicked, this, &DownloadsWindow::AskClearHistory);

    connect(ui->table, &QAbstractItemView::activated, this, &DownloadsWindow::Open);
    connect(ui->table, &QWidget::customContextMenuRequested, this, &DownloadsWindow::ShowMenu);
    connect(ui->openFile, &QAction::triggered, this, [this] {
        if (const QList<QModelIndex> rows = Selected(); !rows.isEmpty())
            Open(rows.first());
    });
    connect(ui->showInFolder, &QAction::triggered, this, [this] {
        for (const QModelIndex& row : Selected()) {
            const QStringList files = row.data(DownloadsModel::FilesRole).toStringList();
            if (!files.isEmpty())
                FileManager::ShowFile(files.first());
        }
    });
    connect(ui->copyAddress, &QAction::triggered, this, [this] {
        QStringList addresses;
        for (const QModelIndex& row : Selected())
            addresses << row.data(DownloadsModel::AddressRole).toString();
        QGuiApplication::clipboard()->setText(addresses.join(QLatin1Char('\n')));
    });
    connect(ui->downloadAgain, &QAction::triggered, this, [this] {
        QStringList addresses;
        VideoChoices videos;
        for (const QModelIndex& row : Selected()) {
            const QString address = row.data(DownloadsModel::AddressRole).toString();
            addresses << address;
            const VideoChoice video =
                VideoChoice::FromJson(row.data(DownloadsModel::VideoRole).toJsonObject());
            if (!video.IsEmpty())
                videos.insert(address, video);
        }
        if (!addresses.isEmpty())
            emit DownloadAgain(addresses, videos);
    });
    connect(ui->showOutput, &QAction::triggered, this, [this] {
        if (const QList<QModelIndex> rows = Selected(); !rows.isEmpty())
            ShowOutput(rows.first());
    });
    // Reachable from the keyboard as well as from the menu.
    ui->table->addActions({ui->copyAddress});
    connect(ui->putBack, &QPushButton::clicked, this, &DownloadsWindow::PutBack);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &DownloadsWindow::UpdateRecovered);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &DownloadsWindow::UpdateRecovered);
    UpdateRecovered();
    ShowNotice({});
    // The history is read when the window is first wanted, never at start.
    connect(&m_model, &DownloadsModel::HistoryRead, this, &DownloadsWindow::ShowHistoryNotes);
    m_model.LoadHistory();
    ShowHistoryNotes(m_model.HistoryReading() ? QStringList{tr("Reading the history…")}
                                              : QStringList());
}

DownloadsWindow::~DownloadsWindow() = default;

QList<QModelIndex> DownloadsWindow::Selected() const {
    QList<QModelIndex> rows;
    for (const QModelIndex& row : ui->table->selectionModel()->selectedRows())
        rows << m_sorted.mapToSource(row);
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

void DownloadsWindow::Open(const QModelIndex& index) {
    const QModelIndex row = index.model() == &m_sorted ? m_sorted.mapToSource(index) : index;
    const QStringList files = row.data(DownloadsModel::FilesRole).toStringList();
    if (files.isEmpty() || !row.data(DownloadsModel::DownloadedRole).toBool())
        return;
    const QString& file = files.first();
    const QString folder = row.data(DownloadsModel::FolderRole).toString();
    const OpenableFile::Verdict verdict = OpenableFile::Check(file, folder);
    ShowNotice(OpenableFile::Why(verdict, file, folder));
    switch (verdict) {
    case OpenableFile::Verdict::Open:
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        break;
    case OpenableFile::Verdict::Missing:
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        break;
    case OpenableFile::Verdict::Outside:
    case OpenableFile::Verdict::Program:
    case OpenableFile::Verdict::NotMedia:
        FileManager::ShowFile(file);
        break;
    }
}

void DownloadsWindow::ShowNotice(const QString& text) {
    ui->notice->setText(text);
    ui->notice->setVisible(!text.isEmpty());
}

void DownloadsWindow::ShowMenu(const QPoint& at) {
    const QList<QModelIndex> rows = Selected();
    if (rows.isEmpty())
        return;
    const bool downloaded = rows.first().data(DownloadsModel::DownloadedRole).toBool();
    ui->openFile->setEnabled(downloaded);
    ui->showInFolder->setEnabled(downloaded);
    ui->showOutput->setEnabled(!rows.first().data(DownloadsModel::LogRole).toString().isEmpty());
    QMenu menu(this);
    menu.addActions(
        {ui->openFile, ui->showInFolder, ui->copyAddress, ui->downloadAgain, ui->showOutput});
    menu.exec(ui->table->viewport()->mapToGlobal(at));
}

void DownloadsWindow::ShowOutput(const QModelIndex& index) {
    auto* output = new OutputWindow(index.data(DownloadsModel::AddressRole).toString(),
                                    index.data(DownloadsModel::LogRole).toString(), this);
    output->show();
}

void DownloadsWindow::UpdateRecovered() {
    ui->recoveredBar->setVisible(m_model.HasRecovered());
}

void DownloadsWindow::AskClearHistory() {
    // Opened, not run in a loop of its own: nothing waits under it, the batch included.
    auto* box = new QMessageBox(
        QMessageBox::Question, tr("Clear history"),
        tr("Remove the addresses of earlier runs from this list and empty the history on the "
           "disk? The downloaded files stay. This run's addresses stay in the list until Quorvane "
           "ends."),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->standardButton(box->clickedButton()) != QMessageBox::Yes)
            return;
        m_model.ClearHistory();
        ShowHistoryNotes({tr("The history is cleared.")});
    });
    box->show();
}

void DownloadsWindow::ShowHistoryNotes(const QStringList& notes) {
    ui->historyNote->setText(notes.join(QLatin1Char('\n')));
    ui->historyNote->setVisible(!notes.isEmpty());
}
