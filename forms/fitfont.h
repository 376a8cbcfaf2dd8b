#pragma once

#include <QFont>

class QString;

// The font given, made smaller until the text fits the width (but not below the smallest
// pixel size), so that a caption is not cut off where the system's nearest face is wider
// than the designed one.
QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize = 10);
