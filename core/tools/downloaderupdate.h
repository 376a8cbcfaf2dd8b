#pragma once

#include "tprocessex.h"

#include <QObject>
#include <QStringList>

// "Update downloader": the downloader updates itself (`DOWNLOADER -U`, which only yt-dlp's own
// standalone builds can do), and when it could not, what the person can do instead, from what it
// said. Its output goes to the handlers as a download's does.
class DownloaderUpdate : public QObject {
    Q_OBJECT
public:
    explicit DownloaderUpdate(QString downloader, QObject* parent = nullptr);

    void SetHandlers(TProcessEx::ChunkHandler output, TProcessEx::FailureHandler failure);
    void Start();
    void Stop();
    bool Running() const { return m_runner.RunUnderWay(); }
    bool Succeeded() const { return m_runner.ResultCode() == 0; }
    // What to do when the update failed; empty after success or a stop.
    QStringList Advice() const;

    // Whether the downloader is one of yt-dlp's standalone builds, which update themselves: the
    // zipimport program (a "#!" line, then a zip) or a single executable, in a place the person
    // may write to. A yt-dlp from a package manager or pip is a Python script and cannot.
    static bool CanUpdateItself(const QString& downloader);

signals:
    void Finished();

private:
    const QString m_downloader;
    TProcessEx m_runner;
    QString m_output; // as much of it as the advice needs
};
