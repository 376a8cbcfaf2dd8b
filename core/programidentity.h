#pragma once

#include <QDateTime>
#include <QString>

// Which file a program path stands for at a moment: the file it resolves to (through links), its
// size and when it was last changed. A program answered for its version is the same program later
// only while these hold; a link pointed elsewhere, or a file replaced, is another program.
class ProgramIdentity {
public:
    ProgramIdentity() = default;
    static ProgramIdentity Of(const QString& program);

    // Whether it names a file that was there.
    bool IsValid() const { return !m_file.isEmpty(); }
    bool operator==(const ProgramIdentity& other) const = default;

private:
    QString m_file;
    qint64 m_size = -1;
    QDateTime m_modified;
};
