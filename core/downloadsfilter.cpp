#include "downloadsfilter.h"

#include "downloadentry.h"
#include "downloadsmodel.h"

#include <QFileInfo>

DownloadsFilter::DownloadsFilter(QObject* parent)
    : QSortFilterProxyModel(parent) {
    setSortRole(DownloadsModel::SortRole);
    setDynamicSortFilter(true);
}

void DownloadsFilter::SetSearch(const QString& text) {
    const QString search = text.trimmed();
    if (search == m_search)
        return;
    m_search = search;
    m_words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    invalidateRowsFilter();
}

void DownloadsFilter::SetShown(Shown shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    invalidateRowsFilter();
}

void DownloadsFilter::sort(int column, Qt::SortOrder order) {
    m_newestFirst = column < 0;
    // Sorted all the same, by the order role, so that rows coming in find their place.
    if (m_newestFirst)
        QSortFilterProxyModel::sort(0, Qt::DescendingOrder);
    else
        QSortFilterProxyModel::sort(column, order);
}

bool DownloadsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (m_newestFirst)
        return left.data(DownloadsModel::OrderRole).toLongLong() <
               right.data(DownloadsModel::OrderRole).toLongLong();
    return QSortFilterProxyModel::lessThan(left, right);
}

bool DownloadsFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    const auto state = static_cast<DownloadState>(index.data(DownloadsModel::StateRole).toInt());
    switch (m_shown) {
    case Shown::All:
        break;
    case Shown::Downloaded:
        if (!index.data(DownloadsModel::DownloadedRole).toBool())
            return false;
        break;
    case Shown::Failed:
        if (state != DownloadState::Failed)
            return false;
        break;
    }
    if (m_words.isEmpty())
        return true;
    // Each word somewhere in the row, whichever of its texts holds it.
    QString texts = index.data(DownloadsModel::AddressRole).toString() + QLatin1Char('\n') +
                    index.siblingAtColumn(DownloadsModel::TitleColumn).data().toString();
    for (const QString& file : index.data(DownloadsModel::FilesRole).toStringList())
        texts += QLatin1Char('\n') + QFileInfo(file).fileName();
    for (const QString& word : m_words) {
        if (!texts.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}
