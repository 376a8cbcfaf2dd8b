#include "fitfont.h"

#include <QFontMetrics>
#include <QString>

QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize) {
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (advance <= width || font.pixelSize() <= smallestPixelSize)
        return font;
    // Text width grows about linearly with the pixel size: start at the estimate, so that few
    // sizes are tried (each one loads a font engine).
    int size = qMax(smallestPixelSize, font.pixelSize() * width / advance);
    font.setPixelSize(size);
    while (size > smallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(--size);
    return font;
}
