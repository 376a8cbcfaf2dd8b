#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The Downloads list as the window shows it: the rows whose title, address or file name hold
// the words searched for (in any case), of the kind asked for, newest first until a column is
// sorted by (DownloadsModel::OrderRole), and back to that once the column's sort is cleared.
class DownloadsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class Shown { All, Downloaded, Failed };

    explicit DownloadsFilter(QObject* parent = nullptr);

    void SetSearch(const QString& text);
    void SetShown(Shown shown);
    QString Search() const { return m_search; }

    // A column below 0: newest first.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_search;
    QStringList m_words;
    Shown m_shown = Shown::All;
    bool m_newestFirst = true;
};
