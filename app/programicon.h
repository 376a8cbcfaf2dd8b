#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

// The program's icon from its PNG files, one per size, each read only when a size of it is first
// asked for. Qt's own engine reads every file as it is added, at start-up, although many desktops
// never ask for a window icon (Wayland's) and the others ask when the window first shows.
class ProgramIcon : public QIconEngine {
public:
    // The file of one size, square.
    void AddFile(const QString& path, int size);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The size of the file that serves `size` best: the smallest that is not smaller, or the
    // largest.
    int Best(const QSize& size) const;

    QList<std::pair<int, QString>> m_files; // by size, smallest first
    QHash<int, QPixmap> m_read;
};
