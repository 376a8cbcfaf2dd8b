#include "fetchloader.h"

#include "fetchmodule.h"
#include "testhooks.h"

#include <QDir>
#include <QPluginLoader>

namespace {

FetchModule* g_module = nullptr;
QString g_path; // where g_module came from

} // namespace

QString FetchLoader::Path() {
    const QString replaced = TestHooks::Value("QUORVANE_FETCH_MODULE");
    if (!replaced.isEmpty())
        return replaced;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/quorvane_fetch");
}

FetchModule* FetchLoader::Module(QString* error) {
    const QString path = Path();
    if (g_module && g_path == path)
        return g_module;
    // A module, once loaded, stays for the rest of the program's life.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    FetchModule* module = qobject_cast<FetchModule*>(root);
    if (module) {
        g_module = module;
        g_path = path;
    } else if (error) {
        *error = tr("Quorvane's fetching module cannot be loaded (%1): %2.")
                     .arg(QDir::toNativeSeparators(path),
                          root ? tr("it is not Quorvane's") : loader.errorString());
    }
    return module;
}
