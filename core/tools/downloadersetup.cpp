#include "downloadersetup.h"

#include "downloaderupdate.h"
#include "toolassets.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

DownloaderSetup::DownloaderSetup(QString fallback, ToolsFolder tools)
    : m_fallback(std::move(fallback))
    , m_tools(std::move(tools)) {}

QString DownloaderSetup::Downloader() const {
    const std::optional<ToolsFolder::Copy> own = m_tools.Current(Tool::YtDlp);
    return own ? own->program : m_fallback;
}

bool DownloaderSetup::OwnDownloaderAsRecorded() const {
    const std::optional<ToolsFolder::Copy> own = m_tools.Current(Tool::YtDlp);
    return own && m_tools.Look(Tool::YtDlp, own->version) == ToolsFolder::State::Whole;
}

QStringList DownloaderSetup::SearchPath() const {
    QStringList folders;
    for (const Tool tool : {Tool::Deno, Tool::Ffmpeg}) {
        if (const std::optional<ToolsFolder::Copy> own = m_tools.Current(tool))
            folders << QDir::toNativeSeparators(QFileInfo(own->program).path());
    }
    return folders;
}

QString DownloaderSetup::JsRuntimes(const JsRuntimes::Found& found) const {
    if (m_tools.Current(Tool::Deno) || found.deno || !found.node)
        return {};
    return QStringLiteral("node");
}

bool DownloaderSetup::SelfUpdate() const {
    // A copy of Quorvane's own that is damaged is installed again, never passed over.
    return !m_tools.Kept(Tool::YtDlp) && DownloaderUpdate::CanUpdateItself(m_fallback);
}

QList<Tool> DownloaderSetup::ToolsToUpdate(const JsRuntimes::Found& found) const {
    QList<Tool> tools{Tool::YtDlp};
    if (m_tools.Kept(Tool::Deno) || (!found.deno && !found.node))
        tools << Tool::Deno;
    const bool systemFfmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    if (!ToolAssets::FfmpegArchive().isEmpty() && (m_tools.Kept(Tool::Ffmpeg) || !systemFfmpeg))
        tools << Tool::Ffmpeg;
    return tools;
}
