#include "filenamedialog.h"

#include "filenamepattern.h"
#include "filenamepreview.h"
#include "ui_filenamedialog.h"

#include <QPushButton>

FileNameDialog::FileNameDialog(const QString& pattern, const QString& downloader,
                               const QStringList& searchPath, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FileNameDialog>())
    , m_preview(new FileNamePreview(downloader, searchPath, this)) {
    ui->setupUi(this);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->pattern, &QLineEdit::textChanged, this, &FileNameDialog::Changed);
    connect(m_preview, &FileNamePreview::Named, this,
            [this](const QString& name) { ui->preview->setText(tr("For example: %1").arg(name)); });
    connect(m_preview, &FileNamePreview::Failed, ui->preview, &QLabel::setText);
    ui->pattern->setText(pattern);
    Changed();
}

FileNameDialog::~FileNameDialog() = default;

QString FileNameDialog::Pattern() const {
    return ui->pattern->text();
}

void FileNameDialog::Changed() {
    const QString why = FileNamePattern::Refuses(Pattern());
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
    if (!why.isEmpty()) {
        ui->preview->setText(why);
        return;
    }
    ui->preview->setText(tr("Asking yt-dlp for the name…"));
    m_preview->Show(Pattern());
}
