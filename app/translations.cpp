#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translators installed now; replaced, not added to, when the language changes.
std::unique_ptr<QTranslator> s_program;
std::unique_ptr<QTranslator> s_qt;

// "de-DE" as the files name it, "de_DE", and the language alone, "de"; "zh-Hans-CN" also as
// "zh_CN".
QStringList FileNames(const QString& language) {
    QStringList parts = language.split(QLatin1Char('-'));
    QStringList names{parts.join(QLatin1Char('_'))};
    if (parts.size() == 3)
        names << parts.first() + QLatin1Char('_') + parts.last();
    names << parts.first();
    return names;
}

} // namespace

QStringList Translations::Shipped() {
    return {QStringLiteral("de"),    QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN")};
}

QString Translations::Directory() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {QStringLiteral("translations"), QStringLiteral("../translations"),
          QStringLiteral("../share/quorvane/translations"),
          QStringLiteral("../../share/quorvane/translations")}) {
        if (QFileInfo(program.filePath(candidate)).isDir())
            return QDir::cleanPath(program.filePath(candidate));
    }
    return {};
}

QString Translations::Install(const QLocale& locale) {
    for (auto* translator : {&s_program, &s_qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    // The languages in the person's order of preference: the first that is English or shipped
    // wins, so that English before another language means English.
    QString chosen;
    for (const QString& language : locale.uiLanguages()) {
        for (const QString& name : FileNames(language)) {
            if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
                return {};
            if (Shipped().contains(name)) {
                chosen = name;
                break;
            }
        }
        if (!chosen.isEmpty())
            break;
    }
    if (chosen.isEmpty())
        return {};
    s_program = std::make_unique<QTranslator>();
    if (!s_program->load(QStringLiteral("quorvane_") + chosen, Directory())) {
        s_program.reset();
        return {};
    }
    QCoreApplication::installTranslator(s_program.get());
    s_qt = std::make_unique<QTranslator>();
    if (s_qt->load(QStringLiteral("qtbase_") + chosen,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(s_qt.get());
    else
        s_qt.reset();
    return chosen;
}
