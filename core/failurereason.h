#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

// Why a download failed, in the downloader's own words: yt-dlp ends a failure with a line
// "ERROR: message" (some messages start with a carriage return, as in "ERROR: \r[download] Got
// error: ..."). Follows the output however it is split into reads and keeps the last such line,
// and knows, for well-known causes, what the person can do about it.
class FailureReason {
    Q_DECLARE_TR_FUNCTIONS(FailureReason)
public:
    // Where the downloader took cookies from, for a hint about them.
    enum class Cookies { None, Browser, File };
    // What a failure's message says of its cause, where Quorvane can act on it.
    enum class Cause {
        Other,
        MediaForbidden,  // the media's data refused: stale player data, or a client blocked
        SignIn,          // the site wants the person signed in
        RateLimited,     // too many videos of one session: the site says to try again later
        NoSpace,         // the disk is full
        NotWritable,     // no right to write the file
        NetworkDown,     // no name resolution, no network, or the connection refused or reset
        ExtractorBroken, // the site's page is not what this yt-dlp knows
    };

    void Feed(QStringView output);
    void Reset();
    // The last error message, tidied: on one line, without carriage returns or the "ERROR:"
    // prefix; empty when there was none.
    QString LastError() const;

    // The message of an "ERROR:" line, tidied; empty for any other line.
    static QString ErrorMessage(QStringView line);
    // A short hint for a message of a well-known cause, or empty.
    static QString Hint(const QString& message, Cookies cookies = Cookies::None);
    static Cause CauseOf(const QString& message);

private:
    // Whether the current line (since a line feed or a carriage return) is an error line.
    enum class State { Undecided, Error, Other };

    // Takes the output up to its first line break, and the break; returns how much it took.
    qsizetype Step(QStringView output);
    void Take(QStringView text);
    static bool IsErrorLine(QStringView line);

    QString m_line; // the current line, while it is or may be an error line (bounded)
    State m_state = State::Undecided;
    QString m_lastError;
};
