#pragma once

#include "toolsfolder.h"

#include <QDateTime>
#include <QObject>

class Fetch;

// Whether a yt-dlp newer than Quorvane's own copy is out: the tag that yt-dlp's `releases/latest`
// redirects to, without an API call. Looked at no more than once a day, and only while Quorvane
// keeps a copy of its own. It installs nothing.
class NewerRelease : public QObject {
    Q_OBJECT
public:
    explicit NewerRelease(ToolsFolder tools, QObject* parent = nullptr);

    // Looks, unless a look was made within a day of `now` or there is no copy of Quorvane's own.
    void Look(const QDateTime& now);

signals:
    // A release newer than the copy in use is out.
    void Found(const QString& tag);

private slots:
    // From the fetch, connected by name (fetch.h).
    void Answered();

private:
    const ToolsFolder m_tools;
    Fetch* m_fetch = nullptr; // the fetch module's, a child of this, made at the first look
    QDateTime m_now;
};
