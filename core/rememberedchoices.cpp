#include "rememberedchoices.h"

#include "batchchoices.h"
#include "browserprofiles.h"
#include "qualitycatalogue.h"
#include "subtitlechoice.h"

#include <QFileInfo>

#include <QSettings>
#include <algorithm>

namespace {

const QString EnabledKey = QStringLiteral("remember/enabled");
const QString FolderKey = QStringLiteral("remember/folder");
const QString KindKey = QStringLiteral("remember/kind");
const QString QualityKey = QStringLiteral("remember/quality");
const QString BrowserKey = QStringLiteral("remember/cookies-from-browser");
const QString CookiesFileKey = QStringLiteral("remember/cookies-file");
const QString PauseKey = QStringLiteral("remember/pause");
const QString OtherSitesKey = QStringLiteral("remember/other-sites");
const QString CopiedAddressesKey = QStringLiteral("remember/copied-addresses");
const QString SubtitlesKey = QStringLiteral("remember/subtitles");
const QString AutomaticSubtitlesKey = QStringLiteral("remember/automatic-subtitles");
const QString TagsKey = QStringLiteral("remember/tags");
const QString LimitKey = QStringLiteral("remember/limit-rate");
const QString AtOnceKey = QStringLiteral("remember/downloads-at-once");
const QString SkipDownloadedKey = QStringLiteral("remember/skip-downloaded");
const QString UserConfigKey = QStringLiteral("remember/user-config");
const QString SponsorBlockKey = QStringLiteral("remember/sponsorblock");
const QString FileNamesKey = QStringLiteral("remember/file-names");
const QString CustomPatternKey = QStringLiteral("remember/custom-pattern");
const QString KeepCurrentKey = QStringLiteral("tools/keepCurrent");

// The native format (a file on Linux, the registry on Windows) unless a test asks for another.
QSettings Settings() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Quorvane"),
                     QStringLiteral("Quorvane"));
}

// Only what we wrote counts: a foreign or damaged file may hold anything.
QString Text(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool Flag(const QSettings& settings, const QString& key) {
    return Text(settings, key) == QLatin1String("true");
}

// A choice's values by the names they are kept under, the first being the default.
template <typename Value> struct Named {
    Value value;
    const char* name;
};
const Named<DownloadArguments::SponsorBlock> SponsorBlocks[] = {
    {DownloadArguments::SponsorBlock::Off, "off"},
    {DownloadArguments::SponsorBlock::Mark, "mark"},
    {DownloadArguments::SponsorBlock::Remove, "remove"},
};
const Named<FileNamePattern::Kind> FileNames[] = {
    {FileNamePattern::Kind::TitleId, "title-id"},
    {FileNamePattern::Kind::Title, "title"},
    {FileNamePattern::Kind::DateTitle, "date-title"},
    {FileNamePattern::Kind::Custom, "custom"},
};

// The value kept under that name; the default for any other.
template <typename Value, size_t N>
Value ValueOf(const Named<Value> (&names)[N], const QString& name) {
    for (const auto& named : names) {
        if (name == QLatin1String(named.name))
            return named.value;
    }
    return names[0].value;
}
template <typename Value, size_t N> QString NameOf(const Named<Value> (&names)[N], Value value) {
    for (const auto& named : names) {
        if (named.value == value)
            return QLatin1String(named.name);
    }
    return QLatin1String(names[0].name);
}

QString FlagText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

bool EnabledIn(const QSettings& settings) {
    return settings.status() == QSettings::NoError &&
           Text(settings, EnabledKey) == QLatin1String("true");
}

} // namespace

bool RememberedChoices::Enabled() {
    return EnabledIn(Settings());
}

void RememberedChoices::SetEnabled(bool enabled) {
    QSettings settings = Settings();
    if (enabled) {
        settings.setValue(EnabledKey, QStringLiteral("true"));
        return;
    }
    settings.remove(QStringLiteral("remember"));
}

std::optional<RememberedChoices::Values> RememberedChoices::Load() {
    // One reading of the file for the switch and the values.
    const QSettings settings = Settings();
    if (!EnabledIn(settings))
        return std::nullopt;
    Values values;
    values.folder = Text(settings, FolderKey);
    values.kind = Text(settings, KindKey);
    values.quality = Text(settings, QualityKey);
    if (!values.folder.isEmpty() && !QFileInfo(values.folder).isDir())
        values.folder.clear();
    if (values.kind != QLatin1String("video") && values.kind != QLatin1String("audio"))
        values.kind.clear();
    if (QualityCatalogue::Find(values.kind, values.quality) < 0)
        values.quality.clear();
    values.cookiesFromBrowser = Text(settings, BrowserKey);
    const QList<BrowserProfiles::Browser> browsers = BrowserProfiles::Installed();
    if (std::none_of(browsers.begin(), browsers.end(), [&](const BrowserProfiles::Browser& b) {
            return b.name == values.cookiesFromBrowser;
        }))
        values.cookiesFromBrowser.clear();
    values.cookiesFile = Text(settings, CookiesFileKey);
    if (!values.cookiesFromBrowser.isEmpty() || !QFileInfo(values.cookiesFile).isFile())
        values.cookiesFile.clear();
    const int pause = Text(settings, PauseKey).toInt();
    if (std::find(BatchChoices::Pauses.begin(), BatchChoices::Pauses.end(), pause) !=
        BatchChoices::Pauses.end())
        values.pauseSeconds = pause;
    values.otherSites = Flag(settings, OtherSitesKey);
    values.copiedAddresses = Flag(settings, CopiedAddressesKey);
    values.subtitles = Text(settings, SubtitlesKey);
    if (!SubtitleChoice::Keys().contains(values.subtitles))
        values.subtitles.clear();
    values.automaticSubtitles =
        SubtitleChoice::Single(values.subtitles) && Flag(settings, AutomaticSubtitlesKey);
    values.tags = Flag(settings, TagsKey);
    const int limit = Text(settings, LimitKey).toInt();
    if (std::find(BatchChoices::SpeedLimits.begin(), BatchChoices::SpeedLimits.end(), limit) !=
        BatchChoices::SpeedLimits.end())
        values.limitMegabytes = limit;
    const int atOnce = Text(settings, AtOnceKey).toInt();
    if (std::find(BatchChoices::AtOnce.begin(), BatchChoices::AtOnce.end(), atOnce) !=
        BatchChoices::AtOnce.end())
        values.atOnce = atOnce;
    values.skipDownloaded = Flag(settings, SkipDownloadedKey);
    values.userConfig = Flag(settings, UserConfigKey);
    values.sponsorBlock = ValueOf(SponsorBlocks, Text(settings, SponsorBlockKey));
    // A pattern that names a file elsewhere is not taken back, whoever wrote it there.
    const QString custom = Text(settings, CustomPatternKey);
    if (FileNamePattern::Refuses(custom).isEmpty())
        values.customPattern = custom;
    values.fileNames = ValueOf(FileNames, Text(settings, FileNamesKey));
    if (values.fileNames == FileNamePattern::Kind::Custom && values.customPattern.isEmpty())
        values.fileNames = FileNamePattern::Kind::TitleId;
    return values;
}

void RememberedChoices::Save(const Values& values) {
    QSettings settings = Settings();
    settings.setValue(FolderKey, values.folder);
    settings.setValue(KindKey, values.kind);
    settings.setValue(QualityKey, values.quality);
    settings.setValue(BrowserKey, values.cookiesFromBrowser);
    settings.setValue(CookiesFileKey, values.cookiesFile);
    settings.setValue(PauseKey, QString::number(values.pauseSeconds));
    settings.setValue(OtherSitesKey, FlagText(values.otherSites));
    settings.setValue(CopiedAddressesKey, FlagText(values.copiedAddresses));
    settings.setValue(SubtitlesKey, values.subtitles);
    settings.setValue(AutomaticSubtitlesKey, FlagText(values.automaticSubtitles));
    settings.setValue(TagsKey, FlagText(values.tags));
    settings.setValue(UserConfigKey, FlagText(values.userConfig));
    settings.setValue(LimitKey, QString::number(values.limitMegabytes));
    settings.setValue(AtOnceKey, QString::number(values.atOnce));
    settings.setValue(SkipDownloadedKey, FlagText(values.skipDownloaded));
    settings.setValue(SponsorBlockKey, NameOf(SponsorBlocks, values.sponsorBlock));
    settings.setValue(FileNamesKey, NameOf(FileNames, values.fileNames));
    settings.setValue(CustomPatternKey, values.customPattern);
}

bool RememberedChoices::KeepCurrent() {
    const QSettings settings = Settings();
    return settings.status() == QSettings::NoError &&
           Text(settings, KeepCurrentKey) == QLatin1String("true");
}

void RememberedChoices::SetKeepCurrent(bool keep) {
    Settings().setValue(KeepCurrentKey, FlagText(keep));
}
