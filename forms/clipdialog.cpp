#include "clipdialog.h"

#include "ui_clipdialog.h"

#include <QPushButton>

ClipDialog::ClipDialog(const QString& address, const VideoChoice& current, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ClipDialog>())
    , m_current(current) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->status->setText(tr("The part of %1 to download. Asking the downloader for its "
                           "chapters…")
                            .arg(address));
    ui->chapter->setEnabled(false);
    if (current.HasClip()) {
        ui->from->setText(VideoChoice::Time(current.from));
        ui->to->setText(VideoChoice::Time(current.to));
        ui->exactCut->setChecked(current.exactCut);
    }
    connect(ui->from, &QLineEdit::textChanged, this, &ClipDialog::Check);
    connect(ui->to, &QLineEdit::textChanged, this, &ClipDialog::Check);
    connect(ui->chapter, &QComboBox::activated, this, [this](int index) {
        const QVariant span = ui->chapter->itemData(index);
        if (!span.isValid())
            return;
        ui->from->setText(VideoChoice::Time(span.toPoint().x()));
        ui->to->setText(VideoChoice::Time(span.toPoint().y()));
    });
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Check();
}

ClipDialog::~ClipDialog() = default;

void ClipDialog::SetFormats(const VideoFormats& formats) {
    m_duration = formats.Duration();
    const QString length =
        m_duration > 0 ? tr(" It lasts %1.").arg(VideoChoice::Time(m_duration)) : QString();
    if (formats.Chapters().isEmpty()) {
        ui->status->setText(tr("The downloader lists no chapters for this video.") + length);
    } else {
        ui->status->setText(
            tr("%1 has %n chapter(s).", nullptr, static_cast<int>(formats.Chapters().size()))
                .arg(formats.Title()) +
            length);
        ui->chapter->addItem(tr("Times of my own"));
        for (const VideoFormats::Chapter& chapter : formats.Chapters())
            ui->chapter->addItem(QStringLiteral("%1 (%2–%3)")
                                     .arg(chapter.title, VideoChoice::Time(chapter.start),
                                          VideoChoice::Time(chapter.end)),
                                 QPoint(chapter.start, chapter.end));
        ui->chapter->setEnabled(true);
    }
    Check();
}

void ClipDialog::SetFailed(const QString& why) {
    ui->status->setText(tr("Chapters are not known: %1").arg(why));
}

VideoChoice ClipDialog::Choice() const {
    VideoChoice choice = m_current;
    choice.from = VideoChoice::ParseTime(ui->from->text()).value_or(0);
    choice.to = VideoChoice::ParseTime(ui->to->text()).value_or(0);
    choice.exactCut = ui->exactCut->isChecked();
    return choice;
}

void ClipDialog::Check() {
    const std::optional<int> from = VideoChoice::ParseTime(ui->from->text());
    const std::optional<int> to = VideoChoice::ParseTime(ui->to->text());
    QString problem;
    // Both empty: no clip, the whole video.
    if (ui->from->text().trimmed().isEmpty() && ui->to->text().trimmed().isEmpty())
        problem.clear();
    else if (!from || !to)
        problem = tr("Times as h:mm:ss, m:ss or seconds.");
    else if (*to <= *from)
        problem = tr("To comes after From.");
    else if (m_duration > 0 && *from >= m_duration)
        problem = tr("The video ends at %1.").arg(VideoChoice::Time(m_duration));
    ui->problem->setText(problem);
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}
