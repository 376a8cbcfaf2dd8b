#pragma once

#include "fetch.h"
#include "filedigests.h"
#include "programquestion.h"
#include "releasesource.h"
#include "signaturecheck.h"
#include "toolsfolder.h"

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

// Gets Quorvane's own copies of its tools, or brings them up to date: for each tool, the tag of
// its latest release, then that release's files, each verified against its published SHA-256
// (yt-dlp's sums also against yt-dlp's OpenPGP signature: without gpgv to check it, yt-dlp is not
// installed), unpacked, and asked its version before it goes into place, with a record of how it
// was checked. A failure at any step, a stop included, leaves the copy before in use and
// says what happened and what to do. A tool is never replaced by an older release. A copy in use
// that is the latest is checked against the record of its install first, and installed again
// when it is damaged. One update runs at a time, also across two Quorvanes.
class FetchModule;

class ToolsUpdate : public QObject {
    Q_OBJECT
public:
    explicit ToolsUpdate(ToolsFolder folder, QList<Tool> tools, QObject* parent = nullptr);
    ~ToolsUpdate() override;

    void Start();
    void Stop();
    bool Running() const { return m_running; }
    bool Succeeded() const { return m_succeeded; }
    bool Stopped() const { return m_stopped; }
    // What went wrong and what to do, when it failed.
    QString Failure() const { return m_failure; }

signals:
    // A line for the console: what is fetched, sizes, what was installed, what went wrong.
    void Line(const QString& text);
    // The percentage of the file being fetched.
    void Progress(int percent);
    void Finished();

private slots:
    // From the fetch, connected by name (fetch.h).
    void Fetched();
    void FetchProgress(qint64 received, qint64 total);

private:
    // Check: whether the copy in use, the latest, is whole. Record: the new copy's SHA-256s.
    enum class Step { Tag, Check, Sums, Signature, Asset, Verify, Unpack, Answer, Record, Install };

    void NextTool();
    void Run(Step step);
    void Verified();
    void Unpacked();
    void Answered();
    void Digested();
    // Says so when the copy kept is damaged: the release goes in its place.
    void SayIfDamaged();
    void Installed();
    void Fail(const QString& what, const QString& advice);
    void End(bool succeeded);
    QString FileFor(Step step) const;
    static QString Size(qint64 bytes);

    const ToolsFolder m_folder;
    QList<Tool> m_tools;
    QLockFile m_lock;
    FetchModule* m_module = nullptr; // loaded at the first start
    Fetch* m_fetch = nullptr;        // the module's, a child of this
    SignatureCheck m_signature;
    ProgramQuestion m_answer;
    FileDigests m_digests;
    ToolsFolder::Check m_check;

    QString m_failure;
    ReleaseSource m_source{};
    Step m_step = Step::Tag;
    QString m_tag;
    QString m_version; // the folder name of the new copy: the tag, or for ffmpeg its sum
    QString m_staging;
    QByteArray m_sums;
    QByteArray m_signatureFile;
    QString m_program; // of the staged copy
    ToolsFolder::Checked m_checked =
        ToolsFolder::Checked::Unrecorded; // what the staged copy passed
    bool m_running = false;
    bool m_succeeded = false;
    bool m_stopped = false;
};
