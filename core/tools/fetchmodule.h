#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>

// What the fetch module does for Quorvane's own tools: fetching over HTTPS and unpacking zip
// archives. It is a plugin of its own (fetch/), loaded by FetchLoader only when a tool is first
// fetched, so that the network libraries and minizip are not loaded at every start.
class FetchModule {
public:
    virtual ~FetchModule() = default;

    // A new fetch (fetch.h), owned by `parent`: a QObject that implements Fetch.
    virtual QObject* NewFetch(QObject* parent) = 0;

    // Unpacks the zip archive into `folder`, safely: an entry that would land outside the folder
    // (an absolute name, "..", a drive), a symbolic link or any other special file is refused, and
    // so is an archive that unpacks to more than a release can. With `only`, just the files of
    // those names (wherever in the archive they are) are unpacked, into `folder` itself. Returns
    // the files written, or nothing, with the reason in `error`.
    virtual QStringList Unpack(const QString& archive, const QString& folder, QString* error,
                               const QStringList& only) = 0;
};

#define QUORVANE_FETCH_MODULE_IID "org.example.quorvane.FetchModule/1"
Q_DECLARE_INTERFACE(FetchModule, QUORVANE_FETCH_MODULE_IID)
