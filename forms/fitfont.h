#pragma once

#include <QFont>
#include <QList>

class QLabel;
class QPushButton;
class QString;

// The font given, made smaller until the text fits the width (but not below the smallest
// pixel size), so that a caption is not cut off where the system's nearest face is wider
// than the designed one.
QFont FitFont(QFont font, const QString& text, int width, int smallestPixelSize = 10);

// A designed face at a pixel size; where the face is not installed, the desktop's own face stands
// in for it. Asking for a face that is not there would cost each start a search for what could
// stand in for it, with the same face as the outcome on a usual desktop.
QFont DesignedFont(const QString& family, int pixelSize);

// A button's caption (its mnemonic's marker aside) in a font small enough to show it whole in the
// button's fixed width.
void FitCaption(QPushButton& button);
// The labels in the face given at one size: the largest at which each caption fits its label.
void FitCaptionsTogether(const QList<QLabel*>& labels, const QFont& face);
// The label's caption shown whole up to `width`, the label made wider for it, and smaller beyond.
void FitCaptionWithin(QLabel& label, int width);
