#include "downloadercheck.h"

#include <QFileInfo>
#include <QRegularExpression>

DownloaderCheck::DownloaderCheck(QString downloader, bool own, QObject* parent)
    : QObject(parent)
    , m_downloader(std::move(downloader))
    , m_own(own) {
    m_question.SetMergedOutput(true);
    m_question.SetTimeLimit(AnswerTime);
    connect(&m_question, &ProgramQuestion::Answered, this, &DownloaderCheck::Answered);
}

void DownloaderCheck::Start() {
    if (m_question.Asking())
        return;
    m_outcome = Outcome::Unknown;
    m_version.clear();
    m_detail.clear();
    m_identity = ProgramIdentity::Of(m_downloader);
    const QFileInfo file(m_downloader);
    if (!file.exists()) {
        End(Outcome::Missing);
        return;
    }
    if (!file.isExecutable() || file.isDir()) {
        End(Outcome::CannotRun);
        return;
    }
    // Its own configuration could add an address or options; without an address it stops once
    // it has printed what it runs with.
    m_question.SetProgram(
        m_downloader,
        m_askLibraries
            ? QStringList{QStringLiteral("--ignore-config"), QStringLiteral("--verbose")}
            : QStringList{QStringLiteral("--ignore-config"), QStringLiteral("--version")});
    if (!m_question.Ask())
        End(Outcome::CannotRun);
}

void DownloaderCheck::Answered() {
    if (m_question.Result() == ProgramQuestion::Outcome::TimedOut) {
        End(Outcome::NoAnswer);
        return;
    }
    const QString text = QString::fromUtf8(m_question.Output());
    if (m_askLibraries) {
        // It ends with an error for the missing address, which is expected.
        const std::optional<QStringList> libraries = LibrariesLine(text);
        m_librariesKnown = libraries.has_value();
        m_libraries = libraries.value_or(QStringList());
        End(m_librariesKnown ? Outcome::Answered : Outcome::CannotRun);
        return;
    }
    const QString first = text.trimmed().section(QLatin1Char('\n'), 0, 0);
    if (m_question.Result() == ProgramQuestion::Outcome::Exited && m_question.ExitCode() == 0 &&
        !first.isEmpty()) {
        // Any other answer is kept for the person to see, but names no release.
        const QString version = VersionLine(text);
        m_version = version.isEmpty() ? first.trimmed() : version;
        End(Outcome::Answered);
    } else {
        m_detail = first.trimmed();
        End(Outcome::CannotRun);
    }
}

void DownloaderCheck::End(Outcome outcome) {
    m_outcome = outcome;
    emit Finished();
}

namespace {

const QRegularExpression& DatePattern() {
    static const QRegularExpression date(
        QStringLiteral("^(\\d{4})\\.(\\d{2})\\.(\\d{2})(\\.\\d+)?$"));
    return date;
}

} // namespace

std::optional<QStringList> DownloaderCheck::LibrariesLine(const QString& output) {
    static const QRegularExpression line(QStringLiteral("^\\[debug\\] Optional libraries:(.*)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList names;
    for (const QString& library : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = library.trimmed().section(QLatin1Char('-'), 0, 0);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QDate DownloaderCheck::Release() const {
    return m_outcome == Outcome::Answered ? ReleaseDate(m_version) : QDate();
}

QString DownloaderCheck::VersionLine(const QString& output) {
    for (const QStringView line : QStringView(output).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().toString();
        if (DatePattern().match(trimmed).hasMatch())
            return trimmed;
    }
    return {};
}

QDate DownloaderCheck::ReleaseDate(const QString& version) {
    const QRegularExpression& date = DatePattern();
    const QRegularExpressionMatch match = date.match(version);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString DownloaderCheck::Name() const {
    const QFileInfo file(m_downloader);
    if (file.isSymLink()) {
        const QString target = QFileInfo(file.symLinkTarget()).fileName();
        if (!target.isEmpty())
            return target;
    }
    return QStringLiteral("yt-dlp");
}

QString DownloaderCheck::Description() const {
    switch (m_outcome) {
    case Outcome::Unknown:
        return tr("Downloader: asking which version\u2026");
    case Outcome::Answered:
        return m_own ? tr("Downloader: Quorvane's own %1 %2").arg(Name(), m_version)
                     : tr("Downloader: %1 %2").arg(Name(), m_version);
    case Outcome::Missing:
        return tr("Downloader: not found at %1").arg(m_downloader);
    case Outcome::CannotRun:
        return tr("Downloader: cannot be run (%1)").arg(m_downloader);
    case Outcome::NoAnswer:
        return tr("Downloader: did not answer (%1)").arg(m_downloader);
    }
    return {};
}

qint64 DownloaderCheck::AgeDays(QDate today) const {
    const QDate released = Release();
    return released.isValid() ? released.daysTo(today) : 0;
}

QStringList DownloaderCheck::Notice(QDate today) const {
    switch (m_outcome) {
    case Outcome::Unknown:
        return {};
    case Outcome::Answered: {
        const qint64 age = AgeDays(today);
        if (age <= MaxAgeDays)
            return {};
        return {tr("The downloader (%1 %2) is %n days old; sites change often, and an old "
                   "downloader fails on them.",
                   nullptr, static_cast<int>(age))
                    .arg(Name(), m_version),
                tr("Update it: About > Update downloader, or see \"When downloads fail\" in the "
                   "README.")};
    }
    case Outcome::Missing:
        return {tr("There is no downloader at %1: downloads cannot start.").arg(m_downloader),
                tr("About > Update downloader gets a current yt-dlp of Quorvane's own; see \"When "
                   "downloads fail\" in the README.")};
    case Outcome::CannotRun:
        return {m_detail.isEmpty()
                    ? tr("The downloader at %1 cannot be run.").arg(m_downloader)
                    : tr("The downloader at %1 cannot be run: %2").arg(m_downloader, m_detail),
                tr("About > Update downloader gets a yt-dlp of Quorvane's own; or reinstall "
                   "yt-dlp, or make it executable; see \"When downloads fail\" in the README.")};
    case Outcome::NoAnswer:
        return {tr("The downloader at %1 did not answer when asked for its version, and was "
                   "stopped.")
                    .arg(m_downloader),
                tr("It may hang on every download: About > Update downloader gets a current one; "
                   "see \"When downloads fail\" in the README.")};
    }
    return {};
}
