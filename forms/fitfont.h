#pragma once

#include <QFont>

class QString;

// The font given, made smaller until the text fits the width (but not below the smallest
// pixel size), so that a caption is not cut off where the system's nearest face is wider
// than the designed one.
QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize = 10);

// A designed face at a pixel size; where the face is not installed, the desktop's own face stands
// in for it. Asking for a face that is not there would cost each start a search for what could
// stand in for it, with the same face as the outcome on a usual desktop.
QFont DesignedFont(const QString& family, int pixelSize);
