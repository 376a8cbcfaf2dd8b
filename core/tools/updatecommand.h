#pragma once

#include "downloadersetup.h"
#include "downloaderupdate.h"
#include "jsruntimes.h"
#include "toolsupdate.h"

#include <QObject>

#include <memory>
#include <optional>

// "About > Update downloader", acting on the downloader that batches run: a yt-dlp standalone build
// at utils/vtq updates itself (`-U`) while Quorvane keeps none of its own; otherwise Quorvane gets,
// or brings up to date, its own verified copies (ToolsUpdate), having first looked which
// JavaScript runtime the system offers, so that it gets Deno only when there is none.
class UpdateCommand : public QObject {
    Q_OBJECT
public:
    explicit UpdateCommand(DownloaderSetup setup, QObject* parent = nullptr);

    // Gets exactly these of Quorvane's own tools (the start notice's offer) instead of what the
    // command would choose.
    void SetTools(const QList<Tool>& tools) { m_only = tools; }
    void Start();
    void Stop();
    bool Running() const { return m_running; }
    bool Succeeded() const { return m_succeeded; }
    // Whether it got Quorvane's own copies (not the downloader's own update).
    bool OwnCopies() const { return m_tools != nullptr; }
    // What to do when the downloader's own update failed.
    QStringList Advice() const { return m_self ? m_self->Advice() : QStringList(); }

signals:
    // The output of the downloader's own update, and its failure, as a download's
    // (DownloadBatch's signals of the same names).
    void Output(const QString& text);
    void RunFailed(const QString& line);
    // A line for the console, of Quorvane's own copies' update.
    void Line(const QString& text);
    void Progress(int percent);
    void Finished();

private:
    void RuntimesKnown();
    void End(bool succeeded);

    const DownloaderSetup m_setup;
    JsRuntimes m_runtimes;
    std::unique_ptr<DownloaderUpdate> m_self;
    std::unique_ptr<ToolsUpdate> m_tools;
    std::optional<QList<Tool>> m_only;
    bool m_running = false;
    bool m_stopped = false;
    bool m_succeeded = false;
};
