#include "fetchplugin.h"

#include "httpsfetch.h"
#include "ziparchive.h"

QObject* FetchPlugin::NewFetch(QObject* parent) {
    if (!m_network) {
        HttpsFetch::PrepareTls();
        m_network = std::make_unique<QNetworkAccessManager>();
    }
    return new HttpsFetch(*m_network, parent);
}

QStringList FetchPlugin::Unpack(const QString& archive, const QString& folder, QString* error,
                                const QStringList& only) {
    return ZipArchive::Unpack(archive, folder, error, only);
}
