#include "batchview.h"

#include "addressintake.h"
#include "batchsession.h"
#include "batchtexts.h"
#include "browserprofiles.h"
#include "busycursor.h"
#include "consolewriter.h"
#include "cookiepolicy.h"
#include "downloadoptions.h"
#include "fitfont.h"
#include "progressview.h"
#include "testhooks.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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
    , m_parts(parts) {
    m_continueText = m_parts.continueNow.text();
    m_stopText = m_parts.stop.text();
    m_waitTick.setInterval(1000);
    connect(&m_waitTick, &QTimer::timeout, this, &BatchView::ShowWait);
    // The strip's buttons are the batch's only while it waits.
    connect(&m_parts.continueNow, &QPushButton::clicked, this, [this] {
        if (m_waiting)
            m_waiting->ContinueNow();
    });
    connect(&m_parts.stop, &QPushButton::clicked, this, [this] {
        if (m_waiting)
            m_parts.session.Stop();
    });
}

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
    connect(heard, &DownloadBatch::DownloadEnded, this, [this, heard](bool success) {
        // With several at once, the bar is the whole batch's while any runs.
        if (heard->Active() > 0)
            return;
        m_parts.busy.Stop();
        m_parts.progress.Finish(success);
    });
    connect(heard, &DownloadBatch::Tallied, this, [this, heard](int running, int done) {
        m_parts.window.setWindowTitle(
            Texts::tr("%1 \u2014 %n running, %2 of %3 done", nullptr, running)
                .arg(WindowName())
                .arg(done)
                .arg(heard->Total()));
    });
    connect(heard, &DownloadBatch::Pausing, this, &BatchView::Pausing);
    connect(heard, &DownloadBatch::Waiting, this,
            [this, heard](int seconds, const QString& why) { Waiting(*heard, seconds, why); });
    connect(heard, &DownloadBatch::SignInWanted, this, [this, heard] { AskSignIn(*heard); });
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

void BatchView::Waiting(DownloadBatch& batch, int seconds, const QString& why) {
    m_waiting = &batch;
    m_waitWhy = why;
    m_waitEnd.setRemainingTime(std::chrono::seconds(seconds));
    m_parts.console.AppendLine(why + QLatin1Char(' ') +
                               Texts::tr("Waiting %1, then trying again (Continue now or Stop "
                                         "below this console).")
                                   .arg(BatchTexts::Duration(seconds)));
    m_parts.continueNow.setText(Texts::tr("&Continue now"));
    // Esc stops as well; the window's letters are taken.
    m_parts.stop.setText(Texts::tr("Stop"));
    m_parts.strip.setVisible(true);
    m_parts.busy.Stop();
    ShowWait();
    m_waitTick.start();
}

void BatchView::ShowWait() {
    const qint64 left = (m_waitEnd.remainingTime() + 999) / 1000;
    const QString time =
        QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
    m_parts.window.setWindowTitle(Texts::tr("%1 \u2014 waiting %2").arg(WindowName(), time));
    const QString text = m_waitWhy + QLatin1Char(' ') + Texts::tr("Trying again in %1.").arg(time);
    m_parts.stripText.setText(text);
    m_parts.stripText.setToolTip(text);
    m_parts.strip.setAccessibleDescription(text);
    // Two lines in the strip, in a smaller face where the language needs it.
    m_parts.stripText.setFont(
        FitFont(m_parts.window.font(), text, 2 * m_parts.stripText.width() - 40));
    if (left <= 0)
        m_waitTick.stop();
}

void BatchView::EndWait() {
    if (!m_waiting)
        return;
    m_waiting = nullptr;
    m_waitTick.stop();
    m_parts.strip.setVisible(false);
    // The strip is the offer's again.
    m_parts.continueNow.setText(m_continueText);
    m_parts.stop.setText(m_stopText);
}

void BatchView::AskSignIn(DownloadBatch& batch) {
    // The first browser the Cookies menu offers; on Windows only Firefox's cookies can be read.
    const QList<BrowserProfiles::Browser> browsers = BrowserProfiles::Installed();
    if (browsers.isEmpty()) {
        batch.SignIn({});
        return;
    }
    const BrowserProfiles::Browser browser = browsers.constFirst();
    auto* box = new QMessageBox(
        QMessageBox::Question, Title,
        Texts::tr("The site asks you to sign in before it gives this video. Use your cookies from "
                  "%1?")
            .arg(browser.label),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &m_parts.window);
    box->button(QMessageBox::Cancel)->setText(Texts::tr("&Stop"));
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, &batch, [this, box, browser, batch = &batch] {
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        if (answer == QMessageBox::Yes) {
            // As if chosen in the menu: kept only with Remember, like any choice.
            m_parts.options.UseBrowser(browser.name);
            batch->SignIn(browser.label);
        } else if (answer == QMessageBox::No) {
            batch->SignIn({});
        } else if (batch->Running()) {
            m_parts.session.Stop();
        }
    });
    connect(&batch, &DownloadBatch::Finished, box, &QWidget::close);
    box->show();
}

void BatchView::DownloadStarting(DownloadBatch& batch, int number) {
    EndWait();
    const bool beside = batch.Active() > 1; // others run on: the bar stays the batch's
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
    if (!beside)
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
    EndWait();
    if (batch.Stopped())
        m_parts.console.AppendLine(Texts::tr("Stopped."));
    // The console holds the last address only; the summary keeps the earlier failures in view.
    QStringList summary = batch.Summary();
    const QString done = summary.constFirst();
    if (batch.Total() > 0)
        m_parts.console.AppendLines(std::move(summary));
    return done;
}
