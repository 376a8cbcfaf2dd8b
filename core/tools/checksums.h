#pragma once

#include <QByteArray>
#include <QString>

// The SHA-256 a publisher gives for a file, read from its file of sums: GNU style lines
// ("HASH  NAME", "HASH *NAME"), or a file that holds one hash alone (as a sum file of a single
// archive may, in whatever layout the tool that made it chose).
class Checksums {
public:
    // The hash, in lower-case hexadecimal, of the file named; empty when the sums do not name it
    // (nor hold a single hash).
    static QByteArray Find(const QByteArray& sums, const QString& file);
};
