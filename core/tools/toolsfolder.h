#pragma once

#include "releasesource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Quorvane's own copies of its tools, per user, in a folder of its own ($XDG_DATA_HOME/Quorvane/
// tools, %LOCALAPPDATA%\Quorvane\tools on Windows). Each tool has a folder per version and a
// pointer, `current`, naming the one in use:
//
//   tools/yt-dlp/2026.12.06/yt-dlp      tools/yt-dlp/current  ("2026.12.06")
//   tools/deno/v2.5.6/deno              tools/deno/current
//
// A new version goes into a folder of its own, its files and folder flushed to the disk, and only
// then does the pointer, written whole or not at all, name it: a program that runs the copy before
// never sees a file of it change, and a power cut never leaves the pointer naming a file that is
// not all there. Beside the pointer, `installed.json` records each copy's files as they were
// installed (size, time, SHA-256), so that a copy damaged since is found and not run.
class ToolsFolder {
    Q_DECLARE_TR_FUNCTIONS(ToolsFolder)

public:
    // How a copy was checked before it was installed, as its record says.
    enum class Checked {
        Unrecorded, // installed before this was recorded
        Checksum,   // its SHA-256 matched the sum its release published
        Signature,  // and those sums carry a valid signature by the tool's release key
    };
    struct Copy {
        QString version;
        QString program; // the copy's program (for ffmpeg, ffmpeg; ffprobe is beside it)
        Checked checked = Checked::Unrecorded;
    };

    explicit ToolsFolder(QString root = DefaultRoot());
    static QString DefaultRoot();
    QString Root() const { return m_root; }

    // The name of a tool's program in its folder: "yt-dlp", "deno.exe", ...
    static QString ProgramName(Tool tool);

    // How a copy's files compare with what was recorded when it was installed.
    enum class State {
        Unrecorded, // installed before records were kept: nothing to compare with
        Whole,      // each file has the size and time recorded
        Changed,    // a file's time differs: only its SHA-256 can tell
        Damaged,    // a file is missing or of another size, or its SHA-256 differed
    };
    // What the full check of a copy reads: its files, and its record as it was then.
    struct Check {
        QString version;
        QStringList files;
        QByteArray record;
    };

    // The copy the pointer names, when its folder holds its program: whole or damaged.
    std::optional<Copy> Kept(Tool tool) const;
    // The copy in use: the one kept, unless it is known to be damaged.
    std::optional<Copy> Current(Tool tool) const;
    // The copy in use before it, while it is still on the disk as it was verified and recorded.
    std::optional<Copy> Previous(Tool tool) const;
    // When the copy in use was put in place; invalid when there is none.
    QDateTime InstalledAt(Tool tool) const;
    // Compares the version's files with their record by size and time, which costs no reading.
    State Look(Tool tool, const QString& version) const;
    // The full check of the copy kept; no files when there is no record to check against.
    Check ForCheck(Tool tool) const;
    // The full check's verdict, with each file's SHA-256 by its path (FileDigests): a copy whose
    // files all match is whole, and their times now are recorded; any other is marked damaged and
    // is no longer in use. Returns whether the copy is whole. A verdict on a record that has
    // changed since the check began (the copy was installed again meanwhile) changes nothing.
    bool Judge(Tool tool, const Check& check, const QHash<QString, QByteArray>& digests) const;

    // A new, empty folder beside the copies to gather and unpack a copy in; empty on failure.
    QString NewStaging(QString* error) const;
    // The files of a staged copy, by their paths, as Install() records them.
    static QStringList Files(const QString& staged);
    // Moves a staged copy into place as `version`, records its files and how it was checked, and
    // points to it; `digests` has the SHA-256 of the files already read (by path), the others are
    // read here. The copy before stays on disk, for a download that may still run it. A damaged
    // copy of the same version is replaced.
    bool Install(Tool tool, const QString& version, const QString& staged, QString* error,
                 const QHash<QString, QByteArray>& digests = {},
                 Checked checked = Checked::Unrecorded) const;
    // For the About window: a line for each copy in use, saying how it was checked when it was
    // installed ("yt-dlp checked at install: signature by yt-dlp's release key"); none for a tool
    // Quorvane keeps no copy of.
    QStringList CheckedLines() const;
    // Removes what is not in use: copies older than the current one and the one before it, and
    // staging folders left by an interrupted update. A copy a batch holds (CopyHold), or a
    // running program holds open (Windows), stays for another time.
    void RemoveUnused() const;

    // Where Quorvane keeps the lock that one update at a time holds.
    QString LockFile() const;
    // When Quorvane last looked for a newer yt-dlp; invalid when never.
    QDateTime LastCheck() const;
    void SetLastCheck(const QDateTime& when) const;

    // Whether a version names a folder of its own: no separators, no "..".
    static bool PlainVersion(const QString& version);

private:
    QString ToolFolder(Tool tool) const;
    QString RecordsFile(Tool tool) const;
    // The copy of that version on the disk, with how it was checked when it was put in place.
    std::optional<Copy> CopyOf(Tool tool, const QString& version) const;

    QString m_root;
};
