// The Downloads window over the main window's batches: opened from the menu or with Ctrl+J, worked
// with the keyboard and a screen reader, its commands, and what a batch cut short last time left.

#include "batchjournal.h"
#include "downloadhistory.h"
#include "downloadsmodel.h"
#include "filemanager.h"
#include "formtest.h"
#include "logwriter.h"
#include "tapplication.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QUrl>

// A file that opening would run: a .desktop file, which a file manager launches, and no video,
// audio, subtitle or picture file.
const QString ProgramExtension = QStringLiteral("desktop");

// Takes the addresses the desktop is asked to open.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

class TestDownloadsWindow : public FormTest {
    Q_OBJECT

    Opened m_opened;

    QWidget* Window() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("DownloadsWindow") && window->isVisible())
                return window;
        }
        return nullptr;
    }
    QTableView* Table() const { return Window()->findChild<QTableView*>("table"); }
    QAction* Action(const char* name) const { return Window()->findChild<QAction*>(name); }
    // Selects the row of the address in the table as it shows it.
    void Select(const QString& address) {
        QAbstractItemModel* shown = Table()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, 0).data().toString() == address) {
                Table()->selectionModel()->setCurrentIndex(shown->index(row, 0),
                                                           QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
                return;
            }
        }
        QFAIL(qPrintable("no row of " + address));
    }
    // The addresses the table shows, top to bottom.
    QStringList Shown() const {
        QStringList addresses;
        QAbstractItemModel* shown = Table()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            addresses << shown->index(row, 0).data().toString();
        return addresses;
    }
    // Opens the window and waits for the history to be read.
    void OpenWindow() {
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        QTRY_VERIFY(!m_form->Downloads().HistoryReading());
    }
    // Quorvane ends, its history written, and starts again.
    void Restart() { ReopenForm(); }
    QMessageBox* Question() const {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("file", &m_opened, "Open"); }
    void init() {
        QDir(BatchJournal::Folder()).removeRecursively();
        QFile::remove(DownloadHistory::Path());
        QFile::remove(DownloadHistory::Path() + ".unreadable");
        m_opened.urls.clear();
        OpenForm();
    }
    void cleanup() { CloseForm(); }

    void keyboardAndScreenReader() {
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/ok\nhttps://youtu.be/bad?exit=2"));
        QTest::keyClick(m_form.get(), Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(Window());
        QCOMPARE(Table()->accessibleName(), QStringLiteral("Downloads"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 2);
        QCOMPARE(table->tableInterface()
                     ->cellAt(0, DownloadsModel::StateColumn)
                     ->text(QAccessible::Name),
                 QStringLiteral("downloaded"));
        QCOMPARE(table->tableInterface()->columnDescription(DownloadsModel::AddressColumn),
                 QStringLiteral("Address"));

        // Enter opens the file of a downloaded address; nothing for one that failed.
        Table()->setFocus();
        Select("https://youtu.be/ok");
        QTest::keyClick(Table(), Qt::Key_Return);
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(FakeFile("https://youtu.be/ok"))});
        Select("https://youtu.be/bad?exit=2");
        QTest::keyClick(Table(), Qt::Key_Return);
        QCOMPARE(m_opened.urls.size(), 1);
        QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://youtu.be/bad?exit=2"));
    }

    // Open never starts a program: a downloaded file that is no video, audio, subtitle or picture
    // is shown in its folder instead, and the window says why; the next video is opened again.
    void openShowsAProgramInItsFolder() {
        QStringList shown;
        FileManager::SetShowForTesting([&shown](const QString& path) { shown << path; });
        const auto restore = qScopeGuard([] {
            FileManager::SetShowForTesting({});
            qunsetenv("QV_FAKE_EXTENSION");
        });
        qputenv("QV_FAKE_EXTENSION", ProgramExtension.toUtf8());
        RunBatch(QStringLiteral("https://youtu.be/run"));
        qunsetenv("QV_FAKE_EXTENSION");
        RunBatch(QStringLiteral("https://youtu.be/video"));
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        auto* notice = Window()->findChild<QLabel*>("notice");
        QVERIFY(!notice->isVisible());

        const QString program = FakeFile("https://youtu.be/run", {}, ProgramExtension);
        QVERIFY(QFile::exists(program));
        Select("https://youtu.be/run");
        Action("openFile")->trigger();
        QCOMPARE(m_opened.urls, QList<QUrl>());
        QCOMPARE(shown, QStringList{program});
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QDir::toNativeSeparators(program) +
                                         " is not a video, audio, subtitle or picture file"),
                 qPrintable(notice->text()));

        Select("https://youtu.be/video");
        Action("openFile")->trigger();
        QCOMPARE(m_opened.urls,
                 QList<QUrl>{QUrl::fromLocalFile(FakeFile("https://youtu.be/video"))});
        QVERIFY(!notice->isVisible());
    }

    // The selected rows again: now, or during a batch at the end of the list for the next one.
    void downloadAgain() {
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b?exit=2"));
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        Select("https://youtu.be/b?exit=2");
        QFile::remove(RecordPath());
        SetScript(QStringLiteral("exit:0"));
        Action("downloadAgain")->trigger();
        QVERIFY(m_form->BatchRunning());
        WaitForBatch(*m_form);
        QCOMPARE(Calls().size(), 1);
        QCOMPARE(Calls()[0].last(), QStringLiteral("https://youtu.be/b?exit=2"));
        QCOMPARE(m_form->Downloads().rowCount(), 3);

        SetScript(QStringLiteral("sleep:400\nexit:0"));
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/c"));
        m_form->startdownClick();
        Select("https://youtu.be/a");
        Action("downloadAgain")->trigger();
        WaitForBatch(*m_form);
        QCOMPARE(Child<QPlainTextEdit>("amemo")->toPlainText(),
                 QStringLiteral("https://youtu.be/c\nhttps://youtu.be/a\n"));
    }

    void showsAnAddresssWholeOutput() {
        SetScript(QStringLiteral("out:first line\\n\nout:second line\\n\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        Select("https://youtu.be/a");
        Action("showOutput")->trigger();
        QPlainTextEdit* output = nullptr;
        QTRY_VERIFY((output = Window()->findChild<QPlainTextEdit*>("output")));
        QVERIFY(output->window()->windowTitle().contains("https://youtu.be/a"));
        QVERIFY2(output->toPlainText().contains("first line\nsecond line\n"),
                 qPrintable(output->toPlainText()));
    }

    // Sorted by a column that changes, the selected address stays selected.
    void keepsItsPlaceWhileRowsChange() {
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(
            QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b?exit=2\nhttps://youtu.be/c"));
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        Table()->sortByColumn(DownloadsModel::StateColumn, Qt::AscendingOrder);
        Select("https://youtu.be/c");
        SetScript(QStringLiteral("sleep:200\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/d\nhttps://youtu.be/e"));
        QCOMPARE(Table()->currentIndex().siblingAtColumn(0).data().toString(),
                 QStringLiteral("https://youtu.be/c"));
        QCOMPARE(Table()->model()->rowCount(), 5);
    }

    // A journal that a Quorvane gone without finishing its batch left: the console and the window
    // offer its addresses, and one command puts them back at the end of the list.
    void unfinishedAddressesOfACrashComeBack() {
        CloseForm();
        QDir().mkpath(BatchJournal::Folder());
        QFile journal(BatchJournal::Folder() + "/1-dead.json");
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("{\"quorvane-journal\":1,\"addresses\":[\"https://youtu.be/x\",\"https://"
                      "youtu.be/y\"]}");
        journal.close();
        QFile damaged(BatchJournal::Folder() + "/2-dead.json");
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"quorvane-jou");
        damaged.close();
        OpenForm();
        QAction* putBack = Child<QAction>("MenuItem11");
        QTRY_VERIFY(putBack->isEnabled());
        QVERIFY2(Console().contains("Quorvane ended last time before these addresses were "
                                    "downloaded: https://youtu.be/x, https://youtu.be/y. "),
                 qPrintable(Console()));
        QVERIFY2(Console().contains("A journal of an earlier batch could not be read"),
                 qPrintable(Console()));
        m_form->MenuItem10Click();
        QTRY_VERIFY(Window());
        auto* button = Window()->findChild<QPushButton*>("putBack");
        QVERIFY(button->isVisible());
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/a"));
        button->click();
        QCOMPARE(Child<QPlainTextEdit>("amemo")->toPlainText(),
                 QStringLiteral("https://youtu.be/a\nhttps://youtu.be/x\nhttps://youtu.be/y\n"));
        QVERIFY(!button->isVisible());
        QVERIFY(!putBack->isEnabled());
        QCOMPARE(QDir(BatchJournal::Folder()).entryList({"*-dead.json"}), QStringList());
    }

    // Searched as one types, in title, address and file name in any case, and filtered by how
    // the addresses ended.
    void searchAndFilter_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("addresses");
        const QString ok = "https://youtu.be/ok";
        const QString bad = "https://youtu.be/bad?exit=2";
        const QString other = "https://youtu.be/other";
        QTest::newRow("all") << "" << 0 << QStringList{ok, bad, other};
        QTest::newRow("address, other case") << "BAD" << 0 << QStringList{bad};
        QTest::newRow("title") << "fake video ok" << 0 << QStringList{ok};
        QTest::newRow("file name") << "video-other.mp4" << 0 << QStringList{other};
        QTest::newRow("words anywhere in the row") << "other youtu" << 0 << QStringList{other};
        QTest::newRow("nothing") << "nowhere" << 0 << QStringList();
        QTest::newRow("downloaded") << "" << 1 << QStringList{ok, other};
        QTest::newRow("failed") << "" << 2 << QStringList{bad};
        QTest::newRow("downloaded and searched") << "ok" << 1 << QStringList{ok};
        QTest::newRow("failed and searched") << "ok" << 2 << QStringList();
    }
    void searchAndFilter() {
        QFETCH(QString, search);
        QFETCH(int, shown);
        QFETCH(QStringList, addresses);
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/ok\nhttps://youtu.be/bad?exit=2\n"
                                "https://youtu.be/other"));
        OpenWindow();
        Window()->findChild<QComboBox*>("shown")->setCurrentIndex(shown);
        QTest::keyClicks(Window()->findChild<QLineEdit*>("search"), search);
        QTRY_COMPARE(Shown(), addresses);
    }

    // The rows of earlier runs come back after a restart, newest first after this run's, and
    // this run's rows are never there twice; a damaged line is told of.
    void historySurvivesARestart() {
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b?exit=2"));
        RunBatch(QStringLiteral("https://youtu.be/c"));
        OpenWindow();
        QCOMPARE(Shown(), QStringList({"https://youtu.be/c", "https://youtu.be/a",
                                       "https://youtu.be/b?exit=2"}));
        auto* note = Window()->findChild<QLabel*>("historyNote");
        QVERIFY(!note->isVisible());

        Restart();
        QFile file(DownloadHistory::Path());
        QVERIFY(file.open(QIODevice::Append));
        file.write("{\"time\":\"2026-12-");
        file.close();
        RunBatch(QStringLiteral("https://youtu.be/d"));
        OpenWindow();
        QCOMPARE(Shown(), QStringList({"https://youtu.be/d", "https://youtu.be/c",
                                       "https://youtu.be/b?exit=2", "https://youtu.be/a"}));
        note = Window()->findChild<QLabel*>("historyNote");
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("1 damaged lines in the history were skipped."));
        // What the window does with a row works on the rows of earlier runs too.
        Select("https://youtu.be/a");
        Action("openFile")->trigger();
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(FakeFile("https://youtu.be/a"))});
        QFile::remove(RecordPath());
        SetScript(QStringLiteral("exit:0"));
        Action("downloadAgain")->trigger();
        WaitForBatch(*m_form);
        QCOMPARE(Calls().size(), 1);
        QCOMPARE(Calls()[0].last(), QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Shown().value(0), QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Shown().size(), 5);
    }

    // The rows a batch cut short left are not there a second time as its stop.
    void unfinishedAddressesAreNotDoubled() {
        SetScript(QStringLiteral("exit:0"));
        RunBatch(QStringLiteral("https://youtu.be/x"));
        CloseForm();
        DownloadEntry stopped;
        stopped.address = QStringLiteral("https://youtu.be/y");
        stopped.state = DownloadState::Stopped;
        {
            DownloadHistory history;
            history.Append(stopped, QDateTime::currentDateTimeUtc());
        }
        QDir().mkpath(BatchJournal::Folder());
        QFile journal(BatchJournal::Folder() + "/1-dead.json");
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("{\"quorvane-journal\":1,\"addresses\":[\"https://youtu.be/y\"]}");
        journal.close();
        OpenForm();
        OpenWindow();
        QCOMPARE(Shown(), QStringList({"https://youtu.be/y", "https://youtu.be/x"}));
    }

    // Clear history asks first, without holding anything up; No keeps it, Yes empties it, and
    // it stays empty after a restart.
    void clearHistoryAsksAndClears() {
        SetScript(QStringLiteral("exit:0"));
        RunBatch(QStringLiteral("https://youtu.be/old"));
        Restart();
        RunBatch(QStringLiteral("https://youtu.be/new"));
        OpenWindow();
        QCOMPARE(Shown(), QStringList({"https://youtu.be/new", "https://youtu.be/old"}));
        auto* clear = Window()->findChild<QPushButton*>("clearHistory");
        clear->click();
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = Question()));
        QVERIFY(box->text().contains("empty the history"));
        box->button(QMessageBox::No)->click();
        QTRY_VERIFY(!Question());
        QCOMPARE(Shown().size(), 2);
        clear->click();
        QTRY_VERIFY((box = Question()));
        box->button(QMessageBox::Yes)->click();
        QTRY_VERIFY(!Question());
        QCOMPARE(Shown(), QStringList{"https://youtu.be/new"});
        QVERIFY(Window()->findChild<QLabel*>("historyNote")->text().contains("cleared"));
        QVERIFY(LogWriter::Shared().FinishTasks(5000));
        QCOMPARE(QFileInfo(DownloadHistory::Path()).size(), 0);
        Restart();
        OpenWindow();
        QCOMPARE(Shown(), QStringList());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TestDownloadsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_downloadswindow.moc"
