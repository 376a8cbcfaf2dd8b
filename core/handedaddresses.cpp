#include "handedaddresses.h"

#include "addresscheck.h"

#include <QDir>

QByteArray HandedAddresses::Message(const QStringList& addresses) {
    QByteArray message;
    for (const QString& address : addresses)
        message += address.toUtf8() + '\n';
    return message;
}

HandedAddresses HandedAddresses::Read(const QByteArray& message) {
    HandedAddresses read;
    QByteArray taken = message.left(MaxBytes);
    read.cut = message.size() > MaxBytes;
    // A line the bound cut short is no address.
    if (read.cut && !taken.endsWith('\n') && !taken.endsWith('\0'))
        taken.truncate(qMax(taken.lastIndexOf('\n'), taken.lastIndexOf('\0')) + 1);
    taken.replace('\0', '\n');
    for (const QByteArray& bytes : taken.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty())
            continue;
        if (read.lines.size() == MaxLines) {
            read.cut = true;
            break;
        }
        read.lines << line;
    }
    return read;
}

HandedAddresses::Kind HandedAddresses::Judge(const QString& line, bool otherSites) {
    switch (AddressCheck::Judge(line, otherSites)) {
    case AddressCheck::Verdict::Address:
        return Kind::Address;
    case AddressCheck::Verdict::OtherSite:
        return Kind::OtherSite;
    case AddressCheck::Verdict::NotAddress:
        break;
    }
    // What a file manager's "Open with" or a terminal hands over for a file on this computer.
    const bool file = line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ||
                      QDir::isAbsolutePath(line) || line.startsWith(QLatin1String("~/")) ||
                      line.startsWith(QLatin1String("./")) || line.startsWith(QLatin1String("../"));
    return file ? Kind::File : Kind::Refused;
}

QString HandedAddresses::Shown(const QString& line) {
    QString shown;
    for (const QChar c : line) {
        // Control characters and the bidirectional overrides could hide or reorder the console's
        // text.
        const bool hidden =
            c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        shown += hidden ? QChar(QChar::ReplacementCharacter) : c;
    }
    if (shown.size() > ShownLength)
        shown = shown.left(ShownLength) + QChar(0x2026);
    return shown;
}
