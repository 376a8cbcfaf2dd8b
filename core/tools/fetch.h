#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>

// One file of a release, fetched over HTTPS by the fetch module (fetchmodule.h): a redirect is
// followed only to another HTTPS address; the bytes go to a file as they arrive (or are kept, for
// a small file such as a list of sums), their SHA-256 taken on the way; a file that arrives
// incomplete, too large or not at all is an error that says why. Or only the address a redirect
// points to, for the tag of a release.
//
// The module's object is a QObject with the signals Progress(qint64 received, qint64 total) and
// Finished(), which its users connect to by name: the module is loaded while the program runs,
// so no signal of it can be known when the program is built. Finished never comes from inside a
// call of its user.
class Fetch {
public:
    // Small files are kept in memory up to this size; files to disk up to the other.
    static constexpr qint64 MaxKept = 1 << 20;
    static constexpr qint64 MaxFile = qint64(2) << 30;

    // What went wrong, for what to advise: the network, the server's answer (an HTTP error, a
    // redirect that is not HTTPS, a file too large, a release that is not there), writing the
    // file, or a stop.
    enum class Failure { None, Network, Server, Disk, Stopped };

    virtual ~Fetch() = default;

    // Fetches the file into `path`, or into memory when `path` is empty.
    virtual void Get(const QUrl& url, const QString& path) = 0;
    // Asks for the address only, where the server answers with a redirect.
    virtual void GetRedirect(const QUrl& url) = 0;
    virtual void Abort() = 0;

    virtual bool Running() const = 0;
    virtual bool Succeeded() const = 0;
    virtual bool Aborted() const = 0;
    virtual QString Error() const = 0;
    virtual Failure FailedAt() const = 0;
    virtual QUrl Url() const = 0;
    virtual QByteArray Data() const = 0;
    virtual QByteArray Sha256() const = 0; // lower-case hexadecimal
    virtual QUrl Location() const = 0;
    virtual qint64 Received() const = 0;
    virtual qint64 Total() const = 0; // -1 while unknown
};

#define QUORVANE_FETCH_IID "org.example.quorvane.Fetch/1"
Q_DECLARE_INTERFACE(Fetch, QUORVANE_FETCH_IID)
