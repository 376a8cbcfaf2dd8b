/*
 * Serves an icon from square image files, choosing one by size and reading it at its first use.
 * Painting goes through pixmap(), which takes a file size from Best() and keeps what it reads in
 * m_read. A clone starts with copies of both containers.
 */
#include "programicon.h"

#include <QPainter>

#include <algorithm>

void ProgramIcon::AddFile(const QString& path, int size) {
    m_files.append({size, path});
    // Best() stops at the first file that is large enough, so it relies on this order.
    std::sort(m_files.begin(), m_files.end());
}

int ProgramIcon::Best(const QSize& size) const {
    // With files of 16, 24, 32 and 48, a 20x30 request wants 30 and gets 32; one for 100 gets 48.
    const int wanted = qMax(size.width(), size.height());
    for (const auto& [fileSize, path] : m_files) {
        if (fileSize >= wanted)
            return fileSize;
    }
    return m_files.isEmpty() ? 0 : m_files.last().first;
}

QPixmap ProgramIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    Q_UNUSED(mode);
    Q_UNUSED(state);
    const int best = Best(size);
    if (best == 0 || size.isEmpty())
        return {};
    // A file that fails to load is kept as a null pixmap, so it is not tried again.
    if (!m_read.contains(best)) {
        const auto file = std::find_if(m_files.cbegin(), m_files.cend(),
                                       [best](const auto& entry) { return entry.first == best; });
        m_read.insert(best, QPixmap(file->second));
    }
    const QPixmap read = m_read.value(best);
    // A larger file is scaled down to the size asked for, never a smaller one up.
    if (read.width() > size.width() || read.height() > size.height())
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return read;
}

QSize ProgramIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    Q_UNUSED(mode);
    Q_UNUSED(state);
    // The shorter side limits a square icon: 20x30 gives 20x20, even when the 32 file serves it.
    const int best = qMin(Best(size), qMin(size.width(), size.height()));
    return best > 0 ? QSize(best, best) : QSize();
}

QList<QSize> ProgramIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
    Q_UNUSED(mode);
    Q_UNUSED(state);
    QList<QSize> sizes;
    for (const auto& [size, path] : m_files)
        sizes.append(QSize(size, size));
    return sizes;
}

void ProgramIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                        QIcon::State state) {
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    // Centred in the rectangle, as Qt's own engine draws.
    QRect target(QPoint(), drawn.size());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, drawn);
}

QIconEngine* ProgramIcon::clone() const {
    return new ProgramIcon(*this);
}

QString ProgramIcon::key() const {
    return QStringLiteral("ProgramIcon");
}
