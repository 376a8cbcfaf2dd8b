#include "filemanager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <windows.h>

#include <shlobj.h>

#include <string>

void FileManager::ShowFile(const QString& given) {
    const QString path = QFileInfo(given).absoluteFilePath();
    if (s_showForTesting) {
        s_showForTesting(path);
        return;
    }
    // The shell selects the item by its full path, whatever characters it holds: no command line
    // of Explorer's to quote.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    bool shown = false;
    if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(native.c_str())) {
        shown = SUCCEEDED(SHOpenFolderAndSelectItems(item, 0, nullptr, 0));
        ILFree(item);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    if (!shown)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).path()));
}
