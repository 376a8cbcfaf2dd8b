#include "updatecommand.h"

UpdateCommand::UpdateCommand(DownloaderSetup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup)) {
    connect(&m_runtimes, &JsRuntimes::Finished, this, &UpdateCommand::RuntimesKnown);
}

void UpdateCommand::Start() {
    if (m_running)
        return;
    m_running = true;
    m_stopped = false;
    if (m_only) {
        RuntimesKnown();
        return;
    }
    if (m_setup.SelfUpdate()) {
        m_self = std::make_unique<DownloaderUpdate>(m_setup.Fallback());
        connect(m_self.get(), &DownloaderUpdate::Output, this, &UpdateCommand::Output);
        connect(m_self.get(), &DownloaderUpdate::RunFailed, this, &UpdateCommand::RunFailed);
        connect(m_self.get(), &DownloaderUpdate::Finished, this,
                [this] { End(m_self->Succeeded()); });
        m_self->Start();
        return;
    }
    m_runtimes.Start();
}

void UpdateCommand::RuntimesKnown() {
    if (m_stopped) {
        emit Line(ToolsUpdate::tr("Stopped."));
        End(false);
        return;
    }
    m_tools = std::make_unique<ToolsUpdate>(
        m_setup.Tools(), m_only ? *m_only : m_setup.ToolsToUpdate(m_runtimes.Result()));
    connect(m_tools.get(), &ToolsUpdate::Line, this, &UpdateCommand::Line);
    connect(m_tools.get(), &ToolsUpdate::Progress, this, &UpdateCommand::Progress);
    connect(m_tools.get(), &ToolsUpdate::Finished, this, [this] { End(m_tools->Succeeded()); });
    m_tools->Start();
}

void UpdateCommand::Stop() {
    if (!m_running)
        return;
    m_stopped = true;
    if (m_self)
        m_self->Stop();
    if (m_tools)
        m_tools->Stop();
}

void UpdateCommand::End(bool succeeded) {
    m_succeeded = succeeded;
    m_running = false;
    emit Finished();
}
