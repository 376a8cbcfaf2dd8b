#include "toolsfolder.h"

#include "copyhold.h"
#include "filesync.h"
#include "filetree.h"
#include "quorvane_build.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Pointer = QStringLiteral("current");
const QString Before = QStringLiteral("previous");
const QString StagingPrefix = QStringLiteral("staging-");
// The records: what marks them as ours, and their layout.
const QString Marker = QStringLiteral("quorvane-tools");
constexpr int Layout = 1;
const QString Copies = QStringLiteral("copies");
const QString FileList = QStringLiteral("files");
const QString Name = QStringLiteral("name");
const QString Size = QStringLiteral("size");
const QString Modified = QStringLiteral("modified");
const QString Sha256 = QStringLiteral("sha256");
const QString Damaged = QStringLiteral("damaged");
const QString CheckedBy = QStringLiteral("checked");
const QString BySignature = QStringLiteral("signature");
const QString ByChecksum = QStringLiteral("checksum");

QString ReadSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

bool WriteWhole(const QString& path, const QByteArray& contents, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

qint64 ModifiedMs(const QFileInfo& file) {
    return file.lastModified().toMSecsSinceEpoch();
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// Each copy's record by its version; nothing when the file is not ours.
QJsonObject ReadRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return {};
    const QJsonObject records = QJsonDocument::fromJson(file.readAll()).object();
    if (records.value(Marker).toInt() != Layout)
        return {};
    return records.value(Copies).toObject();
}

bool WriteRecords(const QString& path, const QJsonObject& copies, QString* error) {
    const QJsonObject records{{Marker, Layout}, {Copies, copies}};
    return WriteWhole(path, QJsonDocument(records).toJson(QJsonDocument::Indented), error);
}

} // namespace

ToolsFolder::ToolsFolder(QString root)
    : m_root(std::move(root)) {}

QString ToolsFolder::DefaultRoot() {
    // $XDG_DATA_HOME or ~/.local/share on Linux, %LOCALAPPDATA% on Windows.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quorvane/tools");
}

QString ToolsFolder::ProgramName(Tool tool) {
    switch (tool) {
    case Tool::YtDlp:
        return QStringLiteral("yt-dlp" QUORVANE_EXECUTABLE_SUFFIX);
    case Tool::Deno:
        return QStringLiteral("deno" QUORVANE_EXECUTABLE_SUFFIX);
    case Tool::Ffmpeg:
        return QStringLiteral("ffmpeg" QUORVANE_EXECUTABLE_SUFFIX);
    }
    return {};
}

QString ToolsFolder::ToolFolder(Tool tool) const {
    const QString names[] = {QStringLiteral("yt-dlp"), QStringLiteral("deno"),
                             QStringLiteral("ffmpeg")};
    return m_root + QLatin1Char('/') + names[static_cast<int>(tool)];
}

bool ToolsFolder::PlainVersion(const QString& version) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,79}$"));
    return plain.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

QString ToolsFolder::RecordsFile(Tool tool) const {
    return ToolFolder(tool) + QStringLiteral("/installed.json");
}

std::optional<ToolsFolder::Copy> ToolsFolder::Kept(Tool tool) const {
    return CopyOf(tool, ReadSmallFile(ToolFolder(tool) + QLatin1Char('/') + Pointer));
}

std::optional<ToolsFolder::Copy> ToolsFolder::CopyOf(Tool tool, const QString& version) const {
    if (!PlainVersion(version))
        return std::nullopt;
    const QString program =
        ToolFolder(tool) + QLatin1Char('/') + version + QLatin1Char('/') + ProgramName(tool);
    if (!QFileInfo(program).isFile())
        return std::nullopt;
    const QString checked =
        ReadRecords(RecordsFile(tool)).value(version).toObject().value(CheckedBy).toString();
    return Copy{version, QDir::toNativeSeparators(program),
                checked == BySignature  ? Checked::Signature
                : checked == ByChecksum ? Checked::Checksum
                                        : Checked::Unrecorded};
}

std::optional<ToolsFolder::Copy> ToolsFolder::Current(Tool tool) const {
    std::optional<Copy> kept = Kept(tool);
    if (kept && Look(tool, kept->version) == State::Damaged)
        return std::nullopt;
    return kept;
}

std::optional<ToolsFolder::Copy> ToolsFolder::Previous(Tool tool) const {
    const std::optional<Copy> current = Current(tool);
    const QString version = ReadSmallFile(ToolFolder(tool) + QLatin1Char('/') + Before);
    if (!current || version == current->version)
        return std::nullopt;
    // Run in the current one's stead without a full check: only as it was verified and recorded.
    const std::optional<Copy> previous = CopyOf(tool, version);
    if (!previous || previous->checked == Checked::Unrecorded ||
        Look(tool, version) != State::Whole)
        return std::nullopt;
    return previous;
}

QDateTime ToolsFolder::InstalledAt(Tool tool) const {
    // The pointer is written last, as the copy is put in place.
    if (!Current(tool))
        return {};
    return QFileInfo(ToolFolder(tool) + QLatin1Char('/') + Pointer).lastModified();
}

ToolsFolder::State ToolsFolder::Look(Tool tool, const QString& version) const {
    const QJsonObject copy = ReadRecords(RecordsFile(tool)).value(version).toObject();
    if (copy.isEmpty())
        return State::Unrecorded;
    const QJsonArray files = copy.value(FileList).toArray();
    if (copy.value(Damaged).toBool() || files.isEmpty())
        return State::Damaged;
    const QString folder = ToolFolder(tool) + QLatin1Char('/') + version + QLatin1Char('/');
    State state = State::Whole;
    for (const QJsonValue& recorded : files) {
        const QJsonObject file = recorded.toObject();
        const QFileInfo info(folder + file.value(Name).toString());
        if (!info.isFile() || info.size() != file.value(Size).toInteger(-1))
            return State::Damaged;
        if (ModifiedMs(info) != file.value(Modified).toInteger())
            state = State::Changed;
    }
    return state;
}

ToolsFolder::Check ToolsFolder::ForCheck(Tool tool) const {
    const std::optional<Copy> kept = Kept(tool);
    if (!kept)
        return {};
    const QJsonObject copy = ReadRecords(RecordsFile(tool)).value(kept->version).toObject();
    Check check{kept->version, {}, QJsonDocument(copy).toJson(QJsonDocument::Compact)};
    const QString folder = ToolFolder(tool) + QLatin1Char('/') + kept->version + QLatin1Char('/');
    for (const QJsonValue& file : copy.value(FileList).toArray())
        check.files << folder + file.toObject().value(Name).toString();
    return check;
}

bool ToolsFolder::Judge(Tool tool, const Check& check,
                        const QHash<QString, QByteArray>& digests) const {
    QJsonObject copies = ReadRecords(RecordsFile(tool));
    QJsonObject copy = copies.value(check.version).toObject();
    if (check.files.isEmpty() || QJsonDocument(copy).toJson(QJsonDocument::Compact) != check.record)
        return true; // nothing to judge, or not the copy that was read
    QJsonArray files = copy.value(FileList).toArray();
    bool whole = !copy.value(Damaged).toBool() && files.size() == check.files.size();
    for (qsizetype i = 0; whole && i < files.size(); ++i) {
        QJsonObject file = files[i].toObject();
        const QFileInfo info(check.files[i]);
        whole = info.isFile() && info.size() == file.value(Size).toInteger(-1) &&
                digests.value(check.files[i]) == file.value(Sha256).toString().toLatin1();
        file.insert(Modified, ModifiedMs(info));
        files[i] = file;
    }
    if (whole)
        copy.insert(FileList, files); // the times it has now are those of a whole copy
    else
        copy.insert(Damaged, true);
    copies.insert(check.version, copy);
    WriteRecords(RecordsFile(tool), copies, nullptr);
    return whole;
}

QString ToolsFolder::NewStaging(QString* error) const {
    if (!QDir().mkpath(m_root)) {
        if (error)
            *error = tr("cannot make the folder %1").arg(QDir::toNativeSeparators(m_root));
        return {};
    }
    QTemporaryDir staging(m_root + QLatin1Char('/') + StagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid()) {
        if (error)
            *error = staging.errorString();
        return {};
    }
    staging.setAutoRemove(false);
    return staging.path();
}

QStringList ToolsFolder::Files(const QString& staged) {
    QStringList files;
    QDirIterator entries(staged, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    files.sort();
    return files;
}

bool ToolsFolder::Install(Tool tool, const QString& version, const QString& staged, QString* error,
                          const QHash<QString, QByteArray>& digests, Checked checked) const {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!PlainVersion(version))
        return fail(tr("the version \"%1\" is not a plain name").arg(version));
    const QString folder = ToolFolder(tool);
    const QString target = folder + QLatin1Char('/') + version;
    QDir().mkpath(folder);
    const std::optional<Copy> current = Current(tool);
    if (current && current->version == version) {
        // The same version is in use already: its files stay as they are.
        FileTree::Remove(staged);
        return true;
    }
    // Each file is recorded and on the disk, and so are the folders' entries, before anything
    // can name them.
    QJsonArray files;
    const QDir stagedFolder(staged);
    for (const QString& path : Files(staged)) {
        const QFileInfo file(path);
        const QByteArray digest = digests.contains(path) ? digests.value(path) : Digest(path);
        if (digest.isEmpty() || !FileSync::File(path))
            return fail(tr("cannot write %1 to the disk").arg(QDir::toNativeSeparators(path)));
        files.append(QJsonObject{{Name, stagedFolder.relativeFilePath(path)},
                                 {Size, file.size()},
                                 {Modified, ModifiedMs(file)},
                                 {Sha256, QString::fromLatin1(digest)}});
    }
    QDirIterator subfolders(staged, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext()) {
        if (!FileSync::Folder(subfolders.next()))
            return fail(tr("cannot write %1 to the disk").arg(QDir::toNativeSeparators(staged)));
    }
    if (!FileSync::Folder(staged))
        return fail(tr("cannot write %1 to the disk").arg(QDir::toNativeSeparators(staged)));
    // Left by an update that was cut short before its pointer was written, or a damaged copy of
    // this version: neither is in use.
    FileTree::Remove(target);
    if (!QDir().rename(staged, target) || !FileSync::Folder(folder))
        return fail(tr("cannot move the new copy into %1").arg(QDir::toNativeSeparators(target)));
    QJsonObject copies = ReadRecords(RecordsFile(tool));
    QJsonObject copy{{FileList, files}};
    if (checked != Checked::Unrecorded)
        copy.insert(CheckedBy, checked == Checked::Signature ? BySignature : ByChecksum);
    copies.insert(version, copy);
    // The records of copies gone stay no longer than they do.
    for (const QString& recorded : copies.keys()) {
        if (!QFileInfo(folder + QLatin1Char('/') + recorded).isDir())
            copies.remove(recorded);
    }
    if (!WriteRecords(RecordsFile(tool), copies, error))
        return false;
    if (current)
        WriteWhole(folder + QLatin1Char('/') + Before, current->version.toUtf8() + '\n', nullptr);
    if (!WriteWhole(folder + QLatin1Char('/') + Pointer, version.toUtf8() + '\n', error))
        return false;
    // The pointer's own rename; it is in place whatever this says.
    FileSync::Folder(folder);
    return true;
}

QStringList ToolsFolder::CheckedLines() const {
    QStringList lines;
    for (const Tool tool : {Tool::YtDlp, Tool::Deno, Tool::Ffmpeg}) {
        const std::optional<Copy> copy = Current(tool);
        if (!copy)
            continue;
        const QString name = ReleaseSource::For(tool).name;
        QString how;
        switch (copy->checked) {
        case Checked::Signature:
            how = tr("signature by %1's release key").arg(name);
            break;
        case Checked::Checksum:
            how = tr("checksum of the same release");
            break;
        case Checked::Unrecorded:
            how = tr("not recorded");
            break;
        }
        lines << tr("%1 checked at install: %2").arg(name, how);
    }
    return lines;
}

void ToolsFolder::RemoveUnused() const {
    const QDir root(m_root);
    for (const QString& staging :
         root.entryList({StagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        FileTree::Remove(root.filePath(staging));
    for (const Tool tool : {Tool::YtDlp, Tool::Deno, Tool::Ffmpeg}) {
        const std::optional<Copy> current = Current(tool);
        if (!current)
            continue;
        const QDir folder(ToolFolder(tool));
        const QString before = ReadSmallFile(folder.filePath(Before));
        for (const QString& version : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // A copy that a batch (of this Quorvane or another) still runs stays for another time.
            if (version != current->version && version != before &&
                !CopyHold::Held(folder.filePath(version)))
                FileTree::Remove(folder.filePath(version));
        }
    }
}

QString ToolsFolder::LockFile() const {
    return m_root + QStringLiteral("/update.lock");
}

QDateTime ToolsFolder::LastCheck() const {
    return QDateTime::fromString(ReadSmallFile(m_root + QStringLiteral("/last-check")),
                                 Qt::ISODate);
}

void ToolsFolder::SetLastCheck(const QDateTime& when) const {
    QDir().mkpath(m_root);
    WriteWhole(m_root + QStringLiteral("/last-check"), when.toString(Qt::ISODate).toUtf8() + '\n',
               nullptr);
}
