#pragma once

#include "programquestion.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// What yt-dlp itself names a file with an output template, for a video of its description (a
// sample's when none is given): `--load-info-json FILE -o TEMPLATE --print filename`, asked a
// moment after the template last changed, offline. A newer template stops the question before.
class FileNamePreview : public QObject {
    Q_OBJECT
public:
    // How long after the last change the downloader is asked.
    static constexpr int QuietMs = 300;

    FileNamePreview(QString downloader, QStringList searchPath, QObject* parent = nullptr);

    // The video whose description names the file, as yt-dlp wrote it (-J); empty: the sample.
    void SetDescription(const QByteArray& json) {
        m_description = json;
        m_written = false;
    }
    // Asks for that template's name a moment later.
    void Show(const QString& outputTemplate);

signals:
    // The name yt-dlp gives the file, or why it gave none.
    void Named(const QString& name);
    void Failed(const QString& why);

private:
    void Ask();
    void Heard();

    const QString m_downloader;
    const QStringList m_searchPath;
    QByteArray m_description;
    bool m_written = false; // the description is in m_folder
    QString m_template;
    QTimer m_quiet;
    QTemporaryDir m_folder;
    ProgramQuestion* m_question = nullptr;
};
