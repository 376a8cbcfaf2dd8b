/*
 * Drives a main window and its About window the way a user would: it triggers real menu actions,
 * then reads widgets found by object name. Each test gets a fresh pair of windows from init(), and
 * cleanup() drops the main window afterwards. Tests that need the About window go through
 * OpenAbout(), which runs their code inside the window's own modal loop. Addresses opened through
 * QDesktopServices end up in a catcher that lasts for the whole run and is emptied before each
 * test.
 */
#include "filetree.h"
#include "quorvane_build.h"
#include "tapplication.h"
#include "testhooks.h"
#include "tform1.h"
#include "tform2.h"
#include "toolsfolder.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>

#include <functional>

// Stands in for the browser: collects the addresses the program asks to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to stay a slot taking a const QUrl&: QDesktopServices finds it by the name "Open" at run
    // time, so the compiler will not notice a rename.
    void Open(const QUrl& url) { urls << url; }
};

class TestTForm2 : public QObject {
    Q_OBJECT

    UrlCatcher m_browser;
    std::unique_ptr<TForm1> m_form1;
    // Not owned here. init() points it at a new window for each test, so don't use it after
    // cleanup().
    TForm2* m_form2 = nullptr;

    // Searches the whole tree below parent, not just direct children. The assertion makes a
    // renamed widget stop a debug build here rather than at a later null access.
    template <typename T> T* Child(QObject* parent, const char* name) const {
        T* child = parent->findChild<T*>(QLatin1String(name));
        Q_ASSERT(child);
        return child;
    }
    void Trigger(const char* action) { Child<QAction>(m_form1.get(), action)->trigger(); }

    // Opens the About window from the menu; `whileOpen` runs while it is shown, then it closes.
    void OpenAbout(const std::function<void()>& whileOpen) {
        bool ran = false;
        // Must be queued before Trigger(), which blocks while the modal window is open; the zero
        // timer then fires from that window's event loop. Capturing locals by reference works
        // because the lambda runs before Trigger() returns.
        QTimer::singleShot(0, m_form2, [&] {
            whileOpen();
            ran = true;
            // Ends the modal loop; without it Trigger() would not come back.
            m_form2->close();
        });
        Trigger("MenuItem3");
        QVERIFY(ran);
        QVERIFY(!m_form2->isVisible());
    }

private slots:
    void initTestCase() {
        // Handlers are registered per scheme, and both are needed: the menu commands open http
        // addresses, the link in the About window an https one.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "Open");
    }
    // QDesktopServices keeps a pointer to m_browser, which dies with the test object, so the
    // handlers are taken out first.
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    void init() {
        m_browser.urls.clear();
        m_form1 = std::make_unique<TForm1>();
        m_form2 = new TForm2(m_form1.get());
        m_form1->SetAboutWindow(m_form2);
        m_form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
    }
    void cleanup() { m_form1.reset(); }

    void versionIsShownFromTheFirstActivation() {
        auto* version = Child<QLabel>(m_form2, "version");
        // Until the window is first opened the label holds only its prefix; the number is filled
        // in on opening.
        QCOMPARE(version->text(), QStringLiteral("version: "));
        // The four numbers of the build's one version, from the executable's own resource on
        // Windows.
        QCOMPARE(TForm2::FileVersionText(), QStringLiteral(QUORVANE_VERSION_TEXT));
        QString shown;
        // Copied out and compared afterwards, because a failing QCOMPARE inside the lambda would
        // return from the lambda only and let the test run on.
        OpenAbout([&] { shown = version->text(); });
        // A build with the test hooks, as this one is, says so; the window's name too.
        QCOMPARE(shown, TestHooks::Enabled()
                            ? QStringLiteral("version " QUORVANE_VERSION_TEXT " (test build)")
                            : QStringLiteral("version " QUORVANE_VERSION_TEXT));
        QCOMPARE(m_form1->windowTitle(), TestHooks::Enabled()
                                             ? QStringLiteral("Quorvane (test build)")
                                             : QStringLiteral("Quorvane"));
    }

    void aboutWindowIsModalAndTheMainWindowWaits() {
        QWidget* modalWidget = nullptr;
        bool modal = false;
        OpenAbout([&] {
            // Read while the window is open, since there is no active modal widget once it has
            // closed.
            modalWidget = QApplication::activeModalWidget();
            modal = m_form2->isModal();
        });
        QCOMPARE(modalWidget, m_form2);
        QVERIFY(modal);
    }

    void aboutWindowNamesTheDownloader() {
        QSignalSpy checked(m_form1.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000));
        // The expected version is the current day, zero-padded: 7 March ends in ".03.07".
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
        QString shown;
        OpenAbout([&] { shown = Child<QLabel>(m_form2, "downloader")->text(); });
        QCOMPARE(shown, "Downloader: yt-dlp " + today);
    }

    // Each of Quorvane's own tools in use, with how it was checked when it was installed, and
    // nothing of tools it keeps none of.
    void aboutWindowSaysHowOwnToolsWereChecked() {
        const ToolsFolder tools;
        // Runs on every way out, including the early return of a failed check, so that the tools
        // installed below do not show up in later tests.
        const auto removeTools = qScopeGuard([&] { FileTree::Remove(tools.Root()); });
        const auto labels = [this] {
            QStringList texts;
            for (const char* name : {"checked1", "checked2", "checked3"})
                texts << Child<QLabel>(m_form2, name)->toolTip();
            return texts;
        };
        QStringList shown;
        OpenAbout([&] { shown = labels(); });
        QCOMPARE(shown, QStringList({"", "", ""}));

        for (const auto& [tool, checked] :
             {std::pair{Tool::YtDlp, ToolsFolder::Checked::Signature},
              std::pair{Tool::Deno, ToolsFolder::Checked::Checksum}}) {
            QString error;
            const QString staged = tools.NewStaging(&error);
            // QFile::copy does not overwrite, so this also relies on the staging folder being
            // empty.
            QVERIFY(QFile::copy(QStringLiteral(FAKEPROC_PATH),
                                staged + "/" + ToolsFolder::ProgramName(tool)));
            QVERIFY2(tools.Install(tool, "1.0", staged, &error, {}, checked), qPrintable(error));
        }
        // The same window is opened a second time, so the labels must be refreshed at each
        // opening, not only the first.
        OpenAbout([&] { shown = labels(); });
        QCOMPARE(shown, QStringList({"yt-dlp checked at install: signature by yt-dlp's release key",
                                     "Deno checked at install: checksum of the same release", ""}));
        QCOMPARE(Child<QLabel>(m_form2, "checked2")->text(), shown[1]);
    }

    void aboutWindowLayout() {
        QCOMPARE(m_form2->windowTitle(), QStringLiteral("About"));
        QCOMPARE(m_form2->size(), QSize(295, 213));
        QCOMPARE(m_form2->minimumSize(), m_form2->maximumSize());
        const Qt::WindowFlags flags = m_form2->windowFlags();
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowContextHelpButtonHint)));
        QCOMPARE(Child<QLabel>(m_form2, "Label1")->text(), QStringLiteral("Quorvane"));
        // Equal cache keys mean the very same icon data, not just one that looks alike.
        QCOMPARE(m_form2->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QVERIFY(!m_form1->windowIcon().isNull());
        QVERIFY(m_form1->windowIcon().availableSizes().contains(QSize(64, 64)));
    }

    // The window icon at the sizes desktops ask for: its own file's where there is one, a larger
    // one scaled down where not, never one scaled up.
    void windowIconSizes_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        for (const int size : {16, 24, 32, 48, 64})
            QTest::addRow("%d", size) << size << size;
        QTest::newRow("between two files") << 20 << 20;
        // 64 is the largest size on offer, so a request for 256 gets 64 back.
        QTest::newRow("larger than any file") << 256 << 64;
    }
    void windowIconSizes() {
        QFETCH(int, asked);
        QFETCH(int, given);
        const QIcon icon = QApplication::windowIcon();
        const QPixmap pixmap = icon.pixmap(QSize(asked, asked));
        // Measured in device-independent pixels: at a pixel ratio of 2, a 40 by 40 pixmap counts
        // as 20 by 20.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(given, given));
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
        // Drawn, not blank: the icon's middle is not transparent.
        QVERIFY(pixmap.toImage().pixelColor(given / 2, given / 2).alpha() > 0);
    }

    void captionsAreNotCutOff() {
        // Opened once so that the labels hold their final texts before they are measured.
        OpenAbout([] {});
        for (const QLabel* label : m_form2->findChildren<QLabel*>()) {
            // Markup is stripped first, or the tags would count towards the width.
            const QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(),
                     qPrintable(label->objectName()));
            // right() is left + width - 1, so in a window 295 wide the last column allowed is 294.
            QVERIFY2(label->geometry().right() < m_form2->width(), qPrintable(label->objectName()));
        }
    }

    void menuCommandsOpenTheSite_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("address");
        QTest::newRow("Check for new version") << "MenuItem4"
                                               << "http://quorvane.example.org";
        QTest::newRow("Report error/problem") << "MenuItem5"
                                              << "http://quorvane.example.org/report/quorvane";
    }
    void menuCommandsOpenTheSite() {
        QFETCH(QString, action);
        QFETCH(QString, address);
        Trigger(action.toLatin1().constData());
        // Compares the whole list, so an address opened twice fails as well.
        QCOMPARE(m_browser.urls, QList<QUrl>{QUrl(address)});
        QVERIFY(!m_form2->isVisible());
    }

    void linkOpensTheSecureHomePage() {
        auto* link = Child<QLabel>(m_form2, "ECLink1");
        // With this set the label opens its link through QDesktopServices, which is how the click
        // reaches the catcher.
        QVERIFY(link->openExternalLinks());
        OpenAbout([&] {
            // Click the middle of the address, after "Our website : ".
            const QString caption = QStringLiteral("Our website : ");
            const QString plain = QTextDocumentFragment::fromHtml(link->text()).toPlainText();
            QCOMPARE(plain, caption + QStringLiteral("https://quorvane.example.org"));
            const QFontMetrics metrics = link->fontMetrics();
            // If the caption is 80 wide and the whole text 240, the address spans 80 to 240 and
            // its middle is (80 + 240) / 2 = 160.
            const int x =
                (metrics.horizontalAdvance(caption) + metrics.horizontalAdvance(plain)) / 2;
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(x, link->height() / 2));
        });
        QCOMPARE(m_browser.urls, QList<QUrl>{QUrl(QStringLiteral("https://quorvane.example.org"))});
    }

    void choicesSurviveARoundTripThroughTheAboutWindow() {
        QTemporaryDir folder;
        auto* folderName = Child<QLineEdit>(m_form1.get(), "folder_name");
        auto* kind = Child<QComboBox>(m_form1.get(), "save_as");
        auto* quality = Child<QComboBox>(m_form1.get(), "quality");
        // Choices are set by index but compared by text at the end, so a list refilled in another
        // order would be noticed too.
        kind->setCurrentIndex(1);
        quality->setCurrentIndex(4);
        folderName->setText(folder.path());

        OpenAbout([] {});
        // The platform activates the main window again once the About window is gone.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers at once, so the window has handled the activation before the
        // comparisons, and the event can live on the stack.
        QApplication::sendEvent(m_form1.get(), &activate);

        QCOMPARE(folderName->text(), folder.path());
        QCOMPARE(kind->currentText(), QStringLiteral("Audio"));
        QCOMPARE(quality->currentText(), QStringLiteral("OPUS-5-(best quality)"));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // Declared after the application so that it is destroyed before it; widgets must not outlive
    // the application object.
    TestTForm2 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tform2.moc"
