#pragma once

#include "programquestion.h"

#include <QObject>
#include <QString>

#include <optional>

// The JavaScript runtimes on PATH that yt-dlp can use for YouTube: a Deno, which yt-dlp finds by
// itself, or a Node.js, which it must be told of (`--js-runtimes node`). Each is asked for its
// version without holding anything up, and counts only when it is new enough for current yt-dlp.
class JsRuntimes : public QObject {
    Q_OBJECT
public:
    struct Runtime {
        QString path;
        QString version; // "2.5.6", "22.11.0"
    };
    // What was found: each runtime that is new enough.
    struct Found {
        std::optional<Runtime> deno;
        std::optional<Runtime> node;
    };

    explicit JsRuntimes(QObject* parent = nullptr);

    // Asks each runtime on PATH for its version; Finished() follows.
    void Start();
    bool Done() const { return m_done; }
    const Found& Result() const { return m_found; }

    // The versions current yt-dlp accepts: Deno 2.3 and Node.js 22 or later.
    static bool DenoNewEnough(const QString& version);
    static bool NodeNewEnough(const QString& version);
    // The version in what `deno --version` or `node --version` printed; empty when none.
    static QString VersionIn(const QString& output);

signals:
    void Finished();

private:
    void Answered();
    void Next();

    ProgramQuestion m_question;
    QStringList m_pending;
    QString m_asking;
    Found m_found;
    bool m_done = false;
};
