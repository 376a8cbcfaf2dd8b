#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A cookies.txt file the person chose, checked line by line for the Netscape format the downloader
// reads: seven fields split by tabs, the domain's flag matching its leading dot, an expiry of
// digits that Python can read as a number. yt-dlp would print a line it cannot read whole, value
// and all, or give up on the file; the copy it is handed holds only the lines it reads, so that no
// cookie of the file ever shows.
class CookiesFile {
public:
    enum class Problem {
        None,
        Unreadable, // missing, a folder, or not ours to read
        TooLarge,   // no cookies file is that large: the wrong file
        Json,       // cookies exported as JSON
        NoCookies,  // not one line in the Netscape format
    };

    // Checks the file at `path`.
    static CookiesFile Check(const QString& path);

    Problem problem() const { return m_problem; }
    bool Usable() const { return m_problem == Problem::None; }
    // What is wrong, for people, with what to do; empty when it is usable.
    QString Message() const;
    // Numbers (from 1) of the lines left out: not in the Netscape format.
    const QList<int>& LeftOut() const { return m_leftOut; }
    // Which lines are left out, by their numbers, for people; empty when none is.
    QString LeftOutMessage() const;
    qsizetype Count() const { return m_count; }
    // Writes the lines the downloader reads to `target`, a new file readable only by its owner.
    bool WritePrivateCopy(const QString& target) const;

    static constexpr qint64 MaxSize = 16 * 1024 * 1024;

private:
    QString m_path;
    Problem m_problem = Problem::Unreadable;
    QByteArray m_cookies; // the header and the good lines
    QList<int> m_leftOut;
    qsizetype m_count = 0;
};
