#pragma once

#include "batchchoices.h"
#include "cookiepolicy.h"
#include "failurereason.h"
#include "programidentity.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DownloaderCheck;

// Whether the downloader a batch is about to run is known well enough for an address's choices.
// Cookies go only to a program that told a version keeping them to their own site: Quorvane's own
// copy as recorded, whose release the tools keeper knows, or any other after the batch's own
// question to it, once per program it runs, with the run's search path (a launcher at utils/vtq
// stays the same file while the yt-dlp behind it changes). The cover of an opus file needs the
// downloader's Python to have mutagen, which it is asked once. While it asks, the batch waits for
// Ready(). It also keeps the private copies of the person's cookies file.
class DownloaderGate : public QObject {
    Q_OBJECT
public:
    explicit DownloaderGate(QObject* parent = nullptr);
    ~DownloaderGate() override;

    // The program the batch runs, and the folders before PATH it runs with.
    void SetProgram(const QString& downloader, const QStringList& searchPath);
    // What the tools keeper knows: the release, the program that told it, and whether that is
    // Quorvane's own copy as recorded.
    void SetRelease(QDate release, const ProgramIdentity& program, bool own);

    // Whether the choices may go ahead with the program now; if not, it is asked, and Ready()
    // follows once it has answered.
    bool Knows(const BatchChoices& choices);
    bool Asking() const { return m_check != nullptr; }
    // A question under way is given up; no Ready() follows.
    void Stop();

    QDate Release() const { return m_release; }
    // Whether the downloader's Python has mutagen: only false when it is known to lack it.
    bool Mutagen() const { return m_mutagen; }
    // Where the cookies chosen go for a download with these choices.
    CookiePolicy::Sent CookiesFor(const BatchChoices& choices) const;

    // Gives the request the cookies `sent` allows: none unless they are given, a browser's as
    // they are, a cookies file as its private copy (PrivateCookies) in the folder `place` gives,
    // asked only then. Returns which went; `problem` says why a file could not be used.
    FailureReason::Cookies GiveCookies(CookiePolicy::Sent sent, DownloadArguments::Request& request,
                                       const std::function<QString()>& place, QString& problem);
    // The private copy, in the private folder `place`, of the person's cookies file for the
    // downloader, one per batch; empty, with the reason in `problem`, when the file cannot be
    // used.
    QString PrivateCookies(const QString& file, const QString& place, QString& problem);
    void RemoveCookieCopies();

signals:
    // The program is asked which version it is before it gets cookies.
    void AskingDownloader();
    // It has answered, or not in time: the check says which.
    void DownloaderAsked(const DownloaderCheck& check);
    void Ready();

private:
    // Whether the release known is that program's, as far as cookies go.
    bool Vouched(const ProgramIdentity& program) const;
    // A question to the program, not yet started; `answered` takes its answer.
    DownloaderCheck* Ask(void (DownloaderGate::*answered)());
    void VersionAnswered();
    void LibrariesAnswered();

    QString m_downloader;
    QStringList m_searchPath;
    QDate m_release;
    ProgramIdentity m_releaseOf;   // the program that answered m_release
    bool m_releaseOwn = false;     // m_releaseOf is Quorvane's own copy, as recorded
    ProgramIdentity m_asked;       // the program the batch asked itself
    ProgramIdentity m_librariesOf; // the program asked for its Python's libraries
    bool m_mutagen = true;         // unless it is known to lack it
    std::unique_ptr<DownloaderCheck> m_check;
    QHash<QString, QString> m_cookieCopies; // the person's cookies file: its private copy
};
