#include "downloadergate.h"

#include "batchtexts.h"
#include "cookiesfile.h"
#include "downloadarguments.h"
#include "downloadercheck.h"

#include <QDir>
#include <QFile>

DownloaderGate::DownloaderGate(QObject* parent)
    : QObject(parent) {}

DownloaderGate::~DownloaderGate() {
    RemoveCookieCopies();
}

void DownloaderGate::SetProgram(const QString& downloader, const QStringList& searchPath) {
    m_downloader = downloader;
    m_searchPath = searchPath;
}

void DownloaderGate::SetRelease(QDate release, const ProgramIdentity& program, bool own) {
    m_release = release;
    m_releaseOf = release.isValid() ? program : ProgramIdentity();
    m_releaseOwn = own && m_releaseOf.IsValid();
}

bool DownloaderGate::Vouched(const ProgramIdentity& program) const {
    // Quorvane's own copy is the file it recorded; any other program may be a launcher, which
    // only a question of the batch's own finds out about.
    return m_releaseOf.IsValid() && program == m_releaseOf && (m_releaseOwn || program == m_asked);
}

CookiePolicy::Sent DownloaderGate::CookiesFor(const BatchChoices& choices) const {
    if (choices.cookiesFromBrowser.isEmpty() && choices.cookiesFile.isEmpty())
        return CookiePolicy::Sent::NotChosen;
    // The very program about to run must have told its version: another one put in its place
    // since (a link changed, a file replaced, Quorvane's own copy gone) has not.
    if (!m_release.isValid() || !Vouched(ProgramIdentity::Of(m_downloader)))
        return CookiePolicy::Sent::WithheldUnknown;
    return CookiePolicy::Keeps(m_release) ? CookiePolicy::Sent::Given
                                          : CookiePolicy::Sent::WithheldOld;
}

bool DownloaderGate::Knows(const BatchChoices& choices) {
    if (m_check)
        return false; // still asking
    const bool cookies = !choices.cookiesFromBrowser.isEmpty() || !choices.cookiesFile.isEmpty();
    const bool mutagen = DownloadArguments::NeedsMutagen(choices);
    // Only cookies and covers need to know which downloader runs.
    if (!cookies && !mutagen)
        return true;
    const ProgramIdentity program = ProgramIdentity::Of(m_downloader);
    // A downloader that is not there fails the address with the reason; one asked once in this
    // batch is not asked again.
    if (!program.IsValid())
        return true;
    if (cookies && !Vouched(program) && program != m_asked) {
        m_asked = program;
        Ask(&DownloaderGate::VersionAnswered);
        emit AskingDownloader();
        if (m_check) // not stopped by a handler of the signal
            m_check->Start();
        return false;
    }
    // Whether its Python has mutagen: a second's question, so that an opus file without its
    // cover is said once rather than every such address failing at its end.
    if (mutagen && program != m_librariesOf) {
        m_librariesOf = program;
        Ask(&DownloaderGate::LibrariesAnswered)->AskLibraries();
        m_check->Start();
        return false;
    }
    return true;
}

void DownloaderGate::Stop() {
    m_check.reset();
}

DownloaderCheck* DownloaderGate::Ask(void (DownloaderGate::*answered)()) {
    m_check = std::make_unique<DownloaderCheck>(m_downloader);
    m_check->SetSearchPath(m_searchPath);
    connect(m_check.get(), &DownloaderCheck::Finished, this, answered);
    return m_check.get();
}

void DownloaderGate::LibrariesAnswered() {
    DownloaderCheck* check = m_check.release(); // still emitting its signal
    check->deleteLater();
    // Only a downloader known to lack it is spared the cover.
    m_mutagen = !check->LibrariesKnown() || check->Libraries().contains(QLatin1String("mutagen"));
    emit Ready();
}

void DownloaderGate::VersionAnswered() {
    // It is still emitting the signal that brought us here.
    DownloaderCheck* check = m_check.release();
    check->deleteLater();
    // What it answered counts for the other options too: it is the program that runs now.
    m_release = check->Release();
    m_releaseOf = m_release.isValid() ? m_asked : ProgramIdentity();
    m_releaseOwn = false;
    emit DownloaderAsked(*check);
    emit Ready();
}

FailureReason::Cookies DownloaderGate::GiveCookies(CookiePolicy::Sent sent,
                                                   DownloadArguments::Request& request,
                                                   const std::function<QString()>& place,
                                                   QString& problem) {
    if (sent != CookiePolicy::Sent::Given) {
        request.cookiesFromBrowser.clear();
        request.cookiesFile.clear();
        return FailureReason::Cookies::None;
    }
    // One source at a time: a browser, else a file.
    if (!request.cookiesFromBrowser.isEmpty())
        return FailureReason::Cookies::Browser;
    if (request.cookiesFile.isEmpty())
        return FailureReason::Cookies::None;
    request.cookiesFile = PrivateCookies(request.cookiesFile, place(), problem);
    return FailureReason::Cookies::File;
}

QString DownloaderGate::PrivateCookies(const QString& file, const QString& place,
                                       QString& problem) {
    // One copy per batch: the downloader writes the cookies it was sent back into its copy, and
    // the next address goes on from there; the person's file stays as it was.
    if (const auto copy = m_cookieCopies.constFind(file); copy != m_cookieCopies.cend())
        return *copy;
    const CookiesFile cookies = CookiesFile::Check(file);
    if (!cookies.Usable()) {
        problem = cookies.Message();
        return {};
    }
    const QString copy = QDir::toNativeSeparators(
        place + QStringLiteral("/cookies-%1.txt").arg(m_cookieCopies.size() + 1));
    if (place.isEmpty() || !cookies.WritePrivateCopy(copy)) {
        problem = BatchTexts::NoCookieCopy(QDir::toNativeSeparators(place));
        return {};
    }
    m_cookieCopies.insert(file, copy);
    return copy;
}

void DownloaderGate::RemoveCookieCopies() {
    for (const QString& copy : std::as_const(m_cookieCopies))
        QFile::remove(copy);
    m_cookieCopies.clear();
}
