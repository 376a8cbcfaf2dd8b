#include "downloadhistory.h"

#include "logwriter.h"
#include "statefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>

#include <utility>

// The lines given and not yet taken by the writer. A clear makes a new generation: a write
// posted before it takes nothing that came after it.
struct DownloadHistory::Pending {
    QMutex mutex;
    QList<DownloadHistory::Row> rows; // made into lines by the writer, off the window's thread
    quint64 generation = 0;
};

namespace {

const QList<std::pair<DownloadState, QString>>& StateNames() {
    static const QList<std::pair<DownloadState, QString>> names{
        {DownloadState::Downloaded, QStringLiteral("downloaded")},
        {DownloadState::AlreadyThere, QStringLiteral("already-there")},
        {DownloadState::AlreadyDownloaded, QStringLiteral("already-downloaded")},
        {DownloadState::Failed, QStringLiteral("failed")},
        {DownloadState::Stopped, QStringLiteral("stopped")},
    };
    return names;
}

// Adds the bytes at the file's end, on a line of their own also after a line a crash cut short.
void AppendBytes(const QString& path, QByteArray bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // What was downloaded, and from where, is its owner's alone.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    char last = '\n';
    if (file.size() > 0 && file.seek(file.size() - 1))
        file.getChar(&last);
    if (last != '\n')
        bytes.prepend('\n');
    // A line a full disk refuses is lost, as a log's would be; the next ones are tried again.
    file.write(bytes);
}

void WritePending(DownloadHistory::Pending& pending, const QString& path, quint64 generation) {
    QMutexLocker lock(&pending.mutex);
    if (pending.generation != generation)
        return;
    const QList<DownloadHistory::Row> rows = std::exchange(pending.rows, {});
    lock.unlock();
    QByteArray bytes;
    for (const DownloadHistory::Row& row : rows)
        bytes += DownloadHistory::Line(row) + '\n';
    if (!bytes.isEmpty())
        AppendBytes(path, std::move(bytes));
}

// Kept for a look, under a name no read takes again; a new history begins.
void SetAside(const QString& path, DownloadHistory::Read& read, const QString& why) {
    read.rows.clear();
    read.damaged = 0;
    read.cut = false;
    const QString aside = path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (QFile::rename(path, aside))
        read.setAside = QDir::toNativeSeparators(aside);
    else
        read.error = why;
}

} // namespace

DownloadHistory::DownloadHistory(QString path)
    : m_path(std::move(path))
    , m_pending(std::make_shared<Pending>()) {}

const QString& DownloadHistory::File() const {
    if (m_path.isEmpty())
        m_path = Path();
    return m_path;
}

const QString& DownloadHistory::Run() const {
    if (m_run.isEmpty())
        m_run = QStringLiteral("%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return m_run;
}

DownloadHistory::~DownloadHistory() {
    // The last addresses' lines reach the file before Quorvane ends, unless the disk hangs. Only
    // when there were any: a run that wrote nothing starts no writer at its end.
    if (m_posted)
        LogWriter::Shared().FinishTasks(LogWriter::CloseWaitMs);
}

QString DownloadHistory::Path() {
    return StateFolder::Path() + QStringLiteral("/history.jsonl");
}

bool DownloadHistory::Kept(DownloadState state) {
    for (const auto& [kept, name] : StateNames()) {
        if (kept == state)
            return true;
    }
    return false;
}

void DownloadHistory::Append(const DownloadEntry& entry, const QDateTime& ended) {
    QMutexLocker lock(&m_pending->mutex);
    const bool post = m_pending->rows.isEmpty();
    m_pending->rows << Row{entry, ended.toUTC(), Run()};
    if (!post)
        return; // the write already posted takes it along
    const quint64 generation = m_pending->generation;
    lock.unlock();
    m_posted = true;
    LogWriter::Shared().Post([pending = m_pending, path = File(),
                              generation] { WritePending(*pending, path, generation); },
                             false);
}

void DownloadHistory::Load(QObject* context, std::function<void(const Read&)> done) {
    m_posted = true;
    LogWriter& writer = LogWriter::Shared();
    // After the lines given so far, which the read then finds.
    writer.Post(
        [&writer, path = File(), context = QPointer<QObject>(context), done = std::move(done)] {
            const Read read = ReadFile(path);
            QMetaObject::invokeMethod(
                &writer,
                [context, done, read] {
                    if (context)
                        done(read);
                },
                Qt::QueuedConnection);
        });
}

void DownloadHistory::Clear() {
    {
        const QMutexLocker lock(&m_pending->mutex);
        m_pending->rows.clear();
        ++m_pending->generation;
    }
    m_posted = true;
    LogWriter::Shared().Post([path = File()] {
        if (QFile::exists(path))
            QFile::resize(path, 0);
    });
}

QByteArray DownloadHistory::Line(const Row& row) {
    const DownloadEntry& entry = row.entry;
    QString state;
    for (const auto& [kept, name] : StateNames()) {
        if (kept == entry.state)
            state = name;
    }
    QJsonObject line{{QStringLiteral("time"), row.ended.toString(Qt::ISODateWithMs)},
                     {QStringLiteral("run"), row.run},
                     {QStringLiteral("address"), entry.address},
                     {QStringLiteral("state"), state}};
    const auto text = [&line](const char* name, const QString& value) {
        if (!value.isEmpty())
            line.insert(QLatin1String(name), value);
    };
    text("title", entry.title);
    text("choice", entry.choice);
    text("folder", entry.folder);
    text("reason", entry.reason);
    text("note", entry.note);
    text("log", entry.log);
    if (!entry.files.isEmpty())
        line.insert(QStringLiteral("files"), QJsonArray::fromStringList(entry.files));
    if (entry.size > 0)
        line.insert(QStringLiteral("size"), entry.size);
    if (entry.video && !entry.video->IsEmpty())
        line.insert(QStringLiteral("video"), entry.video->ToJson());
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

std::optional<DownloadHistory::Row> DownloadHistory::Parse(QByteArrayView line) {
    QJsonParseError error{};
    // Not copied: the line is read where it lies.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Row row;
    DownloadEntry& entry = row.entry;
    entry.address = object.value(QStringLiteral("address")).toString();
    row.ended =
        QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    const QString state = object.value(QStringLiteral("state")).toString();
    bool known = false;
    for (const auto& [kept, name] : StateNames()) {
        if (name == state) {
            entry.state = kept;
            known = true;
        }
    }
    if (entry.address.isEmpty() || !row.ended.isValid() || !known)
        return std::nullopt;
    row.ended = row.ended.toUTC();
    row.run = object.value(QStringLiteral("run")).toString();
    entry.title = object.value(QStringLiteral("title")).toString();
    entry.choice = object.value(QStringLiteral("choice")).toString();
    entry.folder = object.value(QStringLiteral("folder")).toString();
    entry.reason = object.value(QStringLiteral("reason")).toString();
    entry.note = object.value(QStringLiteral("note")).toString();
    entry.log = object.value(QStringLiteral("log")).toString();
    for (const QJsonValue& file : object.value(QStringLiteral("files")).toArray()) {
        if (file.isString())
            entry.files << file.toString();
    }
    entry.size = qMax<qint64>(0, object.value(QStringLiteral("size")).toInteger());
    // A choice that is not sound is dropped, as a journal's is.
    const VideoChoice video =
        VideoChoice::FromJson(object.value(QStringLiteral("video")).toObject());
    if (!video.IsEmpty())
        entry.video = std::make_shared<const VideoChoice>(video);
    return row;
}

DownloadHistory::Read DownloadHistory::ReadFile(const QString& path) {
    Read read;
    QFile file(path);
    if (!file.exists())
        return read;
    if (!file.open(QIODevice::ReadOnly)) {
        SetAside(path, read, file.errorString());
        return read;
    }
    // The newest rows are at the end; a history grown beyond the bound is read from its end.
    if (file.size() > MaxReadBytes) {
        read.cut = true;
        file.seek(file.size() - MaxReadBytes);
        file.readLine(); // from the start of a line
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.close();
        SetAside(path, read, why);
        return read;
    }
    file.close();
    for (qsizetype end = bytes.size(); end > 0;) {
        const qsizetype start = bytes.lastIndexOf('\n', end - 1) + 1;
        const QByteArrayView line(bytes.constData() + start, end - start);
        end = start - 1;
        if (line.trimmed().isEmpty())
            continue;
        if (read.rows.size() == MaxRows) {
            read.cut = true;
            break;
        }
        if (std::optional<Row> row = Parse(line))
            read.rows << std::move(*row);
        else
            ++read.damaged;
    }
    // More damaged than sound: no history of ours (another program's file, a binary one, one in
    // another encoding), which no later read should meet again.
    if (read.damaged > read.rows.size())
        SetAside(path, read, {});
    return read;
}

QStringList DownloadHistory::Notes(const Read& read) {
    QStringList notes;
    if (read.damaged > 0)
        notes << tr("%n damaged lines in the history were skipped.", nullptr, read.damaged);
    if (!read.setAside.isEmpty())
        notes << tr("The history could not be read and was set aside as %1; a new one is begun.")
                     .arg(read.setAside);
    if (!read.error.isEmpty())
        notes << tr("The history could not be read: %1").arg(read.error);
    if (read.cut)
        notes << tr("Only the newest %Ln rows of the history are shown.", nullptr,
                    static_cast<int>(read.rows.size()));
    return notes;
}
