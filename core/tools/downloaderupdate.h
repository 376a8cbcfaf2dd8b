#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class TProcessEx;

// "Update downloader": the downloader updates itself (`DOWNLOADER -U`, which only yt-dlp's own
// standalone builds can do), and when it could not, what the person can do instead, from what it
// said. Its output and a failure are told as a download's are.
class DownloaderUpdate : public QObject {
    Q_OBJECT
public:
    explicit DownloaderUpdate(QString downloader, QObject* parent = nullptr);
    ~DownloaderUpdate() override;

    void Start();
    void Stop();
    bool Running() const;
    bool Succeeded() const;
    // What to do when the update failed; empty after success or a stop.
    QStringList Advice() const;

    // Whether the downloader is one of yt-dlp's standalone builds, which update themselves: the
    // zipimport program (a "#!" line, then a zip) or a single executable, in a place the person
    // may write to. A yt-dlp from a package manager or pip is a Python script and cannot.
    static bool CanUpdateItself(const QString& downloader);

signals:
    // As DownloadBatch's signals of the same names.
    void Output(const QString& text);
    void RunFailed(const QString& line);
    void Finished();

private:
    const QString m_downloader;
    const std::unique_ptr<TProcessEx> m_runner;
    QString m_output; // as much of it as the advice needs
};
