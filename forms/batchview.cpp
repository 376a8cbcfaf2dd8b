#include "batchview.h"

#include "addressintake.h"
#include "batchsession.h"
#include "busycursor.h"
#include "consolewriter.h"
#include "cookiepolicy.h"
#include "downloadoptions.h"
#include "progressview.h"
#include "testhooks.h"

#include <QMessageBox>

namespace {

// The texts moved here from the main window, whose context they keep.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TForm1)
    friend class ::BatchView;
};

} // namespace

const QString BatchView::Title = QStringLiteral("Quorvane");

BatchView::BatchView(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts) {}

QString BatchView::WindowName() {
    return TestHooks::Enabled() ? Texts::tr("%1 (test build)").arg(Title) : Title;
}

void BatchView::Hear(DownloadBatch& batch) {
    DownloadBatch* heard = &batch;
    ConsoleWriter& console = m_parts.console;
    connect(heard, &DownloadBatch::Output, this,
            [&console](const QString& text) { console.Append(text); });
    for (const auto line : {&DownloadBatch::RunFailed, &DownloadBatch::Note})
        connect(heard, line, this, [&console](const QString& text) { console.AppendLine(text); });
    connect(heard, &DownloadBatch::InvalidLine, this,
            [this, heard](const QString& line) { ShowInvalidLine(*heard, line); });
    connect(heard, &DownloadBatch::DownloadStarting, this,
            [this, heard](int number, const QString&) { DownloadStarting(*heard, number); });
    connect(heard, &DownloadBatch::Progress, this,
            [this](int percent) { m_parts.progress.Show(percent); });
    connect(heard, &DownloadBatch::DownloadEnded, this, [this](bool success) {
        m_parts.busy.Stop();
        m_parts.progress.Finish(success);
    });
    connect(heard, &DownloadBatch::Pausing, this, &BatchView::Pausing);
    connect(heard, &DownloadBatch::ListingStarting, this, &BatchView::ListingStarting);
    m_playlistVideos = 0;
    connect(heard, &DownloadBatch::Listed, this, [this](const QString& title, int videos) {
        m_playlistLine = Texts::tr("Playlist \"%1\": %Ln videos", nullptr, videos).arg(title);
        m_playlistVideos = videos;
        m_parts.console.AppendLine(m_playlistLine);
    });
    connect(heard, &DownloadBatch::LargePlaylistListed, this,
            [this, heard](const QString& title, int videos) {
                AskLargePlaylist(*heard, title, videos);
            });
    connect(heard, &DownloadBatch::AskingDownloader, this, [this] {
        m_parts.window.setWindowTitle(
            Texts::tr("%1 \u2014 asking the downloader").arg(WindowName()));
        m_parts.console.AppendLine(
            Texts::tr("Asking the downloader which version it is before it gets cookies: "
                      "only yt-dlp %1 or later keeps them to their own site.")
                .arg(CookiePolicy::SafeSince.toString(u"yyyy.MM.dd")));
    });
}

void BatchView::ShowInvalidLine(DownloadBatch& batch, const QString& line) {
    m_parts.intake.NoteOtherSites({line});
    // Opened rather than run in a loop of its own: the batch goes on when it is closed, and
    // nothing waits under it.
    auto* box = new QMessageBox(QMessageBox::Information, Title, Texts::tr("incorrect url ") + line,
                                QMessageBox::Ok, &m_parts.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, &batch, &DownloadBatch::Continue);
    box->show();
}

void BatchView::ListingStarting() {
    m_parts.window.setWindowTitle(Texts::tr("%1 \u2014 listing a playlist").arg(WindowName()));
    m_parts.console.Clear();
    m_parts.progress.Start();
    m_parts.busy.Start();
}

void BatchView::AskLargePlaylist(DownloadBatch& batch, const QString& title, int videos) {
    // Like the question of a line that is no address: opened, not run, and answered through the
    // batch. Cancel stops the batch, as Stop would.
    auto* box =
        new QMessageBox(QMessageBox::Question, Title,
                        Texts::tr("Download all %Ln videos of \"%1\"?", nullptr, videos).arg(title),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &m_parts.window);
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, &batch, [this, box, batch = &batch] {
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        if (answer == QMessageBox::Yes || answer == QMessageBox::No)
            batch->DownloadAll(answer == QMessageBox::Yes);
        else if (batch->Running())
            m_parts.session.Stop();
    });
    // A batch stopped otherwise (Quorvane quits) takes its question with it.
    connect(&batch, &DownloadBatch::Finished, box, &QWidget::close);
    box->show();
}

void BatchView::DownloadStarting(DownloadBatch& batch, int number) {
    m_parts.window.setWindowTitle(
        Texts::tr("%1 \u2014 %2 of %3").arg(WindowName()).arg(number).arg(batch.Total()));
    ConsoleWriter& console = m_parts.console;
    console.Clear();
    // The videos of a playlist follow its listing one after another: each says where it is from.
    if (m_playlistVideos > 0) {
        --m_playlistVideos;
        console.AppendLine(m_playlistLine);
    }
    // Which cookies the download gets, if any: no one is left guessing which source counts.
    const QString cookies = m_parts.options.CookiesLine(batch.Cookies());
    if (!cookies.isEmpty())
        console.AppendLine(cookies);
    m_parts.progress.Start();
    m_parts.busy.Start();
}

void BatchView::Pausing(int seconds) {
    m_parts.window.setWindowTitle(
        Texts::tr("%1 \u2014 waiting %n s", nullptr, seconds).arg(WindowName()));
    m_parts.console.AppendLine(Texts::tr("Waiting %n seconds before the next download (Options > "
                                         "Pause between downloads).",
                                         nullptr, seconds));
}

QString BatchView::Ended(DownloadBatch& batch) {
    if (batch.Stopped())
        m_parts.console.AppendLine(Texts::tr("Stopped."));
    // The console holds the last address only; the summary keeps the earlier failures in view.
    QStringList summary = batch.Summary();
    const QString done = summary.constFirst();
    if (batch.Total() > 0)
        m_parts.console.AppendLines(std::move(summary));
    return done;
}
