#include "diagnosticreport.h"

#include "cookielinemask.h"
#include "homefolder.h"
#include "quorvane_build.h"
#include "testhooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>

namespace {

// A log's end is read, not the whole: logs may hold hundreds of megabytes.
constexpr qint64 TailBytes = 256 * 1024;

QString Line(const QString& name, const QString& value) {
    return name + QStringLiteral(": ") + (value.isEmpty() ? QStringLiteral("-") : value) +
           QLatin1Char('\n');
}

// One argument as a shell would need it, so that the list can be read back exactly.
QString Quoted(const QString& argument) {
    // Letters, digits and these need no quotes. No regular expression: this runs on the report's
    // own thread, and a thread's expression engine keeps a Windows program from ending under Wine.
    const auto plain = [](QChar c) {
        return c.isLetterOrNumber() || QStringView(u"_@%+=:,./-").contains(c);
    };
    if (!argument.isEmpty() && std::all_of(argument.begin(), argument.end(), plain))
        return argument;
    return QLatin1Char('\'') +
           QString(argument).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

} // namespace

QString DiagnosticReport::Private(QString text) {
    return Private(std::move(text), HomeFolder::Spellings(), HomeFolder::NameCase());
}

QString DiagnosticReport::Private(QString text, QStringList homes, Qt::CaseSensitivity names) {
    // The longest first, so that no shorter spelling takes part of a longer one's place.
    std::sort(homes.begin(), homes.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A path goes on from the home only past a separator, a quote or the like: "/home/al" is not
    // the start of "/home/alice", nor is it inside "/mnt/home/al".
    const auto partOfAName = [](QChar c) {
        return c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-' || c == u'~' ||
               c == u'$' || c == u'@' || c == u'+';
    };
    for (const QString& home : std::as_const(homes)) {
        if (home.size() <= 1 || home == QLatin1String("/"))
            continue;
        for (qsizetype at = text.indexOf(home, 0, names); at >= 0;
             at = text.indexOf(home, at, names)) {
            const qsizetype end = at + home.size();
            if ((at > 0 && partOfAName(text.at(at - 1))) ||
                (end < text.size() && partOfAName(text.at(end)))) {
                ++at;
                continue;
            }
            text.replace(at, home.size(), QStringLiteral("~"));
            ++at;
        }
    }
    return text;
}

QString DiagnosticReport::VersionLine(const QByteArray& output) {
    for (const QString& line : QString::fromLocal8Bit(output).split(u'\n')) {
        // ffmpeg's first line goes on with its copyright, which says nothing of the version.
        if (!line.trimmed().isEmpty())
            return line.section(QStringLiteral(" Copyright"), 0, 0).trimmed();
    }
    return {};
}

QString DiagnosticReport::LogTail(const QString& path, int lines) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > TailBytes) {
        file.seek(file.size() - TailBytes);
        file.readLine(); // from the start of a line
    }
    // A progress line rewritten by carriage returns counts once, as it shows.
    QStringList shown;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString last = line.section(QLatin1Char('\r'), -1, -1, QString::SectionSkipEmpty);
        shown << last;
    }
    while (!shown.isEmpty() && shown.constLast().isEmpty())
        shown.removeLast();
    return CookieLineMask::Masked(
        shown.mid(qMax<qsizetype>(0, shown.size() - lines)).join(QLatin1Char('\n')));
}

DiagnosticReport DiagnosticReport::OfThisQuorvane() {
    DiagnosticReport report;
    report.quorvane = QStringLiteral(QUORVANE_VERSION_TEXT);
    report.testHooks = TestHooks::Enabled();
    report.system = QSysInfo::prettyProductName() + QStringLiteral(", ") + QSysInfo::kernelType() +
                    QLatin1Char(' ') + QSysInfo::kernelVersion() + QStringLiteral(", ") +
                    QSysInfo::currentCpuArchitecture();
    report.qt = QString::fromLatin1(qVersion()) + QStringLiteral(" (built with ") +
                QStringLiteral(QT_VERSION_STR) + QLatin1Char(')');
    return report;
}

QString DiagnosticReport::Text() const {
    QString text = QStringLiteral("Quorvane diagnostic report\n\n");
    text += Line(QStringLiteral("Quorvane"),
                 quorvane + (testHooks ? QStringLiteral(" (test build)") : QString()));
    text += Line(QStringLiteral("System"), system);
    text += Line(QStringLiteral("Qt"), qt);
    if (systemTray)
        text += Line(QStringLiteral("System tray"),
                     *systemTray ? QStringLiteral("available") : QStringLiteral("not available"));
    text += QLatin1Char('\n');
    for (const Program& program : programs) {
        QString value = program.path.isEmpty() ? QStringLiteral("not found") : program.path;
        if (!program.version.isEmpty())
            value += QStringLiteral(", version ") + program.version;
        if (!program.note.isEmpty())
            value += QStringLiteral(" (") + program.note + QLatin1Char(')');
        text += Line(program.name, value);
    }
    for (const QString& check : checks)
        text += check + QLatin1Char('\n');
    text += QStringLiteral("\nOptions\n");
    for (const auto& [name, value] : options)
        text += QStringLiteral("  ") + Line(name, value);
    if (!history.isEmpty()) {
        // Looked at here, on the report's thread: its rows are known only once read, and the
        // addresses stay out of the report.
        const QFileInfo file(history);
        text += QLatin1Char('\n') +
                Line(QStringLiteral("History"),
                     file.exists() && file.size() > 0
                         ? QStringLiteral("kept, %1 KiB").arg((file.size() + 1023) / 1024)
                         : QStringLiteral("empty"));
    }
    text += QStringLiteral("\nLast batch: ");
    if (failures.isEmpty())
        text += QStringLiteral("no address failed\n");
    else
        text += QString::number(failures.size()) + QStringLiteral(" failed\n");
    for (const QString& action : actions)
        text += action + QLatin1Char('\n');
    for (const Failure& failure : failures) {
        text += QStringLiteral("\n") + Line(QStringLiteral("Address"), failure.address);
        text += Line(QStringLiteral("Reason"), failure.reason);
        QStringList command{Quoted(failure.program)};
        for (const QString& argument : failure.arguments)
            command << Quoted(argument);
        text += Line(QStringLiteral("Command"), command.join(QLatin1Char(' ')));
        const QString tail = LogTail(failure.log);
        text += QStringLiteral("Last lines of its log (%1):\n").arg(failure.log);
        text += tail.isEmpty() ? QStringLiteral("  (not kept)\n") : tail + QLatin1Char('\n');
    }
    return Private(text);
}
