#include "filenamepattern.h"

#include "downloadarguments.h"

#include <QRegularExpression>

QString FileNamePattern::Template(Kind kind, const QString& custom) {
    switch (kind) {
    case Kind::TitleId:
        return DownloadArguments::OutputTemplate;
    case Kind::Title:
        return QStringLiteral("%(title)s.%(ext)s");
    case Kind::DateTitle:
        return QStringLiteral("%(upload_date>%Y-%m-%d)s %(title)s.%(ext)s");
    case Kind::Custom:
        return custom;
    }
    return DownloadArguments::OutputTemplate;
}

bool FileNamePattern::BuiltIn(const QString& outputTemplate) {
    return outputTemplate.isEmpty() || outputTemplate == Template(Kind::TitleId) ||
           outputTemplate == Template(Kind::Title) || outputTemplate == Template(Kind::DateTitle);
}

QString FileNamePattern::Refuses(const QString& custom) {
    if (custom.trimmed().isEmpty())
        return tr("The pattern is empty.");
    // The file must land in the chosen folder: no folder of the pattern's own, above it or
    // anywhere else.
    if (custom.contains(QLatin1Char('/')) || custom.contains(QLatin1Char('\\')))
        return tr("The pattern may not hold / or \\: files land in the chosen folder.");
    if (custom.contains(QLatin1String("..")))
        return tr("The pattern may not hold \"..\": files land in the chosen folder.");
    // A drive (C:name) is a path of its own on Windows.
    if (custom.size() > 1 && custom.at(0).isLetter() && custom.at(1) == QLatin1Char(':'))
        return tr("The pattern may not be an absolute path: files land in the chosen folder.");
    // yt-dlp would expand what the system names a variable, in a template as in a path; what a
    // field holds (a date's format, "%Y%m%d") is the field's.
    static const QRegularExpression field(QStringLiteral(R"(%\([^)]*\))"));
    static const QRegularExpression variable(
        QStringLiteral(R"(\$\{?[A-Za-z_][A-Za-z0-9_]*|%[A-Za-z_][A-Za-z0-9_]*%)"));
    const QString outside = QString(custom).remove(field);
    if (outside.contains(QLatin1Char('~')) || outside.contains(variable))
        return tr("The pattern may not hold ~, $NAME or %NAME%: yt-dlp would put in what they "
                  "stand for.");
    if (!custom.contains(QLatin1String("%(ext)s")))
        return tr("The pattern must hold %(ext)s, which yt-dlp fills with the file's type.");
    return {};
}

bool FileNamePattern::NamesTheVideo(const QString& outputTemplate) {
    return outputTemplate.contains(QLatin1String("%(id)"));
}
