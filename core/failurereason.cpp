#include "failurereason.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Error messages are a line or two; only the start of a longer line is kept.
constexpr qsizetype MaxLine = 2000;
// Enough of a line to tell whether it starts with "ERROR:", behind a colour code too.
constexpr qsizetype DecidingLength = 16;

// What to do about well-known causes, by what the message says (the downloader's words, never
// translated). The one table of them; the first cause that matches gives the hint.
enum class CookieAdvice {
    No,   // the hint alone
    Only, // what to do about cookies alone: the site wants the person signed in
    Also, // the hint, or the cookies
};
struct KnownCause {
    const char* pattern; // matched case-insensitively
    const char* hint;
    CookieAdvice cookies;
};
const char* const UpdateHint = QT_TRANSLATE_NOOP(
    "FailureReason",
    "the downloader is probably out of date: update it (About > Update downloader)");
const KnownCause Causes[] = {
    // An address of another site (Options > Other sites too) that yt-dlp has no extractor for, and
    // in whose page it found no video either.
    {R"(Unsupported URL)",
     QT_TRANSLATE_NOOP("FailureReason",
                       "yt-dlp knows no video at this address: open the video's own page and copy "
                       "its address, or update the downloader, which learns new sites (About > "
                       "Update downloader)"),
     CookieAdvice::No},
    {R"(No space left|Permission denied|Read-only file system)",
     QT_TRANSLATE_NOOP("FailureReason",
                       "check the folder: free space, and the right to write there"),
     CookieAdvice::No},
    {R"(ff(mpeg|probe)( and ff(mpeg|probe))? (is )?not found)",
     QT_TRANSLATE_NOOP("FailureReason", "install ffmpeg"), CookieAdvice::No},
    // A downloader run by a Python without mutagen cannot put a cover into m4a or opus files.
    {R"(mutagen was not found)",
     QT_TRANSLATE_NOOP("FailureReason", "covers of m4a and opus files need Python's mutagen: "
                                        "install python3-mutagen, or turn off Options > Title, "
                                        "artist and cover in the file"),
     CookieAdvice::No},
    {R"(No supported JavaScript runtime|challenge solving failed)",
     QT_TRANSLATE_NOOP("FailureReason", "yt-dlp needs a JavaScript runtime for this site: About > "
                                        "Update downloader gets Deno (and a current yt-dlp)"),
     CookieAdvice::No},
    {R"(cookies? database|moz_cookies|Failed to decrypt with DPAPI|Failed to load cookies)",
     QT_TRANSLATE_NOOP("FailureReason", "the browser's cookies could not be read: choose another "
                                        "browser or a cookies.txt file under Options > Cookies "
                                        "from"),
     CookieAdvice::No},
    {R"(Sign in to confirm|confirm your age|members[- ]only)", nullptr, CookieAdvice::Only},
    {R"(HTTP Error 403)", UpdateHint, CookieAdvice::Also},
    {R"(Unable to extract)", UpdateHint, CookieAdvice::No},
    // YouTube's limit of a few hundred videos an hour per session says "try again later".
    {R"(HTTP Error 429|Too Many Requests|try again later)",
     QT_TRANSLATE_NOOP("FailureReason",
                       "wait a while, or set a pause (Options > Pause between downloads)"),
     CookieAdvice::No},
    {R"(HTTP Error 404|Video unavailable|Private video)",
     QT_TRANSLATE_NOOP("FailureReason", "the video is not available"), CookieAdvice::No},
    {R"(Network is unreachable|No route to host|Name or service not known|Temporary failure in )"
     R"(name resolution|getaddrinfo failed|Failed to resolve|Connection refused|timed? ?out)",
     QT_TRANSLATE_NOOP("FailureReason", "check the internet connection"), CookieAdvice::No},
};

QString CookieHint(FailureReason::Cookies cookies) {
    switch (cookies) {
    case FailureReason::Cookies::None:
        break;
    case FailureReason::Cookies::Browser:
        return FailureReason::tr("open the site in that browser and sign in (the cookies of an "
                                 "account share its limits)");
    case FailureReason::Cookies::File:
        return FailureReason::tr("sign in to the site again and choose a freshly exported "
                                 "cookies.txt (the cookies of an account share its limits)");
    }
    return FailureReason::tr("choose Options > Cookies from (Firefox works on every system)");
}

// The first row of a table whose pattern (matched case-insensitively) the message holds.
template <typename Row, size_t N>
const Row* FirstSaid(const Row (&table)[N], const QString& message) {
    for (const Row& row : table) {
        const QRegularExpression pattern(QLatin1String(row.pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(message).hasMatch())
            return &row;
    }
    return nullptr;
}

const QString Prefix = QStringLiteral("ERROR:");

// Without the colour codes that a downloader told to colour its output puts around "ERROR:".
QString WithoutColour(QStringView line) {
    static const QRegularExpression codes(QStringLiteral("\x1b\\[[0-9;]*m"));
    QString text = line.toString();
    if (text.contains(QLatin1Char('\x1b')))
        text.remove(codes);
    return text;
}

// Whether "ERROR:" may be in the text, colour codes aside: found by its "R"s, a letter progress
// lines lack, so that the search runs at the speed of a single character's.
bool HasPrefix(QStringView text) {
    if (text.contains(u'\x1b'))
        return true;
    for (qsizetype r = text.indexOf(u'R', 1); r >= 0; r = text.indexOf(u'R', r + 1)) {
        if (text.sliced(r - 1).startsWith(Prefix))
            return true;
    }
    return false;
}

} // namespace

void FailureReason::Feed(QStringView output) {
    // An error line starts at a line feed or at a carriage return (the text after it is what a
    // terminal shows), and ends at a line feed only: a carriage return inside it belongs to it.
    while (!output.isEmpty()) {
        if (m_state != State::Error && m_line.isEmpty() && !HasPrefix(output)) {
            // No error line starts here, save perhaps in the last piece, whose start is all that
            // counts: a flood of progress lines costs one search.
            const qsizetype lastBreak = qMax(output.lastIndexOf(u'\n'), output.lastIndexOf(u'\r'));
            if (lastBreak >= 0) {
                m_state = State::Undecided;
                output = output.sliced(lastBreak + 1);
            }
            Take(output);
            return;
        }
        output = output.sliced(Step(output));
    }
}

qsizetype FailureReason::Step(QStringView output) {
    qsizetype end = 0;
    while (end < output.size() && output[end] != u'\r' && output[end] != u'\n')
        ++end;
    Take(output.first(end));
    if (end == output.size())
        return end;
    if (output[end] == u'\n') {
        const QString message = ErrorMessage(m_line);
        if (!message.isEmpty())
            m_lastError = message;
        m_state = State::Undecided;
        m_line.clear();
    } else if (m_state == State::Error || IsErrorLine(m_line)) {
        m_state = State::Error;
        Take(u" ");
    } else {
        m_state = State::Undecided;
        m_line.clear();
    }
    return end + 1;
}

void FailureReason::Take(QStringView text) {
    if (m_state == State::Other)
        return;
    if (m_state == State::Undecided && m_line.isEmpty() && text.size() >= DecidingLength &&
        !text.first(DecidingLength).contains(u'\x1b')) {
        // Decided without a copy: the usual case.
        if (!text.startsWith(Prefix)) {
            m_state = State::Other;
            return;
        }
    }
    m_line += text.first(qMin(text.size(), qMax<qsizetype>(0, MaxLine - m_line.size())));
    if (m_state == State::Undecided && m_line.size() >= DecidingLength) {
        m_state = IsErrorLine(m_line) ? State::Error : State::Other;
        if (m_state == State::Other)
            m_line.clear();
    }
}

bool FailureReason::IsErrorLine(QStringView line) {
    return WithoutColour(line.first(qMin(line.size(), DecidingLength))).startsWith(Prefix);
}

void FailureReason::Reset() {
    m_line.clear();
    m_state = State::Undecided;
    m_lastError.clear();
}

QString FailureReason::LastError() const {
    // A last line without its line feed counts too.
    const QString current = ErrorMessage(m_line);
    return current.isEmpty() ? m_lastError : current;
}

QString FailureReason::ErrorMessage(QStringView line) {
    QString text = WithoutColour(line);
    if (!text.startsWith(Prefix))
        return {};
    return text.mid(Prefix.size()).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
}

FailureReason::Cause FailureReason::CauseOf(const QString& message) {
    // The downloader's words for what Quorvane acts on, the first that matches.
    struct Said {
        const char* pattern; // matched case-insensitively
        Cause cause;
    };
    static const Said Acted[] = {
        {R"(No space left on device|Errno 28)", Cause::NoSpace},
        {R"(Permission denied|Errno 13|Read-only file system)", Cause::NotWritable},
        {R"(unable to download video data: HTTP Error 403)", Cause::MediaForbidden},
        {R"(Sign in to confirm|confirm your age|use --cookies)", Cause::SignIn},
        {R"(try again later|HTTP Error 429|Too Many Requests)", Cause::RateLimited},
        {R"(Temporary failure in name resolution|Name or service not known|getaddrinfo failed|)"
         R"(Failed to resolve|Network is unreachable|No route to host|Connection refused|)"
         R"(Connection reset)",
         Cause::NetworkDown},
        {R"(Unable to extract|please report this issue)", Cause::ExtractorBroken},
    };
    const Said* said = FirstSaid(Acted, message);
    return said ? said->cause : Cause::Other;
}

QString FailureReason::Hint(const QString& message, Cookies cookies) {
    const KnownCause* cause = FirstSaid(Causes, message);
    if (!cause)
        return {};
    switch (cause->cookies) {
    case CookieAdvice::No:
        return QCoreApplication::translate("FailureReason", cause->hint);
    case CookieAdvice::Only:
        return CookieHint(cookies);
    case CookieAdvice::Also:
        return tr("%1; or, if the video needs you signed in: %2")
            .arg(QCoreApplication::translate("FailureReason", cause->hint), CookieHint(cookies));
    }
    return {};
}
