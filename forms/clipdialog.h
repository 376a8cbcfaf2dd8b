#pragma once

#include "videochoice.h"
#include "videoformats.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ClipDialog;
}

// Clip: the part of one video to download, from and to a time (h:mm:ss) or a chapter's, once the
// downloader has listed them (SetFormats()); cut at keyframes unless an exact cut is asked for.
// It can be filled in while the downloader is still being asked; both times empty is no clip.
class ClipDialog : public QDialog {
    Q_OBJECT
public:
    ClipDialog(const QString& address, const VideoChoice& current, QWidget* parent = nullptr);
    ~ClipDialog() override;

    void SetFormats(const VideoFormats& formats);
    void SetFailed(const QString& why);
    // The part chosen; the rest of the choice as it was.
    VideoChoice Choice() const;

private:
    void Check();

    std::unique_ptr<Ui::ClipDialog> ui;
    VideoChoice m_current;
    int m_duration = 0; // once known
};
