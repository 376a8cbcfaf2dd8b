#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class FileNameDialog;
}
class FileNamePreview;

// Options > File names > Custom…: a yt-dlp output template, refused with the reason where it
// would name a file outside the chosen folder, with the name yt-dlp itself gives a sample video
// shown as it is typed.
class FileNameDialog : public QDialog {
    Q_OBJECT
public:
    FileNameDialog(const QString& pattern, const QString& downloader, const QStringList& searchPath,
                   QWidget* parent = nullptr);
    ~FileNameDialog() override;

    QString Pattern() const;

private:
    void Changed();

    std::unique_ptr<Ui::FileNameDialog> ui;
    FileNamePreview* m_preview;
};
