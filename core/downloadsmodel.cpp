#include "downloadsmodel.h"

#include <QJsonObject>

#include <QFileInfo>
#include <QLocale>

DownloadsModel::DownloadsModel(QObject* parent, const QString& history)
    : QAbstractTableModel(parent)
    , m_history(history) {}

int DownloadsModel::AddBatch(const QList<DownloadEntry>& entries) {
    const int key = ++m_lastKey;
    if (entries.isEmpty())
        return key;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    for (const DownloadEntry& entry : entries)
        m_rows << Row{entry, false, {}, key};
    endInsertRows();
    m_batches << Followed{key, first, static_cast<int>(entries.size())};
    return key;
}

void DownloadsModel::InsertEntries(int batch, int first, const QList<DownloadEntry>& entries) {
    qsizetype followed = 0;
    while (followed < m_batches.size() && m_batches.at(followed).key != batch)
        ++followed;
    const int count = static_cast<int>(entries.size());
    if (followed == m_batches.size() || count <= 0)
        return;
    // The rows go where the batch put its entries; the rows after them move down.
    const int row = m_batches.at(followed).firstRow + first;
    beginInsertRows({}, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_rows.insert(row + i, Row{entries.at(i), false, {}, batch});
    m_batches[followed].rows += count;
    for (Followed& other : m_batches) {
        if (other.key != batch && other.firstRow >= row)
            other.firstRow += count;
    }
    endInsertRows();
}

void DownloadsModel::SetEntry(int batch, int entry, const DownloadEntry& value) {
    for (const Followed& followed : m_batches) {
        if (followed.key != batch)
            continue;
        const int row = followed.firstRow + entry;
        Row& changed = m_rows[row];
        // Once, as it comes to its end; the writer's thread writes it.
        if (!DownloadHistory::Kept(changed.entry.state) && DownloadHistory::Kept(value.state)) {
            changed.ended = QDateTime::currentDateTimeUtc();
            m_history.Append(value, changed.ended);
        }
        changed.entry = value;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return;
    }
}

void DownloadsModel::AddRecovered(const QStringList& addresses, const VideoChoices& videos) {
    if (addresses.isEmpty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(addresses.size()) - 1);
    for (const QString& address : addresses) {
        Row row;
        row.entry.address = address;
        row.entry.state = DownloadState::NotStarted;
        if (const auto video = videos.constFind(address); video != videos.cend())
            row.entry.video = std::make_shared<const VideoChoice>(*video);
        row.recovered = true;
        m_rows << row;
        m_recoveredAddresses << address;
    }
    m_recoveredRows += static_cast<int>(addresses.size());
    endInsertRows();
}

QStringList DownloadsModel::Recovered() const {
    QStringList addresses;
    for (const Row& row : m_rows) {
        if (row.recovered)
            addresses << row.entry.address;
    }
    return addresses;
}

VideoChoices DownloadsModel::RecoveredVideos() const {
    VideoChoices videos;
    for (const Row& row : m_rows) {
        if (row.recovered && row.entry.video)
            videos.insert(row.entry.address, *row.entry.video);
    }
    return videos;
}

void DownloadsModel::ForgetRecovered() {
    m_recoveredRows = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (!m_rows[row].recovered)
            continue;
        m_rows[row].recovered = false;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

QList<DownloadEntry> DownloadsModel::LastBatch() const {
    QList<DownloadEntry> entries;
    if (m_batches.isEmpty())
        return entries;
    const Followed& last = m_batches.constLast();
    for (int row = last.firstRow; row < last.firstRow + last.rows; ++row)
        entries << m_rows.at(row).entry;
    return entries;
}

void DownloadsModel::LoadHistory() {
    if (m_historyAsked)
        return;
    m_historyAsked = true;
    m_historyReading = true;
    m_history.Load(this, [this](const DownloadHistory::Read& read) { TakeHistory(read); });
}

void DownloadsModel::TakeHistory(const DownloadHistory::Read& read) {
    m_historyReading = false;
    QSet<QString> recovered = m_recoveredAddresses;
    QList<Row> rows;
    rows.reserve(read.rows.size());
    for (const DownloadHistory::Row& earlier : read.rows) {
        // This run's rows are here already.
        if (earlier.run == m_history.Run())
            continue;
        // The stop that cut a batch short is the row left unfinished, which its journal gave.
        if (recovered.remove(earlier.entry.address) &&
            earlier.entry.state == DownloadState::Stopped)
            continue;
        rows << Row{earlier.entry, false, earlier.ended, 0};
    }
    if (!rows.isEmpty() && !m_historyCleared) {
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        m_earlier << rows;
        endInsertRows();
    }
    emit HistoryRead(DownloadHistory::Notes(read));
}

void DownloadsModel::ClearHistory() {
    m_history.Clear();
    // A read under way found the history as it was.
    if (m_historyReading)
        m_historyCleared = true;
    if (m_earlier.isEmpty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginRemoveRows({}, first, first + static_cast<int>(m_earlier.size()) - 1);
    m_earlier.clear();
    endRemoveRows();
}

const DownloadsModel::Row& DownloadsModel::At(int row) const {
    return row < m_rows.size() ? m_rows.at(row) : m_earlier.at(row - m_rows.size());
}

int DownloadsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size() + m_earlier.size());
}

int DownloadsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DownloadsModel::StateText(const Row& row) const {
    using State = DownloadState;
    const DownloadEntry& entry = row.entry;
    if (row.recovered)
        return tr("not finished last time");
    // What Quorvane did when the site pushed back goes with where the address stands.
    if (!entry.note.isEmpty() && entry.state != State::Waiting && entry.state != State::Downloading)
        return StateText(entry) + QStringLiteral("; ") + entry.note;
    return StateText(entry);
}

QString DownloadsModel::StateText(const DownloadEntry& entry) const {
    using State = DownloadState;
    switch (entry.state) {
    case State::Waiting:
        return tr("waiting");
    case State::Downloading:
        return tr("downloading, %1%").arg(entry.percent);
    case State::Downloaded:
        return tr("downloaded");
    case State::AlreadyThere:
        return tr("already there");
    case State::AlreadyDownloaded:
        return tr("already downloaded");
    case State::Failed:
        return tr("failed: %1").arg(entry.reason);
    case State::Stopped:
        return tr("stopped");
    case State::NotStarted:
        return tr("not started");
    case State::Incorrect:
        return tr("incorrect address");
    case State::Listed:
        return tr("playlist: %Ln videos", nullptr, entry.videos);
    }
    return {};
}

QVariant DownloadsModel::Sortable(int row, int column) const {
    const DownloadEntry& entry = At(row).entry;
    switch (column) {
    case StateColumn:
        return static_cast<int>(entry.state) * 1000 + entry.percent;
    case SizeColumn:
        return entry.size;
    case EndedColumn:
        return At(row).ended.isValid() ? At(row).ended.toMSecsSinceEpoch() : qint64(0);
    default:
        return data(index(row, column)).toString().toLower();
    }
}

QVariant DownloadsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = At(index.row());
    const DownloadEntry& entry = row.entry;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case AddressColumn:
            return entry.address;
        case TitleColumn:
            return entry.title;
        case ChoiceColumn:
            return entry.choice;
        case StateColumn:
            return StateText(row);
        case SizeColumn:
            return entry.size > 0 ? QLocale().formattedDataSize(entry.size) : QString();
        case FileColumn: {
            QStringList names;
            for (const QString& file : entry.files)
                names << QFileInfo(file).fileName();
            return names.join(QStringLiteral(", "));
        }
        case EndedColumn:
            return row.ended.isValid()
                       ? QLocale().toString(row.ended.toLocalTime(), QLocale::ShortFormat)
                       : QString();
        }
        return {};
    case Qt::ToolTipRole:
        if (index.column() == FileColumn)
            return entry.files.join(QLatin1Char('\n'));
        return data(index, Qt::DisplayRole);
    case Qt::TextAlignmentRole:
        if (index.column() == SizeColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case SortRole:
        return Sortable(index.row(), index.column());
    case AddressRole:
        return entry.address;
    case FilesRole:
        return entry.files;
    case FolderRole:
        return entry.folder;
    case LogRole:
        return entry.log;
    case DownloadedRole:
        // A file that was there is one all the same.
        return entry.state == DownloadState::Downloaded ||
               entry.state == DownloadState::AlreadyThere;
    case RecoveredRole:
        return row.recovered;
    case VideoRole:
        return entry.video ? entry.video->ToJson() : QJsonObject();
    case StateRole:
        return static_cast<int>(entry.state);
    case EarlierRole:
        return index.row() >= m_rows.size();
    case OrderRole:
        if (index.row() >= m_rows.size())
            return -1 - (index.row() - static_cast<qint64>(m_rows.size()));
        return (static_cast<qint64>(row.batch) << 32) + (0x7fffffff - index.row());
    default:
        return {};
    }
}

QVariant DownloadsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case AddressColumn:
        return tr("Address");
    case TitleColumn:
        return tr("Title");
    case ChoiceColumn:
        return tr("Kind and quality");
    case StateColumn:
        return tr("State");
    case SizeColumn:
        return tr("Size");
    case FileColumn:
        return tr("File");
    case EndedColumn:
        return tr("Ended");
    }
    return {};
}
