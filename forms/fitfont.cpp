#include "fitfont.h"

#include <QFontMetrics>
#include <QString>

QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize) {
    while (font.pixelSize() > smallestPixelSize &&
           QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
