#include "fetchplugin.h"

#include "httpsfetch.h"
#include "ziparchive.h"

QObject* FetchPlugin::NewFetch(QObject* parent) {
    // At each fetch made, as the certificate authorities trusted may have changed since the last
    // (a test's own, given through the environment).
    HttpsFetch::PrepareTls();
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return new HttpsFetch(*m_network, parent);
}

QStringList FetchPlugin::Unpack(const QString& archive, const QString& folder, QString* error,
                                const QStringList& only) {
    return ZipArchive::Unpack(archive, folder, error, only);
}
