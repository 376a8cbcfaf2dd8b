/*
 * Gives the home path as Qt reports it, then its link-free form when that exists and differs.
 */
#include "homefolder.h"

#include <QDir>
#include <QFileInfo>

QStringList HomeFolder::Spellings() {
    QStringList spellings{QDir::homePath()};
    const QString real = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (!real.isEmpty() && !spellings.contains(real))
        spellings << real;
    return spellings;
}

Qt::CaseSensitivity HomeFolder::NameCase() {
    return Qt::CaseSensitive;
}
