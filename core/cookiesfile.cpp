#include "cookiesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

const QByteArray Header = "# Netscape HTTP Cookie File\n";
const QByteArray HttpOnlyPrefix = "#HttpOnly_";

bool IsFlag(const QByteArray& field) {
    return field == "TRUE" || field == "FALSE";
}

// One line, without its line break, as yt-dlp and Python's reader of the format take it.
bool IsCookie(const QByteArray& line) {
    // Python reads a lone carriage return as a line break.
    if (line.contains('\r'))
        return false;
    const QList<QByteArray> fields =
        (line.startsWith(HttpOnlyPrefix) ? line.mid(HttpOnlyPrefix.size()) : line).split('\t');
    if (fields.size() != 7)
        return false;
    const QByteArray& domain = fields[0];
    const QByteArray& expires = fields[4];
    if (domain.isEmpty() || !IsFlag(fields[1]) || !IsFlag(fields[3]))
        return false;
    // Python's reader insists on this and would name the whole line when it is not so.
    if ((fields[1] == "TRUE") != domain.startsWith('.'))
        return false;
    for (const char c : expires) {
        if (c < '0' || c > '9')
            return false;
    }
    // Python reads the expiry as int(float(expiry)): one too large for a float fails, and the
    // error quotes the whole line, value and all.
    if (!expires.isEmpty() && !std::isfinite(std::strtod(expires.constData(), nullptr)))
        return false;
    // yt-dlp reads the file as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(line);
    return !utf8.hasError();
}

bool IsComment(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return trimmed.isEmpty() || ((trimmed.startsWith('#') || trimmed.startsWith('$')) &&
                                 !line.startsWith(HttpOnlyPrefix));
}

} // namespace

CookiesFile CookiesFile::Check(const QString& path) {
    CookiesFile checked;
    checked.m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(file).isDir())
        return checked;
    if (file.size() > MaxSize) {
        checked.m_problem = Problem::TooLarge;
        return checked;
    }
    QByteArray text = file.readAll();
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    const QByteArray start = text.trimmed().left(1);
    if (start == "[" || start == "{") {
        checked.m_problem = Problem::Json;
        return checked;
    }
    checked.m_cookies = Header;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QByteArray line = lines[number];
        if (line.endsWith('\r'))
            line.chop(1);
        if (IsComment(line))
            continue;
        if (!IsCookie(line)) {
            checked.m_leftOut << static_cast<int>(number + 1);
            continue;
        }
        checked.m_cookies += line + '\n';
        ++checked.m_count;
    }
    checked.m_problem = checked.m_count > 0 ? Problem::None : Problem::NoCookies;
    return checked;
}

QString CookiesFile::Message() const {
    const QString file = QDir::toNativeSeparators(m_path);
    switch (m_problem) {
    case Problem::None:
        return {};
    case Problem::Unreadable:
        return QCoreApplication::translate("CookiesFile", "%1 cannot be read.").arg(file);
    case Problem::TooLarge:
        return QCoreApplication::translate("CookiesFile",
                                           "%1 is too large to be a cookies.txt file.")
            .arg(file);
    case Problem::Json:
        return QCoreApplication::translate(
                   "CookiesFile", "%1 holds cookies exported as JSON. Export them again in the "
                                  "Netscape format (cookies.txt).")
            .arg(file);
    case Problem::NoCookies:
        return QCoreApplication::translate(
                   "CookiesFile", "%1 holds no cookie in the Netscape format (cookies.txt).")
            .arg(file);
    }
    return {};
}

QString CookiesFile::LeftOutMessage() const {
    if (m_leftOut.isEmpty())
        return {};
    QStringList numbers;
    for (const int number : m_leftOut.first(qMin<qsizetype>(m_leftOut.size(), 10)))
        numbers << QString::number(number);
    if (m_leftOut.size() > 10)
        numbers << QStringLiteral("\u2026");
    return QCoreApplication::translate("CookiesFile", "Lines of %1 that are not in the Netscape "
                                                      "format are left out: %2.")
        .arg(QDir::toNativeSeparators(m_path), numbers.join(QStringLiteral(", ")));
}

bool CookiesFile::WritePrivateCopy(const QString& target) const {
    if (!Usable())
        return false;
    QFile::remove(target);
    QFile copy(target);
    // Created readable by its owner alone, never for a moment by others.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const bool written = copy.write(m_cookies) == m_cookies.size();
    copy.close();
    if (!written || copy.error() != QFileDevice::NoError) {
        copy.remove();
        return false;
    }
    return true;
}
