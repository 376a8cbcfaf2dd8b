#include "signaturecheck.h"

#include "gpgvlocation.h"
#include "testhooks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

// The key is compiled into this library, which the linker would leave out unless asked for.
static void KeepKeys() {
    Q_INIT_RESOURCE(keys);
}

SignatureCheck::SignatureCheck(QObject* parent)
    : QObject(parent) {
    m_gpgv.SetMergedOutput(true);
    // A gpgv that has not answered by then is given up on.
    m_gpgv.SetTimeLimit(std::chrono::seconds(30));
    connect(&m_gpgv, &ProgramQuestion::Answered, this, &SignatureCheck::Done);
}

QString SignatureCheck::Program() {
    const QString replaced = TestHooks::Value("QUORVANE_GPGV");
    if (replaced.isEmpty())
        return GpgvLocation::Program();
    return QFileInfo(replaced).isFile() ? replaced : QString();
}

QByteArray SignatureCheck::TrustedKey() {
    KeepKeys();
    const QString replaced = TestHooks::Value("QUORVANE_SIGNING_KEY");
    QFile key(replaced.isEmpty() ? QStringLiteral(":/keys/yt-dlp-release.asc") : replaced);
    return key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
}

QByteArray SignatureCheck::Dearmor(const QByteArray& armored) {
    const QList<QByteArray> lines = armored.split('\n');
    QByteArray body;
    enum { Before, Headers, Body } state = Before;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (state == Before) {
            if (line == "-----BEGIN PGP PUBLIC KEY BLOCK-----")
                state = Headers;
        } else if (state == Headers) {
            if (line.isEmpty())
                state = Body;
        } else if (line.startsWith('=') || line.startsWith("-----END")) {
            break; // the checksum, or the end
        } else {
            body += line;
        }
    }
    if (state != Body)
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

QByteArray SignatureCheck::Fingerprint(const QByteArray& packets) {
    if (packets.size() < 2)
        return {};
    const auto octet = [&](qsizetype i) { return static_cast<quint8>(packets.at(i)); };
    const quint8 header = octet(0);
    if (!(header & 0x80))
        return {};
    qsizetype start = 0;
    qint64 length = 0;
    int tag = 0;
    if (header & 0x40) { // the new packet format
        tag = header & 0x3f;
        const quint8 first = octet(1);
        if (first < 192) {
            length = first;
            start = 2;
        } else if (first < 224 && packets.size() > 2) {
            length = ((first - 192) << 8) + octet(2) + 192;
            start = 3;
        } else if (first == 255 && packets.size() > 5) {
            length = (qint64(octet(2)) << 24) | (octet(3) << 16) | (octet(4) << 8) | octet(5);
            start = 6;
        } else {
            return {};
        }
    } else { // the old one
        tag = (header >> 2) & 0x0f;
        const int lengthBytes = 1 << (header & 0x03);
        if ((header & 0x03) == 3 || packets.size() < 1 + lengthBytes)
            return {};
        for (int i = 0; i < lengthBytes; ++i)
            length = (length << 8) | octet(1 + i);
        start = 1 + lengthBytes;
    }
    // A public key packet of version 4, whole, whose length fits the fingerprint's two octets.
    if (tag != 6 || length > 0xffff || start + length > packets.size() || octet(start) != 4)
        return {};
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    const char prefix[] = {char(0x99), char((length >> 8) & 0xff), char(length & 0xff)};
    sha1.addData(QByteArrayView(prefix, 3));
    sha1.addData(packets.mid(start, length));
    return sha1.result().toHex().toUpper();
}

void SignatureCheck::Start(const QString& data, const QString& signature, const QString& work) {
    m_valid = false;
    m_error.clear();
    const QByteArray key = Dearmor(TrustedKey());
    m_fingerprint = Fingerprint(key);
    if (m_fingerprint.isEmpty()) {
        End(tr("the release key built into Quorvane cannot be read"));
        return;
    }
    const QString keyring = work + QStringLiteral("/trusted.gpg");
    QFile file(keyring);
    if (!file.open(QIODevice::WriteOnly) || file.write(key) != key.size()) {
        End(tr("cannot write %1: %2").arg(keyring, file.errorString()));
        return;
    }
    file.close();
    const QString gpgv = Program();
    if (gpgv.isEmpty()) {
        End(tr("gpgv is missing"));
        return;
    }
    m_gpgv.SetProgram(gpgv,
                      {QStringLiteral("--homedir"), work, QStringLiteral("--status-fd"),
                       QStringLiteral("1"), QStringLiteral("--keyring"), keyring, signature, data});
    if (!m_gpgv.Ask())
        End(tr("gpgv could not be started: %1").arg(m_gpgv.ErrorText()));
}

void SignatureCheck::Abort() {
    m_gpgv.Stop(); // Done() follows
}

void SignatureCheck::Done() {
    if (!m_error.isEmpty() || m_valid)
        return;
    if (m_gpgv.Result() == ProgramQuestion::Outcome::TimedOut) {
        End(tr("gpgv did not answer"));
        return;
    }
    const QByteArray output = m_gpgv.Output();
    // "[GNUPG:] VALIDSIG <signing key> <date> ... <primary key>": the primary key is the last.
    QByteArray primary;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("[GNUPG:] VALIDSIG "))
            primary = line.trimmed().split(' ').last();
    }
    if (m_gpgv.Result() == ProgramQuestion::Outcome::Exited && m_gpgv.ExitCode() == 0 &&
        primary.toUpper() == m_fingerprint) {
        m_valid = true;
        emit Finished();
        return;
    }
    End(tr("the signature is not valid, or not made with yt-dlp's release key"));
}

void SignatureCheck::End(const QString& error) {
    if (!m_error.isEmpty() || m_valid)
        return;
    m_error = error;
    QMetaObject::invokeMethod(this, &SignatureCheck::Finished, Qt::QueuedConnection);
}
