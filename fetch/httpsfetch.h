#pragma once

#include "fetch.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetch (fetch.h) with Qt Network: one QNetworkAccessManager of the module serves every fetch.
class HttpsFetch : public QObject, public Fetch {
    Q_OBJECT
    Q_INTERFACES(Fetch)

public:
    explicit HttpsFetch(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~HttpsFetch() override;

    void Get(const QUrl& url, const QString& path) override;
    void GetRedirect(const QUrl& url) override;
    void Abort() override;

    bool Running() const override { return !m_reply.isNull(); }
    bool Succeeded() const override { return m_done && m_error.isEmpty(); }
    bool Aborted() const override { return m_aborted; }
    QString Error() const override { return m_error; }
    Failure FailedAt() const override { return m_failure; }
    QUrl Url() const override { return m_url; }
    QByteArray Data() const override { return m_data; }
    QByteArray Sha256() const override { return m_sha256; }
    QUrl Location() const override { return m_location; }
    qint64 Received() const override { return m_received; }
    qint64 Total() const override { return m_total; }

    // The certificate authorities the fetches trust: the system's, and a test's own.
    static void PrepareTls();

signals:
    void Progress(qint64 received, qint64 total);
    void Finished();

private:
    void Start(const QUrl& url, bool redirectOnly);
    void Redirected(const QUrl& target);
    void Read();
    void Done();
    void Fail(Failure failure, const QString& error);

    QNetworkAccessManager& m_network;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QByteArray m_data;
    QByteArray m_sha256;
    QUrl m_location;
    QString m_error;
    Failure m_failure = Failure::None;
    qint64 m_received = 0;
    qint64 m_total = -1;
    qint64 m_diskFullAfter = -1;
    bool m_redirectOnly = false;
    bool m_aborted = false;
    bool m_done = false;
};
