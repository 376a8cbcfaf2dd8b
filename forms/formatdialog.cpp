#include "formatdialog.h"

#include "ui_formatdialog.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

namespace {

enum Column {
    FormatColumn,
    ResolutionColumn,
    VideoCodecColumn,
    AudioCodecColumn,
    ContainerColumn,
    SizeColumn,
    LanguageColumn,
    NoteColumn,
    ColumnCount
};

QString Size(const VideoFormats::Format& format) {
    if (format.size > 0)
        return QLocale().formattedDataSize(format.size);
    if (format.bitrate > 0)
        return FormatDialog::tr("%1 kbit/s").arg(qRound(format.bitrate));
    return {};
}

} // namespace

FormatDialog::FormatDialog(const QString& address, const VideoChoice& current, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FormatDialog>())
    , m_current(current) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->status->setText(tr("Asking the downloader what %1 offers…").arg(address));
    for (QTableWidget* table : {ui->videoTable, ui->audioTable}) {
        table->setColumnCount(ColumnCount);
        table->setHorizontalHeaderLabels({tr("Format"), tr("Resolution"), tr("Video codec"),
                                          tr("Audio codec"), tr("Container"), tr("Size"),
                                          tr("Language"), tr("Note")});
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        connect(table, &QTableWidget::itemSelectionChanged, this,
                [this, table] { SelectionChanged(*table); });
        connect(table, &QTableWidget::cellDoubleClicked, this, [this] {
            if (Selected())
                accept();
        });
    }
    for (Column column : {ResolutionColumn, VideoCodecColumn})
        ui->audioTable->hideColumn(column);
    ui->languageLabel->hide();
    ui->language->hide();
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

FormatDialog::~FormatDialog() = default;

void FormatDialog::SetFormats(const VideoFormats& formats) {
    m_formats = formats;
    ui->status->setText(
        formats.Title().isEmpty()
            ? tr("Best first, as the downloader sorts them.")
            : tr("%1: best first, as the downloader sorts them.").arg(formats.Title()));
    Fill(*ui->videoTable, formats.Video());
    Fill(*ui->audioTable, formats.Audio());
    const QStringList languages = formats.Languages();
    if (languages.size() > 1) {
        ui->language->addItem(tr("The best one"), QString());
        for (const QString& language : languages)
            ui->language->addItem(language, language);
        ui->language->setCurrentIndex(qMax(0, ui->language->findData(m_current.audioLanguage)));
        ui->languageLabel->show();
        ui->language->show();
    }
    // The format chosen before, where the video still has it.
    for (QTableWidget* table : {ui->videoTable, ui->audioTable}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, FormatColumn)->text() == m_current.format)
                table->selectRow(row);
        }
    }
}

void FormatDialog::SetFailed(const QString& why) {
    ui->status->setText(tr("The downloader could not say what this video offers: %1").arg(why));
}

void FormatDialog::Fill(QTableWidget& table, const QList<VideoFormats::Format>& formats) {
    table.setRowCount(static_cast<int>(formats.size()));
    for (int row = 0; row < formats.size(); ++row) {
        const VideoFormats::Format& format = formats.at(row);
        const QStringList cells{format.id,         format.Picture(), format.videoCodec,
                                format.audioCodec, format.container, Size(format),
                                format.language,   format.note};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // A name that a selector would read as more than a name cannot be chosen.
            if (!format.selectable)
                item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            table.setItem(row, column, item);
        }
    }
    table.resizeColumnsToContents();
}

const VideoFormats::Format* FormatDialog::Selected() const {
    for (const auto& [table, formats] :
         {std::pair{ui->videoTable, &m_formats.Video()}, {ui->audioTable, &m_formats.Audio()}}) {
        const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
        if (!ranges.isEmpty() && ranges.first().topRow() < formats->size())
            return &formats->at(ranges.first().topRow());
    }
    return nullptr;
}

void FormatDialog::SelectionChanged(QTableWidget& table) {
    // One format of the two tables.
    QTableWidget& other = &table == ui->videoTable ? *ui->audioTable : *ui->videoTable;
    if (!table.selectedRanges().isEmpty()) {
        const QSignalBlocker blocker(other);
        other.clearSelection();
    }
    const VideoFormats::Format* format = Selected();
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(format != nullptr);
    // The language is of the sound joined to a video without one.
    ui->language->setEnabled(format && !format->AudioOnly() && format->audioCodec.isEmpty());
}

VideoChoice FormatDialog::Choice() const {
    VideoChoice choice = m_current;
    const VideoFormats::Format* format = Selected();
    if (!format)
        return choice;
    choice.format = format->id;
    choice.formatText = format->Text();
    choice.audioOnly = format->AudioOnly();
    choice.withAudio = !format->AudioOnly() && !format->audioCodec.isEmpty();
    choice.audioLanguage.clear();
    choice.container.clear();
    if (choice.Joined()) {
        if (!ui->language->isHidden())
            choice.audioLanguage = ui->language->currentData().toString();
        choice.container =
            VideoFormats::Container(*format, m_formats.BestAudio(choice.audioLanguage));
    }
    return choice;
}
