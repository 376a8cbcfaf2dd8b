#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// What a person pastes into a problem report: which Quorvane on which system, which downloader and
// helpers run and how old they are, the options that shape the downloader's arguments, and for
// each address of the last batch that failed its reason, its exact arguments and the end of its
// log. In English, whatever the window's language, for whoever reads the report. The home folder
// is written "~" in every path, and no cookie value is in it: cookies are named by their source,
// and log lines that quote a cookie are hidden as in the console.
class DiagnosticReport {
public:
    // A program Quorvane runs: "yt-dlp", its path, its version, and anything more to know.
    struct Program {
        QString name;
        QString path;    // empty: none found
        QString version; // empty: not known
        QString note;    // e.g. "Quorvane's own, signature by yt-dlp's release key", "142 days old"
    };
    // A program whose version is still to be asked: its index in `programs`, and the arguments
    // that make it print the version.
    struct Question {
        int program = 0;
        QStringList arguments;
    };
    struct Failure {
        QString address;
        QString reason; // with its hint
        QString program;
        QStringList arguments;
        QString log; // the log file, whose last lines go into the report
    };

    static constexpr int LogLines = 40;

    QString quorvane; // version
    bool testHooks = false;
    QString system; // the system's name and kernel
    QString qt;     // the Qt version run with
    // Whether the desktop has a system tray, as the window found it; not told: no line.
    std::optional<bool> systemTray;
    QList<Program> programs;
    QStringList checks; // how Quorvane's own copies were checked when they were installed
    QList<QPair<QString, QString>> options; // name, value
    QList<Failure> failures;
    QStringList actions; // what the last batch did when the site pushed back
    // The file of the download history, whose size alone goes into the report ("History: kept,
    // 12 KiB"); none for no such line.
    QString history;

    // A report with this Quorvane, its system and Qt filled in.
    static DiagnosticReport OfThisQuorvane();

    QString Text() const;

    // The text with the home folder written as "~", wherever a path begins with it, however the
    // system spells it (HomeFolder).
    static QString Private(QString text);
    // The same for the spellings of the home given, told apart by case or not.
    static QString Private(QString text, QStringList homes, Qt::CaseSensitivity names);
    // The version in the first line a program printed when asked it (`ffmpeg -version`,
    // `gpgv --version`); empty when it said nothing.
    static QString VersionLine(const QByteArray& output);
    // The last lines of a log, as the console would show them; empty when it cannot be read.
    static QString LogTail(const QString& path, int lines = LogLines);
};
