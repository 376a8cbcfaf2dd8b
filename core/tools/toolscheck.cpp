#include "toolscheck.h"

#include "downloadercheck.h"

#include <QDir>
#include <QFileInfo>

ToolsCheck::ToolsCheck(DownloaderSetup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup)) {
    connect(&m_digests, &FileDigests::Finished, this, &ToolsCheck::Checked);
}

void ToolsCheck::Start() {
    const ToolsFolder& tools = m_setup.Tools();
    for (const Tool tool : {Tool::YtDlp, Tool::Deno, Tool::Ffmpeg}) {
        const std::optional<ToolsFolder::Copy> kept = tools.Kept(tool);
        if (!kept)
            continue;
        switch (tools.Look(tool, kept->version)) {
        case ToolsFolder::State::Damaged:
            emit Damaged(tool, Lines(tool, kept->version));
            break;
        case ToolsFolder::State::Changed:
            Verify(tool);
            break;
        default:
            break;
        }
    }
}

void ToolsCheck::Verify(Tool tool) {
    if (m_queue.contains(tool))
        return;
    m_queue << tool;
    if (m_queue.size() == 1)
        Next();
}

void ToolsCheck::Heard(const DownloaderCheck& check) {
    const std::optional<ToolsFolder::Copy> own = m_setup.Tools().Current(Tool::YtDlp);
    if (own && check.Downloader() == own->program &&
        (check.Result() == DownloaderCheck::Outcome::CannotRun ||
         check.Result() == DownloaderCheck::Outcome::NoAnswer))
        Verify(Tool::YtDlp);
}

void ToolsCheck::Next() {
    while (!m_queue.isEmpty()) {
        m_check = m_setup.Tools().ForCheck(m_queue.constFirst());
        if (!m_check.files.isEmpty()) {
            m_digests.Start(m_check.files);
            return;
        }
        // Nothing recorded to check against: it stays as it is.
        emit Verified(m_queue.takeFirst(), true);
    }
}

void ToolsCheck::Checked() {
    if (m_queue.isEmpty())
        return;
    const Tool tool = m_queue.takeFirst();
    const bool whole = m_setup.Tools().Judge(tool, m_check, m_digests.Digests());
    if (!whole)
        emit Damaged(tool, Lines(tool, m_check.version));
    emit Verified(tool, whole);
    Next();
}

QStringList ToolsCheck::Lines(Tool tool, const QString& version) const {
    const QString name = ReleaseSource::For(tool).name;
    QStringList lines{
        tr("Quorvane's own %1 %2 is damaged: its files are not those that were installed. It is "
           "not used.")
            .arg(name, version.left(12))};
    if (tool == Tool::YtDlp && QFileInfo::exists(m_setup.Fallback()))
        lines << tr("About > Update downloader installs it again; until then downloads use %1.")
                     .arg(QDir::toNativeSeparators(m_setup.Fallback()));
    else
        lines << tr("About > Update downloader installs it again.");
    return lines;
}
