#pragma once

#include "fetchmodule.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <memory>

// The fetch module's entry: what FetchLoader finds in the plugin.
class FetchPlugin : public QObject, public FetchModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_FETCH_MODULE_IID)
    Q_INTERFACES(FetchModule)

public:
    QObject* NewFetch(QObject* parent) override;
    QStringList Unpack(const QString& archive, const QString& folder, QString* error,
                       const QStringList& only) override;

private:
    // Made at the first fetch, on the thread of the fetches, and shared by them.
    std::unique_ptr<QNetworkAccessManager> m_network;
};
