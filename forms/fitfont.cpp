#include "fitfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A caption as it shows, without the marker of its mnemonic.
QString Visible(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

} // namespace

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

void FitCaption(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button));
    button.setFont(
        FitFont(QApplication::font(&button), Visible(button.text()), button.width() - margins, 8));
}

void FitCaptionsTogether(const QList<QLabel*>& labels, const QFont& face) {
    QFont shared = face;
    for (const QLabel* label : labels) {
        shared.setPixelSize(qMin(
            shared.pixelSize(), FitFont(face, Visible(label->text()), label->width()).pixelSize()));
    }
    for (QLabel* label : labels)
        label->setFont(shared);
}

void FitCaptionWithin(QLabel& label, int width) {
    label.setFont(FitFont(label.font(), Visible(label.text()), width));
    label.resize(qBound(label.width(), label.sizeHint().width(), width), label.height());
}
