#include "keptchoices.h"

#include "downloadoptions.h"
#include "qualitycatalogue.h"
#include "rememberedchoices.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

KeptChoices::KeptChoices(QAction& remember, QComboBox& kind, QComboBox& quality, QLineEdit& folder,
                         DownloadOptions& options, QObject* parent)
    : QObject(parent)
    , m_remember(remember)
    , m_kind(kind)
    , m_quality(quality)
    , m_folder(folder)
    , m_options(options) {
    connect(&m_options, &DownloadOptions::Changed, this, &KeptChoices::Remember);
    connect(&m_kind, &QComboBox::currentIndexChanged, this, &KeptChoices::Remember);
    connect(&m_quality, &QComboBox::currentIndexChanged, this, &KeptChoices::Remember);
    connect(&m_folder, &QLineEdit::textChanged, this, &KeptChoices::Remember);
}

void KeptChoices::Restore() {
    const std::optional<RememberedChoices::Values> kept = RememberedChoices::Load();
    m_remember.setChecked(kept.has_value());
    if (kept) {
        // What is gone or not offered any more keeps the first start's value.
        if (!kept->folder.isEmpty())
            m_folder.setText(QDir::toNativeSeparators(kept->folder));
        if (!kept->kind.isEmpty())
            m_kind.setCurrentIndex(m_kind.findData(kept->kind));
        const qsizetype quality = QualityCatalogue::Find(kept->kind, kept->quality);
        if (quality >= 0)
            m_quality.setCurrentIndex(m_quality.findData(static_cast<int>(quality)));
        m_options.Restore(*kept);
    }
    m_restored = true;
}

void KeptChoices::SetEnabled(bool enabled) {
    RememberedChoices::SetEnabled(enabled);
    Remember();
}

void KeptChoices::Remember() {
    if (!m_restored || !m_remember.isChecked())
        return;
    const QVariant quality = m_quality.currentData();
    RememberedChoices::Values values;
    values.folder = m_folder.text();
    values.kind = m_kind.currentData().toString();
    if (quality.isValid())
        values.quality = QualityCatalogue::All().value(quality.toInt()).Key();
    values.cookiesFromBrowser = m_options.CookiesFromBrowser();
    values.cookiesFile = m_options.CookiesFile();
    values.pauseSeconds = m_options.PauseSeconds();
    values.limitMegabytes = m_options.LimitMegabytes();
    values.atOnce = m_options.AtOnce();
    values.skipDownloaded = m_options.SkipDownloaded();
    values.subtitles = m_options.Subtitles();
    values.automaticSubtitles = m_options.AutomaticSubtitles();
    values.tags = m_options.Tags();
    values.otherSites = m_options.OtherSites();
    values.copiedAddresses = m_options.CopiedAddresses();
    values.userConfig = m_options.UserConfig();
    values.sponsorBlock = m_options.SponsorBlock();
    values.fileNames = m_options.FileNames();
    values.customPattern = m_options.CustomPattern();
    RememberedChoices::Save(values);
}
