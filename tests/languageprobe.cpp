// Prints the language the program chooses from the environment it is started in (empty for
// English), and one text of Qt's own translations: tst_translations starts it with each setting.

#include "translations.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString language = Translations::Install(QLocale::system());
    std::printf("%s\n%s\n", qPrintable(language),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}
