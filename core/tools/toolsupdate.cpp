#include "toolsupdate.h"

#include "checksums.h"
#include "fetchloader.h"
#include "fetchmodule.h"
#include "filetree.h"
#include "gpgvlocation.h"
#include "toolassets.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void MakeExecutable(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser |
                                    QFile::ExeGroup | QFile::ExeOther);
}

} // namespace

ToolsUpdate::ToolsUpdate(ToolsFolder folder, QList<Tool> tools, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_tools(std::move(tools))
    , m_lock(m_folder.LockFile()) {
    // An update takes minutes; its lock counts as left behind only when its Quorvane is gone.
    m_lock.setStaleLockTime(0);
    connect(&m_signature, &SignatureCheck::Finished, this, &ToolsUpdate::Verified);
    m_answer.SetMergedOutput(true);
    // A copy that has not answered by then does not run.
    m_answer.SetTimeLimit(std::chrono::seconds(60));
    m_answer.SetOutputCap(4096);
    connect(&m_answer, &ProgramQuestion::Answered, this, &ToolsUpdate::Answered);
    connect(&m_digests, &FileDigests::Finished, this, &ToolsUpdate::Digested);
}

ToolsUpdate::~ToolsUpdate() {
    if (!m_staging.isEmpty())
        FileTree::Remove(m_staging);
}

void ToolsUpdate::Start() {
    if (m_running)
        return;
    m_running = true;
    m_succeeded = false;
    m_stopped = false;
    QDir().mkpath(m_folder.Root());
    if (!m_lock.tryLock(0)) {
        Fail(tr("Another Quorvane is updating the tools in %1.").arg(Native(m_folder.Root())),
             tr("Try again once it is done."));
        return;
    }
    if (!m_fetch) {
        QString error;
        m_module = FetchLoader::Module(&error);
        if (!m_module) {
            Fail(error, tr("Install Quorvane again."));
            return;
        }
        QObject* fetch = m_module->NewFetch(this);
        m_fetch = qobject_cast<Fetch*>(fetch);
        connect(fetch, SIGNAL(Finished()), this, SLOT(Fetched()));
        connect(fetch, SIGNAL(Progress(qint64, qint64)), this, SLOT(FetchProgress(qint64, qint64)));
    }
    NextTool();
}

void ToolsUpdate::Stop() {
    if (!m_running || m_stopped)
        return;
    m_stopped = true;
    // What runs ends, and its end reports the stop.
    if (m_fetch && m_fetch->Running())
        m_fetch->Abort();
    else if (m_answer.Asking())
        m_answer.Stop();
    else if (m_digests.Running())
        m_digests.Stop();
    else
        m_signature.Abort();
}

void ToolsUpdate::NextTool() {
    if (!m_staging.isEmpty()) {
        FileTree::Remove(m_staging);
        m_staging.clear();
    }
    if (m_tools.isEmpty()) {
        End(true);
        return;
    }
    m_source = ReleaseSource::For(m_tools.takeFirst());
    m_tag = m_source.fixedTag;
    m_version.clear();
    m_sums.clear();
    m_program.clear();
    m_checked = ToolsFolder::Checked::Unrecorded;
    if (m_source.asset.isEmpty()) {
        NextTool(); // none of this tool for this system
        return;
    }
    Run(m_tag.isEmpty() ? Step::Tag : Step::Sums);
}

QString ToolsUpdate::FileFor(Step step) const {
    switch (step) {
    case Step::Sums:
        return m_source.sums;
    case Step::Signature:
        return m_source.signature;
    default:
        return m_source.asset;
    }
}

void ToolsUpdate::Run(Step step) {
    m_step = step;
    if (m_stopped) {
        Fail(tr("Stopped."), {});
        return;
    }
    switch (step) {
    case Step::Tag:
        emit Line(tr("Looking for the latest %1: %2")
                      .arg(m_source.name, m_source.LatestUrl().toString()));
        m_fetch->GetRedirect(m_source.LatestUrl());
        return;
    case Step::Check:
        m_check = m_folder.ForCheck(m_source.tool);
        m_digests.Start(m_check.files);
        return;
    case Step::Sums:
        // A release its maker signs is never installed unchecked: without gpgv nothing of it is
        // fetched.
        if (!m_source.signature.isEmpty() && SignatureCheck::Program().isEmpty()) {
            Fail(tr("%1 is not installed: gpgv, which checks that it is signed by %1's release "
                    "key, is missing, and Quorvane does not install %1 unchecked.")
                     .arg(m_source.name),
                 GpgvLocation::Advice());
            return;
        }
        m_fetch->Get(m_source.FileUrl(m_tag, FileFor(step)), {});
        return;
    case Step::Signature:
        m_fetch->Get(m_source.FileUrl(m_tag, FileFor(step)), {});
        return;
    case Step::Asset: {
        QString error;
        m_staging = m_folder.NewStaging(&error);
        if (m_staging.isEmpty()) {
            Fail(tr("Cannot prepare the tools folder: %1").arg(error),
                 tr("Check that %1 can be written to.").arg(Native(m_folder.Root())));
            return;
        }
        const QUrl url = m_source.FileUrl(m_tag, m_source.asset);
        emit Line(tr("Fetching %1 %2: %3").arg(m_source.name, m_tag, url.toString()));
        emit Progress(0);
        m_fetch->Get(url, m_staging + QLatin1Char('/') + m_source.asset);
        return;
    }
    case Step::Verify: {
        const QByteArray published = Checksums::Find(m_sums, m_source.asset);
        if (published.isEmpty() || published != m_fetch->Sha256()) {
            Fail(published.isEmpty()
                     ? tr("The release's sums (%1) do not name %2.")
                           .arg(m_source.sums, m_source.asset)
                     : tr("%1 is not the file the release published: its SHA-256 is %2, the "
                          "published one %3.")
                           .arg(m_source.asset, QString::fromLatin1(m_fetch->Sha256()),
                                QString::fromLatin1(published)),
                 tr("Nothing of it was kept. Try again later; if this persists, the download "
                    "is being tampered with."));
            return;
        }
        emit Line(tr("Its SHA-256 matches the published sum."));
        m_checked = ToolsFolder::Checked::Checksum;
        if (m_source.signature.isEmpty()) {
            Run(Step::Unpack);
        } else {
            const QString sums = m_staging + QLatin1Char('/') + m_source.sums;
            const QString signature = m_staging + QLatin1Char('/') + m_source.signature;
            for (const auto& [path, contents] :
                 {std::pair{sums, m_sums}, std::pair{signature, m_signatureFile}}) {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
                    Fail(tr("Cannot write %1: %2").arg(Native(path), file.errorString()),
                         tr("Free some space in %1 and try again.").arg(Native(m_folder.Root())));
                    return;
                }
            }
            m_signature.Start(sums, signature, m_staging);
        }
        return;
    }
    case Step::Unpack:
        Unpacked();
        return;
    case Step::Answer:
        // yt-dlp reads no configuration file of the person's for it.
        m_answer.SetProgram(m_program, m_source.tool == Tool::Ffmpeg
                                           ? QStringList{QStringLiteral("-version")}
                                       : m_source.tool == Tool::YtDlp
                                           ? QStringList{QStringLiteral("--ignore-config"),
                                                         QStringLiteral("--version")}
                                           : QStringList{QStringLiteral("--version")});
        if (!m_answer.Ask())
            Answered();
        return;
    case Step::Record:
        m_digests.Start(ToolsFolder::Files(m_staging + QStringLiteral("/copy")));
        return;
    case Step::Install:
        Installed();
        return;
    }
}

void ToolsUpdate::FetchProgress(qint64 received, qint64 total) {
    if (m_step == Step::Asset && total > 0)
        emit Progress(static_cast<int>(100 * received / total));
}

void ToolsUpdate::Fetched() {
    if (!m_fetch->Succeeded()) {
        if (m_fetch->FailedAt() == Fetch::Failure::Stopped || m_stopped) {
            Fail(tr("Stopped."), {});
            return;
        }
        QString advice;
        switch (m_fetch->FailedAt()) {
        case Fetch::Failure::Disk:
            advice = tr("Free some space in %1 and try again.").arg(Native(m_folder.Root()));
            break;
        case Fetch::Failure::Server:
            advice = tr("The release may not be complete yet; try again later.");
            break;
        default:
            advice = tr("Check the internet connection and try again.");
        }
        Fail(tr("Cannot fetch %1: %2").arg(m_source.name, m_fetch->Error()), advice);
        return;
    }
    switch (m_step) {
    case Step::Tag: {
        m_tag = ReleaseSource::TagFromLocation(m_fetch->Location());
        if (m_tag.isEmpty()) {
            Fail(tr("%1 did not name a release: %2")
                     .arg(m_source.LatestUrl().toString(), m_fetch->Location().toString()),
                 tr("Try again later."));
            return;
        }
        m_version = m_tag;
        const std::optional<ToolsFolder::Copy> current = m_folder.Current(m_source.tool);
        if (current && ReleaseSource::CompareTags(current->version, m_tag) >= 0) {
            Run(Step::Check);
            return;
        }
        SayIfDamaged();
        Run(Step::Sums);
        return;
    }
    case Step::Sums: {
        m_sums = m_fetch->Data();
        if (m_version.isEmpty()) {
            // A release that is always "latest" is told apart by the sum of its file.
            m_version = QString::fromLatin1(Checksums::Find(m_sums, m_source.asset));
            const std::optional<ToolsFolder::Copy> current = m_folder.Current(m_source.tool);
            if (current && current->version == m_version) {
                Run(Step::Check);
                return;
            }
            SayIfDamaged();
        }
        Run(m_source.signature.isEmpty() ? Step::Asset : Step::Signature);
        return;
    }
    case Step::Signature:
        m_signatureFile = m_fetch->Data(); // written beside the sums once the asset has come
        Run(Step::Asset);
        return;
    case Step::Asset:
        emit Progress(100);
        emit Line(tr("Fetched %1 (%2).").arg(m_source.asset, Size(m_fetch->Received())));
        Run(Step::Verify);
        return;
    default:
        return;
    }
}

void ToolsUpdate::Verified() {
    if (m_stopped) {
        Fail(tr("Stopped."), {});
        return;
    }
    if (!m_signature.Valid()) {
        Fail(tr("The signature of yt-dlp's sums does not hold: %1.").arg(m_signature.Error()),
             tr("Nothing of it was kept. Try again later; if this persists, the download is "
                "being tampered with."));
        return;
    }
    emit Line(tr("The sums carry a valid signature by yt-dlp's release key."));
    m_checked = ToolsFolder::Checked::Signature;
    Run(Step::Unpack);
}

void ToolsUpdate::Unpacked() {
    const QString copy = m_staging + QStringLiteral("/copy");
    QDir().mkpath(copy);
    const QString asset = m_staging + QLatin1Char('/') + m_source.asset;
    m_program = copy + QLatin1Char('/') + ToolsFolder::ProgramName(m_source.tool);
    if (m_source.tool == Tool::YtDlp) {
        if (!QFile::rename(asset, m_program)) {
            Fail(tr("Cannot move %1 into place.").arg(Native(asset)),
                 tr("Check that %1 can be written to.").arg(Native(m_folder.Root())));
            return;
        }
    } else {
        QString error;
        const QStringList only =
            m_source.tool == Tool::Ffmpeg ? ToolAssets::FfmpegPrograms() : QStringList();
        const QStringList files = m_module->Unpack(asset, copy, &error, only);
        if (files.isEmpty()) {
            Fail(tr("Cannot unpack %1: %2")
                     .arg(m_source.asset, error.isEmpty() ? tr("it is empty") : error),
                 tr("Nothing of it was kept. Try again later."));
            return;
        }
        QFile::remove(asset);
        for (const QString& file : files)
            MakeExecutable(file);
    }
    if (!QFile::exists(m_program)) {
        Fail(tr("%1 holds no %2.").arg(m_source.asset, ToolsFolder::ProgramName(m_source.tool)),
             tr("Try again later."));
        return;
    }
    MakeExecutable(m_program);
    Run(Step::Answer);
}

void ToolsUpdate::Answered() {
    if (m_stopped) {
        Fail(tr("Stopped."), {});
        return;
    }
    const bool started = m_answer.Result() != ProgramQuestion::Outcome::FailedToStart;
    const QString output =
        started ? QString::fromUtf8(m_answer.Output()).trimmed() : m_answer.ErrorText();
    const QString answer = output.section(QLatin1Char('\n'), 0, 0);
    if (m_answer.Result() != ProgramQuestion::Outcome::Exited || m_answer.ExitCode() != 0 ||
        answer.isEmpty()) {
        Fail(tr("The new %1 does not run: %2").arg(m_source.name, output.left(500)),
             m_source.tool == Tool::YtDlp && ToolAssets::YtDlp() == QLatin1String("yt-dlp")
                 ? tr("yt-dlp needs python3 3.10 or later; the copy before stays in use.")
                 : tr("The copy before stays in use."));
        return;
    }
    emit Line(tr("It answers: %1").arg(answer));
    Run(Step::Record);
}

void ToolsUpdate::Digested() {
    if (m_stopped) {
        Fail(tr("Stopped."), {});
        return;
    }
    if (m_step == Step::Record) {
        Run(Step::Install);
        return;
    }
    if (m_folder.Judge(m_source.tool, m_check, m_digests.Digests())) {
        emit Line(m_tag == m_source.fixedTag
                      ? tr("%1 is the latest build, and in use.").arg(m_source.name)
                      : tr("%1 %2 is the latest release, and in use.")
                            .arg(m_source.name, m_check.version));
        NextTool();
        return;
    }
    SayIfDamaged();
    // Its release again: for one told by its sums, they are here already.
    if (m_sums.isEmpty())
        Run(Step::Sums);
    else
        Run(m_source.signature.isEmpty() ? Step::Asset : Step::Signature);
}

void ToolsUpdate::SayIfDamaged() {
    const std::optional<ToolsFolder::Copy> kept = m_folder.Kept(m_source.tool);
    if (kept && !m_folder.Current(m_source.tool))
        emit Line(tr("Quorvane's own %1 %2 is damaged: its files are not those that were "
                     "installed. It is installed again.")
                      .arg(m_source.name, kept->version.left(12)));
}

void ToolsUpdate::Installed() {
    QString error;
    if (!m_folder.Install(m_source.tool, m_version, m_staging + QStringLiteral("/copy"), &error,
                          m_digests.Digests(), m_checked)) {
        Fail(tr("Cannot put the new %1 in place: %2").arg(m_source.name, error),
             tr("Free some space in %1 and try again.").arg(Native(m_folder.Root())));
        return;
    }
    const std::optional<ToolsFolder::Copy> installed = m_folder.Current(m_source.tool);
    emit Line(tr("%1 %2 is installed and in use: %3")
                  .arg(m_source.name, m_tag == m_source.fixedTag ? m_version.left(12) : m_tag,
                       installed ? installed->program : QString()));
    NextTool();
}

void ToolsUpdate::Fail(const QString& what, const QString& advice) {
    m_failure = advice.isEmpty() ? what : what + QLatin1Char(' ') + advice;
    emit Line(what);
    if (!advice.isEmpty())
        emit Line(advice);
    // The tool at hand, or, before any, each of those to update.
    QList<Tool> untouched = m_tools;
    if (!m_source.name.isEmpty())
        untouched = {m_source.tool};
    for (const Tool tool : untouched) {
        if (const std::optional<ToolsFolder::Copy> current = m_folder.Current(tool)) {
            emit Line(tr("%1 %2 stays in use.")
                          .arg(ReleaseSource::For(tool).name, current->version.left(12)));
        }
    }
    End(false);
}

void ToolsUpdate::End(bool succeeded) {
    if (!m_staging.isEmpty()) {
        FileTree::Remove(m_staging);
        m_staging.clear();
    }
    if (m_lock.isLocked()) {
        m_folder.RemoveUnused();
        m_lock.unlock();
    }
    m_succeeded = succeeded;
    m_running = false;
    // Never from inside Start(): the caller hears of it from the event loop.
    QMetaObject::invokeMethod(this, &ToolsUpdate::Finished, Qt::QueuedConnection);
}

QString ToolsUpdate::Size(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}
