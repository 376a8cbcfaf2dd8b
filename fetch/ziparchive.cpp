#include "ziparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <minizip/unzip.h>

#include <memory>

namespace {

// The archive is read through QFile, which opens a file by any name on every system.
voidpf Open(voidpf opaque, const void*, int) {
    return opaque;
}

uLong Read(voidpf, voidpf stream, void* buffer, uLong size) {
    const qint64 read = static_cast<QFile*>(stream)->read(static_cast<char*>(buffer), size);
    return read < 0 ? 0 : static_cast<uLong>(read);
}

uLong Write(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T Tell(voidpf, voidpf stream) {
    return static_cast<ZPOS64_T>(static_cast<QFile*>(stream)->pos());
}

long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* file = static_cast<QFile*>(stream);
    qint64 position = static_cast<qint64>(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        position += file->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        position += file->size();
    return file->seek(position) ? 0 : -1;
}

int Close(voidpf, voidpf) {
    return 0;
}

int Error(voidpf, voidpf stream) {
    return static_cast<QFile*>(stream)->error() == QFileDevice::NoError ? 0 : 1;
}

constexpr uLong UnixHost = 3;       // "version made by": Unix
constexpr uLong TypeMask = 0170000; // of a Unix mode
constexpr uLong RegularFile = 0100000;
constexpr uLong Directory = 0040000;

// Whether the name stays inside the folder it is unpacked into.
bool Inside(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return false;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

QStringList ZipArchive::Unpack(const QString& archive, const QString& folder, QString* error,
                               const QStringList& only) {
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return QStringList();
    };
    QFile source(archive);
    if (!source.open(QIODevice::ReadOnly))
        return fail(
            tr("cannot read %1: %2").arg(QDir::toNativeSeparators(archive), source.errorString()));
    zlib_filefunc64_def functions{Open, Read, Write, Tell, Seek, Close, Error, &source};
    const QByteArray path = QFile::encodeName(archive);
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen2_64(path.constData(), &functions),
                                                      unzClose);
    if (!zip)
        return fail(tr("%1 is not a zip archive").arg(QDir::toNativeSeparators(archive)));

    const QDir target(folder);
    QStringList written;
    qint64 total = 0;
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        unz_file_info64 info{};
        char rawName[1024];
        if (unzGetCurrentFileInfo64(zip.get(), &info, rawName, sizeof rawName, nullptr, 0, nullptr,
                                    0) != UNZ_OK)
            return fail(tr("%1 is damaged").arg(QDir::toNativeSeparators(archive)));
        const QString name = QString::fromUtf8(rawName);
        if (!Inside(name))
            return fail(tr("%1 holds an entry that would land outside its folder: %2")
                            .arg(QDir::toNativeSeparators(archive), name));
        const uLong mode = (info.version >> 8) == UnixHost ? info.external_fa >> 16 : 0;
        const uLong type = mode & TypeMask;
        const bool directory = name.endsWith(QLatin1Char('/')) || type == Directory;
        if (type != 0 && type != RegularFile && type != Directory)
            return fail(tr("%1 holds a link or another special file: %2")
                            .arg(QDir::toNativeSeparators(archive), name));
        if (directory)
            continue; // folders are made for the files in them
        const QString baseName = name.section(QLatin1Char('/'), -1);
        if (!only.isEmpty() && !only.contains(baseName))
            continue;
        total += static_cast<qint64>(info.uncompressed_size);
        if (total > MaxUnpacked)
            return fail(
                tr("%1 unpacks to more than a release can").arg(QDir::toNativeSeparators(archive)));

        const QString output = target.filePath(only.isEmpty() ? name : baseName);
        QDir().mkpath(QFileInfo(output).path());
        QFile file(output);
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK || !file.open(QIODevice::WriteOnly))
            return fail(tr("cannot unpack %1: %2").arg(name, file.errorString()));
        char buffer[1 << 16];
        qint64 unpacked = 0;
        int read = 0;
        while ((read = unzReadCurrentFile(zip.get(), buffer, sizeof buffer)) > 0) {
            unpacked += read;
            if (unpacked > static_cast<qint64>(info.uncompressed_size) ||
                file.write(buffer, read) != read) {
                unzCloseCurrentFile(zip.get());
                return fail(tr("cannot unpack %1: %2").arg(name, file.errorString()));
            }
        }
        // A bad checksum or a cut-off entry shows as an error here.
        if (unzCloseCurrentFile(zip.get()) != UNZ_OK || read < 0 || !file.flush())
            return fail(tr("%1 is damaged (%2)").arg(QDir::toNativeSeparators(archive), name));
        file.close();
        if (mode & 0100)
            file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser |
                                QFile::ExeGroup | QFile::ExeOther);
        written << output;
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        return fail(tr("%1 is damaged").arg(QDir::toNativeSeparators(archive)));
    return written;
}
