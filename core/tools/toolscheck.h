#pragma once

#include "downloadersetup.h"
#include "filedigests.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>

class DownloaderCheck;

// Whether Quorvane's own copies of its tools are still what it installed, so that a damaged one
// (written only in part before a power cut, changed on the disk since) is never run but installed
// again. At each start, cheaply, each copy's files against the record made at its install: a file
// missing or of another size is damaged; a file whose time changed, or a yt-dlp that would not
// answer when asked its version, calls for the full check of its SHA-256, read a piece at a time.
// A copy that fails it is marked damaged: it is no longer in use, and "Update downloader" installs
// its release again.
class ToolsCheck : public QObject {
    Q_OBJECT
public:
    explicit ToolsCheck(DownloaderSetup setup, QObject* parent = nullptr);

    // Looks at each copy; those that call for the full check get it after.
    void Start();
    // The full check of a tool's copy.
    void Verify(Tool tool);
    // How the downloader answered when asked its version: Quorvane's own yt-dlp that could not
    // be run or did not answer gets the full check.
    void Heard(const DownloaderCheck& check);
    bool Running() const { return m_digests.Running() || !m_queue.isEmpty(); }

    // What the console says of a damaged copy, and what to do.
    QStringList Lines(Tool tool, const QString& version) const;

signals:
    // A copy was found damaged, now or at an earlier start, and is not used.
    void Damaged(Tool tool, const QStringList& lines);
    // The full check of a tool's copy has ended: `whole` unless it was found damaged.
    void Verified(Tool tool, bool whole);

private:
    void Next();
    void Checked();

    const DownloaderSetup m_setup;
    FileDigests m_digests;
    QList<Tool> m_queue; // the first is being checked
    ToolsFolder::Check m_check;
};
