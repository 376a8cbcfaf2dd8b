#include "httpsfetch.h"

#include "testhooks.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

constexpr int MaxRedirects = 10;
// A server that sends nothing for this long is given up on.
constexpr int TransferTimeoutMs = 60'000;

} // namespace

HttpsFetch::HttpsFetch(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , m_network(network) {}

HttpsFetch::~HttpsFetch() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpsFetch::PrepareTls() {
    const QString extra = TestHooks::Value("QUORVANE_EXTRA_CA");
    if (extra.isEmpty())
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(extra, QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void HttpsFetch::Get(const QUrl& url, const QString& path) {
    m_file.setFileName(path);
    if (!path.isEmpty() && !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_url = url;
        Fail(Failure::Disk,
             tr("cannot write %1: %2").arg(QDir::toNativeSeparators(path), m_file.errorString()));
        return;
    }
    Start(url, false);
}

void HttpsFetch::GetRedirect(const QUrl& url) {
    m_file.setFileName(QString());
    Start(url, true);
}

void HttpsFetch::Start(const QUrl& url, bool redirectOnly) {
    m_url = url;
    m_redirectOnly = redirectOnly;
    m_hash.reset();
    m_data.clear();
    m_sha256.clear();
    m_location.clear();
    m_error.clear();
    m_failure = Failure::None;
    m_received = 0;
    m_total = -1;
    m_aborted = false;
    m_done = false;
    m_diskFullAfter = TestHooks::DiskFullAfter();
    if (url.scheme() != QLatin1String("https")) {
        Fail(Failure::Server, tr("%1 is not an HTTPS address").arg(url.toString()));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         redirectOnly ? QNetworkRequest::ManualRedirectPolicy
                                      : QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorvane"));
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &HttpsFetch::Redirected);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsFetch::Read);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsFetch::Done);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_total = total;
        emit Progress(received, total);
    });
}

void HttpsFetch::Redirected(const QUrl& target) {
    if (target.scheme() != QLatin1String("https")) {
        Fail(Failure::Server, tr("the server sent %1 on to an address that is not HTTPS: %2")
                                  .arg(m_url.toString(), target.toString()));
        return;
    }
    emit m_reply->redirectAllowed();
}

void HttpsFetch::Read() {
    if (!m_reply || !m_error.isEmpty())
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > (m_file.fileName().isEmpty() ? MaxKept : MaxFile)) {
        Fail(Failure::Server, tr("%1 is larger than any file of a release").arg(m_url.toString()));
        return;
    }
    m_hash.addData(chunk);
    if (m_file.fileName().isEmpty()) {
        m_data += chunk;
        return;
    }
    const bool full = m_diskFullAfter >= 0 && m_received > m_diskFullAfter;
    if (full || m_file.write(chunk) != chunk.size()) {
        Fail(Failure::Disk,
             tr("cannot write %1: %2")
                 .arg(QDir::toNativeSeparators(m_file.fileName()),
                      full ? QStringLiteral("No space left on device") : m_file.errorString()));
    }
}

void HttpsFetch::Done() {
    if (!m_reply || !m_error.isEmpty())
        return;
    Read();
    if (!m_error.isEmpty())
        return;
    QNetworkReply* reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_redirectOnly && status >= 300 && status < 400) {
        m_location =
            m_url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        Fail(Failure::Stopped, tr("stopped"));
        return;
    } else if (reply->error() != QNetworkReply::NoError && status < 400) {
        Fail(Failure::Network, tr("%1: %2").arg(m_url.toString(), reply->errorString()));
        return;
    } else if (status != 200) {
        Fail(Failure::Server,
             tr("%1: the server answered %2 %3")
                 .arg(m_url.toString())
                 .arg(status)
                 .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    } else if (m_redirectOnly) {
        Fail(Failure::Server, tr("%1 did not lead to a release").arg(m_url.toString()));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_received) {
        Fail(Failure::Network, tr("%1 arrived incomplete: %2 of %3 bytes")
                                   .arg(m_url.toString())
                                   .arg(m_received)
                                   .arg(length.toLongLong()));
        return;
    }
    if (m_file.isOpen() && !m_file.flush()) {
        Fail(Failure::Disk,
             tr("cannot write %1: %2")
                 .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
        return;
    }
    m_file.close();
    m_sha256 = m_hash.result().toHex();
    m_reply.clear();
    reply->deleteLater();
    m_done = true;
    emit Finished();
}

void HttpsFetch::Abort() {
    if (!m_reply)
        return;
    m_aborted = true;
    Fail(Failure::Stopped, tr("stopped"));
}

void HttpsFetch::Fail(Failure failure, const QString& error) {
    if (m_done)
        return;
    m_failure = failure;
    m_error = error;
    m_done = true;
    m_file.close();
    if (QNetworkReply* reply = m_reply) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Never from inside the caller's own call: Finished follows from the event loop.
    QMetaObject::invokeMethod(this, &HttpsFetch::Finished, Qt::QueuedConnection);
}
