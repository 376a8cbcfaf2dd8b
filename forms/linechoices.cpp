#include "linechoices.h"

#include "addresscheck.h"
#include "clipdialog.h"
#include "formatdialog.h"
#include "playlistaddress.h"
#include "videoquestion.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>
#include <QToolTip>

LineChoices::LineChoices(QPlainTextEdit& list, ToolsSource tools, ChoicesSource choices,
                         std::function<bool()> otherSites, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_tools(std::move(tools))
    , m_choices(std::move(choices))
    , m_otherSites(std::move(otherSites))
    , m_format(tr("Choose &format…"))
    , m_clip(tr("C&lip…"))
    , m_clear(tr("&Batch's choices for this video")) {
    m_format.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    m_clip.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    for (QAction* action : {&m_format, &m_clip}) {
        // Only while the list has the focus: its caret says which line.
        action->setShortcutContext(Qt::WidgetShortcut);
        m_list.addAction(action);
    }
    connect(&m_format, &QAction::triggered, this, &LineChoices::ChooseFormat);
    connect(&m_clip, &QAction::triggered, this, &LineChoices::ChooseClip);
    connect(&m_clear, &QAction::triggered, this, [this] { Set(CaretLine(), {}); });
    m_list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_list, &QWidget::customContextMenuRequested, this, &LineChoices::ShowMenu);
    connect(&m_list, &QPlainTextEdit::textChanged, this, &LineChoices::ListChanged);
    connect(&m_list, &QPlainTextEdit::cursorPositionChanged, this, [this] { Enable(CaretLine()); });
    m_list.viewport()->installEventFilter(this);
    Enable(CaretLine());
}

LineChoices::~LineChoices() {
    delete m_dialog;
}

QString LineChoices::CaretLine() const {
    return m_list.textCursor().block().text();
}

void LineChoices::Enable(const QString& line) {
    const bool address = AddressCheck::Accepts(line, m_otherSites());
    const bool playlist = address && PlaylistAddress::ListsVideos(line);
    const QString why = !address ? tr("Put the caret on a line with a video's address.")
                        : playlist
                            ? tr("Not for a playlist or a channel: its videos are downloaded "
                                 "with the batch's choices.")
                            : QString();
    for (QAction* action : {&m_format, &m_clip}) {
        action->setEnabled(why.isEmpty());
        action->setToolTip(why.isEmpty() ? action->text().remove(u'&') : why);
    }
    m_clear.setEnabled(m_videos.contains(line));
}

void LineChoices::ShowMenu(const QPoint& position) {
    // The line clicked, as the caret's line.
    const QTextCursor clicked = m_list.cursorForPosition(position);
    if (!m_list.textCursor().hasSelection())
        m_list.setTextCursor(clicked);
    Enable(CaretLine());
    QMenu* menu = m_list.createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    menu->addAction(&m_format);
    menu->addAction(&m_clip);
    menu->addAction(&m_clear);
    menu->popup(m_list.viewport()->mapToGlobal(position));
}

void LineChoices::ChooseFormat() {
    Open<FormatDialog>(CaretLine());
}

void LineChoices::ChooseClip() {
    Open<ClipDialog>(CaretLine());
}

template <typename Dialog> void LineChoices::Open(const QString& address) {
    Enable(address);
    if (!m_format.isEnabled())
        return;
    delete m_dialog;
    auto* dialog = new Dialog(address, m_videos.value(address), m_list.window());
    m_dialog = dialog;
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, address] { Set(address, dialog->Choice()); });
    if (const auto known = m_known.constFind(address); known != m_known.cend()) {
        dialog->SetFormats(*known);
    } else {
        BatchChoices choices = m_choices();
        choices.address = address;
        // Owned by the dialog: closing it, Esc too, ends the question and nothing else.
        auto* question = new VideoQuestion(m_tools(), choices, dialog);
        connect(question, &VideoQuestion::Answered, dialog,
                [this, dialog, address](const VideoFormats& formats) {
                    m_known.insert(address, formats);
                    dialog->SetFormats(formats);
                });
        connect(question, &VideoQuestion::Failed, dialog, &Dialog::SetFailed);
        connect(dialog, &QDialog::finished, question, &VideoQuestion::Cancel);
        question->Ask();
    }
    dialog->open();
}

void LineChoices::Set(const QString& address, const VideoChoice& video) {
    if (video.IsEmpty())
        m_videos.remove(address);
    else
        m_videos.insert(address, video);
    Mark();
    Enable(CaretLine());
}

void LineChoices::Add(const VideoChoices& videos) {
    for (auto video = videos.cbegin(); video != videos.cend(); ++video) {
        if (!video->IsEmpty())
            m_videos.insert(video.key(), *video);
    }
    ListChanged();
}

void LineChoices::ListChanged() {
    // Nothing to look at for the many lists that have no choice.
    if (m_videos.isEmpty())
        return;
    QSet<QString> lines;
    for (QTextBlock block = m_list.document()->begin(); block.isValid(); block = block.next())
        lines.insert(block.text());
    for (auto video = m_videos.begin(); video != m_videos.end();) {
        if (lines.contains(video.key()))
            ++video;
        else
            video = m_videos.erase(video);
    }
    Mark();
}

void LineChoices::Mark() {
    QList<QTextEdit::ExtraSelection> marks;
    if (!m_videos.isEmpty()) {
        QColor light = m_list.palette().color(QPalette::Highlight);
        light.setAlpha(40);
        for (QTextBlock block = m_list.document()->begin(); block.isValid(); block = block.next()) {
            if (!m_videos.contains(block.text()))
                continue;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(block);
            mark.format.setBackground(light);
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            marks << mark;
        }
    }
    m_list.setExtraSelections(marks);
}

bool LineChoices::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == m_list.viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString line = m_list.cursorForPosition(help->pos()).block().text();
        if (const auto video = m_videos.constFind(line); video != m_videos.cend()) {
            QToolTip::showText(help->globalPos(), Describe(*video), m_list.viewport());
            return true;
        }
        QToolTip::hideText();
    }
    return QObject::eventFilter(watched, event);
}

QString LineChoices::Describe(const VideoChoice& video) {
    QStringList parts;
    if (video.HasFormat()) {
        QString format = video.formatText.isEmpty()
                             ? tr("Format %1").arg(video.format)
                             : tr("Format %1 (%2)").arg(video.format, video.formatText);
        if (!video.audioLanguage.isEmpty())
            format += tr(", sound in %1").arg(video.audioLanguage);
        if (!video.container.isEmpty())
            format += tr(", merged into %1").arg(video.container);
        parts << format;
    }
    if (video.HasClip())
        parts << (video.exactCut ? tr("Clip %1–%2, exact cut") : tr("Clip %1–%2"))
                     .arg(VideoChoice::Time(video.from), VideoChoice::Time(video.to));
    return parts.join(u'\n');
}
