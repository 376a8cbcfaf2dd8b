#include "newerrelease.h"

#include "fetch.h"
#include "fetchloader.h"
#include "fetchmodule.h"
#include "releasesource.h"

NewerRelease::NewerRelease(ToolsFolder tools, QObject* parent)
    : QObject(parent)
    , m_tools(std::move(tools)) {}

void NewerRelease::Look(const QDateTime& now) {
    const QDateTime last = m_tools.LastCheck();
    if (!m_tools.Current(Tool::YtDlp) || (m_fetch && m_fetch->Running()) ||
        (last.isValid() && last <= now && last.secsTo(now) < 24 * 60 * 60))
        return;
    if (!m_fetch) {
        // Without the module there is nothing to look with; an update says why when asked for.
        FetchModule* module = FetchLoader::Module();
        if (!module)
            return;
        QObject* fetch = module->NewFetch(this);
        m_fetch = qobject_cast<Fetch*>(fetch);
        connect(fetch, SIGNAL(Finished()), this, SLOT(Answered()));
    }
    m_now = now;
    m_fetch->GetRedirect(ReleaseSource::For(Tool::YtDlp).LatestUrl());
}

void NewerRelease::Answered() {
    // A look that failed (no network) counts: it is made again the next day, not at each start.
    m_tools.SetLastCheck(m_now);
    const QString tag = ReleaseSource::TagFromLocation(m_fetch->Location());
    const std::optional<ToolsFolder::Copy> current = m_tools.Current(Tool::YtDlp);
    if (m_fetch->Succeeded() && !tag.isEmpty() && current &&
        ReleaseSource::CompareTags(tag, current->version) > 0)
        emit Found(tag);
}
