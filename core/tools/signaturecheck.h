#pragma once

#include "programquestion.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Checks the OpenPGP signature of yt-dlp's list of sums with gpgv, against a keyring of exactly one
// key: yt-dlp's release key, built into the program (fingerprint AC0C BBE6 848D 6A87 3464 AF4E
// 57CF 6593 3B5A 7581). A signature counts only when gpgv finds it valid and made by that key.
class SignatureCheck : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ReleaseKeyFingerprint = "AC0CBBE6848D6A873464AF4E57CF65933B5A7581";

    explicit SignatureCheck(QObject* parent = nullptr);

    // The gpgv that checks signatures (GpgvLocation's, or the test hooks' QUORVANE_GPGV); empty
    // when there is none, and then nothing is checked.
    static QString Program();
    // The key signatures are checked against, ASCII-armored: yt-dlp's, or a test's own.
    static QByteArray TrustedKey();
    // The key's binary packets, as gpgv reads a keyring; empty when it is no armored key.
    static QByteArray Dearmor(const QByteArray& armored);
    // The OpenPGP (version 4) fingerprint of the first key in binary packets, in upper-case
    // hexadecimal; empty when there is none.
    static QByteArray Fingerprint(const QByteArray& packets);

    // Checks that `signature` is a valid signature of `data`; `work` is a folder of the check's
    // own for the keyring. Finished() follows.
    void Start(const QString& data, const QString& signature, const QString& work);
    void Abort();
    bool Valid() const { return m_valid; }
    QString Error() const { return m_error; }

signals:
    void Finished();

private:
    void Done();
    void End(const QString& error);

    ProgramQuestion m_gpgv;
    QByteArray m_fingerprint;
    bool m_valid = false;
    QString m_error;
};
