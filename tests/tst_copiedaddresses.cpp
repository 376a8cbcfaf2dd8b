// Options > Add copied addresses with a real X server (Xvfb, on a display of the test's own) and a
// real program that owns the clipboard as a browser would (xclip), through Qt's xcb platform.

#include "formtest.h"
#include "tapplication.h"
#include "xserver.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>

namespace {

bool g_haveX = false;

} // namespace

class TestCopiedAddresses : public FormTest {
    Q_OBJECT

    QPlainTextEdit* List() const { return Child<QPlainTextEdit>("amemo"); }

    // Another program takes the clipboard with the text; xclip stays in the background and serves
    // it until the next one takes it.
    static bool Copy(const QString& text) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
        if (!xclip.waitForStarted())
            return false;
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        return xclip.waitForFinished() && xclip.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        if (!g_haveX)
            QSKIP("needs Xvfb");
        if (QStandardPaths::findExecutable("xclip").isEmpty())
            QSKIP("needs xclip");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    void init() { OpenForm(); }
    void cleanup() { CloseForm(); }

    // On: the lines that pass and the list lacks go to its end, one a line; off, nothing.
    void copiedAddressesGoToTheEndOfTheList() {
        auto* option = Child<QAction>("MenuItem15");
        QVERIFY(!option->isChecked());
        List()->setPlainText(QStringLiteral("https://youtu.be/a"));
        QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        QVERIFY(Copy(QStringLiteral("https://youtu.be/off")));
        QTRY_COMPARE(changes.count(), 1); // seen while off
        option->trigger();
        QVERIFY(Copy(QStringLiteral("Watch this:\nhttps://youtu.be/a\n https://youtu.be/b \n"
                                    "https://vimeo.com/1\n")));
        // Off, the first copy added nothing; the second, on, what the pattern takes.
        QTRY_COMPARE(List()->toPlainText(),
                     QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b\n"));
        // Another site's address is not named: what is copied elsewhere stays private. The rule
        // is said once.
        const QString rule = QStringLiteral("Copied addresses of other sites are taken only with "
                                            "Options > Other sites too.\n");
        QTRY_VERIFY(Console().contains(rule));
        QVERIFY(Copy(QStringLiteral("https://vimeo.com/2")));
        QTRY_COMPARE(changes.count(), 3);
        QCoreApplication::processEvents();
        QVERIFY2(!Console().contains("vimeo") && Console().count(rule) == 1, qPrintable(Console()));

        Child<QAction>("MenuItem14")->trigger();
        QVERIFY(Copy(QStringLiteral("https://vimeo.com/1")));
        QTRY_COMPARE(
            List()->toPlainText(),
            QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b\nhttps://vimeo.com/1\n"));
    }

    // During a batch they wait in the list for the next one.
    void duringABatchTheyWaitForTheNext() {
        Child<QAction>("MenuItem15")->trigger();
        SetScript(QStringLiteral("sleep:300\nexit:0"));
        List()->setPlainText(QStringLiteral("https://youtu.be/a\n"));
        m_form->startdownClick();
        QVERIFY(m_form->BatchRunning());
        QVERIFY(Copy(QStringLiteral("https://youtu.be/later")));
        QTRY_COMPARE(List()->toPlainText(),
                     QStringLiteral("https://youtu.be/a\nhttps://youtu.be/later\n"));
        WaitForBatch(*m_form);
        QCOMPARE(Calls().size(), 1);
    }

    // What Quorvane copies itself is not added: an address from the Downloads window, the
    // diagnostic report. A copy by another program after them shows that their changes were seen.
    void whatQuorvaneCopiesIsIgnored() {
        RunBatch(QStringLiteral("https://youtu.be/mine"));
        Child<QAction>("MenuItem14")->trigger();
        Child<QAction>("MenuItem15")->trigger();
        List()->clear();

        Child<QAction>("MenuItem10")->trigger();
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("DownloadsWindow") && top->isVisible())
                window = top;
        }
        QVERIFY(window);
        auto* table = window->findChild<QTableView*>("table");
        table->selectionModel()->setCurrentIndex(table->model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        window->findChild<QAction*>("copyAddress")->trigger();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://youtu.be/mine"));
        QVERIFY(Copy(QStringLiteral("https://youtu.be/marker1")));
        QTRY_COMPARE(List()->toPlainText(), QStringLiteral("https://youtu.be/marker1\n"));

        List()->clear();
        Child<QAction>("MenuItem20")->trigger();
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains("Other sites too"));
        QVERIFY(Copy(QStringLiteral("https://youtu.be/marker2")));
        QTRY_COMPARE(List()->toPlainText(), QStringLiteral("https://youtu.be/marker2\n"));
    }
};

int main(int argc, char** argv) {
    // The display is set before the application connects to one.
    return RunOnOwnX<TApplication, TestCopiedAddresses>(argc, argv, g_haveX);
}

#include "tst_copiedaddresses.moc"
