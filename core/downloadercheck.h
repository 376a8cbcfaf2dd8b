#pragma once

#include "programidentity.h"
#include "programquestion.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <optional>

// Asks the downloader which version it is (`utils/vtq --version`) without holding anything up,
// and tells what the person should know: which downloader runs, and whether it is missing, cannot
// be run, does not answer, or is so old that sites have likely changed since. No network is used.
class DownloaderCheck : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Unknown, Answered, Missing, CannotRun, NoAnswer };

    // A downloader that has not answered by then is stopped.
    static constexpr std::chrono::milliseconds AnswerTime{5000};
    // yt-dlp's own threshold for calling itself old.
    static constexpr int MaxAgeDays = 90;

    // `own`: the downloader is Quorvane's own copy.
    explicit DownloaderCheck(QString downloader, bool own = false, QObject* parent = nullptr);

    // Asks instead which optional Python libraries the downloader has (what `--verbose` lists
    // when given no address), once before Start().
    void AskLibraries() { m_askLibraries = true; }
    // Folders before PATH, as the downloads get them: a launcher finds the program it runs there.
    void SetSearchPath(const QStringList& folders) { m_question.SetSearchPath(folders); }
    void Start();
    bool Running() const { return m_question.Asking(); }
    QString Downloader() const { return m_downloader; }
    Outcome Result() const { return m_outcome; }
    // Its answer, e.g. "2023.03.04".
    QString Version() const { return m_version; }
    // The release date it answered; invalid while it has not, or when its answer is no date.
    QDate Release() const;
    // How many days before `today` that release came out; 0 when it is not known.
    qint64 AgeDays(QDate today) const;
    // Whether it listed its libraries, and their names ("mutagen", "brotli", ...).
    bool LibrariesKnown() const { return m_librariesKnown; }
    QStringList Libraries() const { return m_libraries; }
    // The names in yt-dlp's "[debug] Optional libraries: mutagen-1.46.0, ..." line; nothing when
    // the output has none.
    static std::optional<QStringList> LibrariesLine(const QString& output);
    // The program that was asked, as it was then.
    const ProgramIdentity& Identity() const { return m_identity; }
    // The version line in what `--version` printed: the first line that is a release date
    // ("2023.03.04", "2026.12.06.123456"), so that a warning printed before it does not count;
    // empty when there is none.
    static QString VersionLine(const QString& output);

    // The release date in a version such as "2023.03.04" or the nightly "2025.11.12.123456";
    // invalid when the version is not a date.
    static QDate ReleaseDate(const QString& version);
    // "Downloader: yt-dlp 2023.03.04" ("Quorvane's own yt-dlp 2026.12.06"), or that it is not
    // found, cannot be run or did not answer.
    QString Description() const;
    // One or two lines for the console when something needs doing (an old, missing, broken or
    // silent downloader), with what to do; empty otherwise.
    QStringList Notice(QDate today) const;

signals:
    void Finished();

private:
    void Answered();
    void End(Outcome outcome);
    // The name the downloader goes by: the file its link points to, or yt-dlp.
    QString Name() const;

    const QString m_downloader;
    const bool m_own;
    ProgramQuestion m_question;
    Outcome m_outcome = Outcome::Unknown;
    QString m_version;
    QString m_detail; // what a downloader that cannot be run said
    ProgramIdentity m_identity;
    bool m_askLibraries = false;
    bool m_librariesKnown = false;
    QStringList m_libraries;
};
