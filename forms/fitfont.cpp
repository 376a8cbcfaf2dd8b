#include "fitfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize) {
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance <= width)
        return font;
    // A font given in points (the system's default) is shrunk by pixels all the same.
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (pixelSize <= smallestPixelSize)
        return font;
    // Text width grows about linearly with the pixel size: start at the estimate, so that few
    // sizes are tried (each one loads a font engine).
    int size = qMax(smallestPixelSize, pixelSize * width / advance);
    font.setPixelSize(size);
    while (size > smallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(--size);
    return font;
}

QFont DesignedFont(const QString& family, int pixelSize) {
    QFont font;
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        font.setFamilies({family});
    font.setPixelSize(pixelSize);
    return font;
}
