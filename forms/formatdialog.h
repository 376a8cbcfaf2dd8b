#pragma once

#include "videochoice.h"
#include "videoformats.h"

#include <QDialog>

#include <memory>

class QTableWidget;
namespace Ui {
class FormatDialog;
}

// Choose format: the formats of one video as the downloader lists them, best first, the
// audio-only ones apart, with the language of the sound where the video has several. It shows
// that it is asking until SetFormats() or SetFailed(); cancelling it ends the question.
class FormatDialog : public QDialog {
    Q_OBJECT
public:
    FormatDialog(const QString& address, const VideoChoice& current, QWidget* parent = nullptr);
    ~FormatDialog() override;

    void SetFormats(const VideoFormats& formats);
    void SetFailed(const QString& why);
    // The format chosen, with what goes with it; the rest of the choice as it was.
    VideoChoice Choice() const;

private:
    void Fill(QTableWidget& table, const QList<VideoFormats::Format>& formats);
    // The format of the row selected in either table; none while none is.
    const VideoFormats::Format* Selected() const;
    void SelectionChanged(QTableWidget& table);

    std::unique_ptr<Ui::FormatDialog> ui;
    VideoChoice m_current;
    VideoFormats m_formats;
};
