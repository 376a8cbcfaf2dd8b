#include "errorline.h"

QString ErrorLine::For(const QString& failure) {
    return tr("Error ! ") + failure;
}
