#include "browserfolders.h"
#include "downloadoptions.h"
#include "downloadsmodel.h"
#include "filetree.h"
#include "formtest.h"
#include "linechoices.h"
#include "processprobe.h"
#include "quorvane_build.h"
#include "tapplication.h"
#include "testhooks.h"
#include "testsettings.h"
#include "tform2.h"
#include "toolsfolder.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTableWidget>
#include <QTextBlock>
#include <QUrl>

#include <stdexcept>

namespace {

// QString::arg() replaces every occurrence of the lowest-numbered marker, so one arg() fills both
// places: arg("720") gives "bestvideo[height<=720][ext=mp4]+bestaudio[ext=m4a]/best[height<=720]".
const QString VideoSelector =
    QStringLiteral("bestvideo[height<=%1][ext=mp4]+bestaudio[ext=m4a]/best[height<=%1]");

} // namespace

class TestTForm1 : public FormTest {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() by name around every test function and every data row, so
    // widgets, choices and the console do not carry over from one row to the next. A test that
    // needs another start-up closes this form itself and puts a new one in m_form, which cleanup()
    // then closes.
    void init() { OpenForm(); }
    void cleanup() { CloseForm(); }

    // By the time the test body runs the form has had its first activation, which gave it the
    // folder and the default quality. A second activation is sent by hand to show that this set-up
    // is not repeated over the person's choices.
    void firstActivationSetsUpAndLaterOnesKeepChoices() {
        auto* folder = Child<QLineEdit>("folder_name");
        auto* quality = Child<QComboBox>("quality");
        auto* kind = Child<QComboBox>("save_as");
        QCOMPARE(folder->text(), TForm1::SpecialFolderPath());
        QVERIFY(QFileInfo(folder->text()).isDir());
        QCOMPARE(quality->currentText(), QStringLiteral("MP4-2160-p"));
        QVERIFY(folder->isReadOnly());

        // The kind has to be set before the quality: changing it refills the quality list and goes
        // back to entry 0. Index 3 then means the fourth audio entry, "AAC-7-(medium quality)";
        // set the other way round it would pick a video entry and be lost.
        kind->setCurrentIndex(1);
        quality->setCurrentIndex(3);
        folder->setText(m_dir->path());
        // The event can live on the stack because sendEvent() delivers it before returning;
        // postEvent() would take ownership and need one from the heap.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(m_form.get(), &activate);
        QCOMPARE(folder->text(), m_dir->path());
        QCOMPARE(kind->currentText(), QStringLiteral("Audio"));
        QCOMPARE(quality->currentText(), QStringLiteral("AAC-7-(medium quality)"));
    }

    // Goes to Audio first because the form starts on Video: setting index 0 at once would be no
    // change, and the refill for Video would not be exercised.
    void kindFillsQualityList() {
        auto* kind = Child<QComboBox>("save_as");
        auto* quality = Child<QComboBox>("quality");
        // Reads the widget anew at each call, so the same lambda serves before and after a refill.
        const auto items = [&] {
            QStringList list;
            for (int i = 0; i < quality->count(); ++i)
                list << quality->itemText(i);
            return list;
        };
        kind->setCurrentIndex(1);
        // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
        // would otherwise be taken as separators of its arguments.
        QCOMPARE(items(), (QStringList{"MP3-5-(best quality)", "MP3-7-(medium quality)",
                                       "AAC-5-(best quality)", "AAC-7-(medium quality)",
                                       "OPUS-5-(best quality)", "OPUS-7-(medium quality)"}));
        QCOMPARE(quality->currentIndex(), 0);
        kind->setCurrentIndex(0);
        QCOMPARE(items(),
                 (QStringList{"MP4-2160-p", "MP4-1440-p", "MP4-1080-p", "MP4-720-p", "MP4-360-p"}));
        QCOMPARE(quality->currentIndex(), 0);
    }

    // What the window's choices give the downloader (every choice and option:
    // tst_downloadarguments).
    void downloaderArguments_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("arguments");
        const QString url = QStringLiteral("https://youtu.be/abc");
        // The folder and the template are joined with the system's separator.
        const QString out = QStringLiteral("/tmp/q") + QDir::separator() +
                            QStringLiteral("%(title)s-%(id)s.%(ext)s");
        QTest::newRow("MP4-720-p")
            << 0 << "MP4-720-p"
            << "/tmp/q" << url
            << QStringList{
                   "-o", out, "-f", VideoSelector.arg("720"), "--no-playlist", "--ignore-config",
                   url};
        QTest::newRow("OPUS-7")
            << 1 << "OPUS-7-(medium quality)"
            << "/tmp/q" << url
            << QStringList{
                   "--extract-audio", "--audio-format",  "opus", "--audio-quality", "7", "-o", out,
                   "--no-playlist",   "--ignore-config", url};
    }
    void downloaderArguments() {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, folder);
        QFETCH(QString, address);
        QFETCH(QStringList, arguments);
        Child<QComboBox>("save_as")->setCurrentIndex(kind);
        Child<QComboBox>("quality")->setCurrentText(label);
        QCOMPARE(Child<QComboBox>("quality")->currentText(), label);
        Child<QLineEdit>("folder_name")->setText(folder);
        QCOMPARE(RunBatch(address), QStringList());
        QCOMPARE(Calls(), QList<QStringList>{arguments});
        // Its cache is Quorvane's own, never the person's.
        const QStringList raw = RawCalls().value(0);
        QCOMPARE(raw.value(raw.indexOf("--cache-dir") + 1), CacheFolder());
    }

    void rejectedLinesAreReportedOneByOne() {
        // The text has a refused line, an address, an empty line and an address without a scheme.
        // The empty line gets a box of its own with nothing after "incorrect url ", while the line
        // break at the very end adds no fifth line and so no third box.
        const QStringList boxes =
            RunBatch(QStringLiteral("not an address\nhttps://youtu.be/a\n\nyoutu.be/b\n"));
        QCOMPARE(boxes, (QStringList{"incorrect url not an address", "incorrect url "}));
        QCOMPARE(Calls().size(), 2);
        QCOMPARE(Calls()[0].last(), QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Calls()[1].last(), QStringLiteral("youtu.be/b"));
    }

    // Options > Other sites too: off, another site's address gets the box as any line the
    // pattern refuses, and the console says at that moment what would take it; on, it goes to
    // the downloader, which decides.
    void otherSitesToo() {
        // MenuItem14 starts unchecked, so the first half runs with the option off and the second,
        // after trigger(), with it on.
        auto* otherSites = Child<QAction>("MenuItem14");
        QVERIFY(!otherSites->isChecked());
        const QString other = QStringLiteral("https://vimeo.com/1");
        const QString note = "Options > Other sites too would take " + other + ".";
        QCOMPARE(RunBatch(other + "\nnot an address"),
                 (QStringList{"incorrect url " + other, "incorrect url not an address"}));
        QVERIFY(Calls().isEmpty());
        // Counting instead of searching shows that the note is given once for the other site's
        // address, though that line also got a box.
        QCOMPARE(Console().count(note), 1);

        // Gives the second half an empty record, so that its two calls can be checked by index.
        QFile::remove(RecordPath());
        otherSites->trigger();
        QVERIFY(otherSites->isChecked());
        // Two of the three lines reach the downloader, even the one with a bare IP address and a
        // port. The refused line is left out of the total as well, which is why the summary reads
        // "2 of 2" and not "2 of 3".
        QCOMPARE(RunBatch(other + "\nhttp://127.0.0.1:8080/clip.mp4\nnot an address"),
                 QStringList{"incorrect url not an address"});
        QCOMPARE(Calls().size(), 2);
        QCOMPARE(Calls()[0].last(), other);
        QCOMPARE(Calls()[1].last(), QStringLiteral("http://127.0.0.1:8080/clip.mp4"));
        // The first batch left the note in the console; its absence here shows that the console is
        // started afresh.
        QVERIFY(!Console().contains("Other sites too"));
        QVERIFY(Console().contains("Done: 2 of 2 downloaded"));
    }

    void emptyListDoesNothing() {
        // With no text there is no box for an empty line either, and the console keeps the word it
        // shows at start, so a start with nothing to do does not clear it.
        QCOMPARE(RunBatch(QString()), QStringList());
        QVERIFY(Calls().isEmpty());
        QCOMPARE(Console(), QStringLiteral("Console"));
    }

    void consoleShowsLogOutputAndFailure() {
        Child<QLineEdit>("folder_name")->setText(QStringLiteral("/tmp/a b"));
        SetScript(
            QStringLiteral("out:first\\n\nout:[download] h\\xc3\nsleep:50\nout:\\xa9 done\\r\\n"
                           "\nexit:1"));
        RunBatch(QStringLiteral("https://youtu.be/one\nhttps://youtu.be/two\n"));
        // The downloader reports the title and what it made into a file of Quorvane's own.
        const QString expected = "Executing: " + m_form->Downloader() + " -o \"/tmp/a b" +
                                 QDir::separator() + "%(title)s-%(id)s.%(ext)s\" -f " +
                                 VideoSelector.arg("2160") +
                                 " --no-playlist --ignore-config --cache-dir " + CacheFolder() +
                                 " --print-to-file \"before_dl:title %(title)j\" "
                                 "REPORTS/2.report --print-to-file \"after_move:file "
                                 "%(filepath)j\" REPORTS/2.report https://youtu.be/two (working "
                                 "dir: )\n"
                                 "first\n[download] h\u00e9 done\nError ! \n"
                                 "Done: 0 of 2 downloaded\n"
                                 "https://youtu.be/one: exit status 1\n"
                                 "https://youtu.be/two: exit status 1\n";
        QCOMPARE(WithoutReportFolder(Console()), expected);
        // The caret sits at the true end, multi-byte characters or not.
        auto* console = Child<QPlainTextEdit>("memconsole");
        QCOMPARE(console->textCursor().position(), console->document()->characterCount() - 1);
    }

    void missingDownloaderIsReportedAndBatchGoesOn() {
        // The path does not exist, so both addresses fail at the start of the process, before any
        // output. The failure has to be told per address, and the second one must still be tried.
        m_form->SetDownloader(QStringLiteral("/nonexistent/utils/vtq"));
        RunBatch(QStringLiteral("https://youtu.be/one\nhttps://youtu.be/two"));
        const QStringList lines = Console().split(QLatin1Char('\n'));
        // QVERIFY2 returns from the test when it fails, so the indexing below is reached only with
        // enough lines.
        QVERIFY2(lines.size() >= 3, qPrintable(Console()));
        QVERIFY(lines[0].startsWith("Executing: /nonexistent/utils/vtq -o "));
        QVERIFY(lines[1].startsWith("Error ! Exception calling /nonexistent/utils/vtq -o"));
        QVERIFY(Console().contains("https://youtu.be/two\n"));
        QVERIFY(Console().contains("Details: EProcess/Failed to execute  : 2"));
    }

    void downloaderIsFoundBesideTheProgram() {
        // QUORVANE_EXECUTABLE_SUFFIX expands to a string literal, which the compiler joins to the
        // one before it, so the name fits the platform's programs.
        QCOMPARE(m_form->Downloader(),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                          "/utils/vtq" QUORVANE_EXECUTABLE_SUFFIX));
        // A downloader planted in the current directory is never run.
        const QString planted = m_dir->filePath(QStringLiteral("utils/vtq"));
        // QFile::copy() does not create folders, so utils has to exist before the copy.
        QDir(m_dir->path()).mkpath(QStringLiteral("utils"));
        QFile::copy(m_form->Downloader(), planted);
        const QString before = QDir::currentPath();
        // The current directory belongs to the whole process. It is put back right after the batch
        // and before the checks, because a failing check returns at once and would leave later
        // tests in a temporary folder that gets removed.
        QDir::setCurrent(m_dir->path());
        qputenv("QV_FAKE_SCRIPT", "pidfile:planted-ran");
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QDir::setCurrent(before);
        QCOMPARE(Calls().size(), 1);
        QVERIFY(Console().startsWith(
            "Executing: " + QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    }

    void secondPressStopsTheBatch() {
        // The first address prints one line and then sleeps far longer than the test needs, so the
        // press surely finds it running and the second address waiting.
        SetScript(QStringLiteral("out:working\\n\nsleep:5000"));
        auto* button = Child<QPushButton>("startdown");
        QString buttonDuringBatch;
        // Past the double-click interval, once the downloader runs (a start may take longer than
        // the interval, as under Wine): a deliberate press.
        const int later = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 300;
        QElapsedTimer sinceStart;
        sinceStart.start();
        // Both conditions are needed: the elapsed time keeps the press from counting as the second
        // half of a double click, and the printed line proves that the downloader is really at
        // work.
        WhenReady([&] { return sinceStart.elapsed() > later && Console().contains("working\n"); },
                  [&] {
                      buttonDuringBatch = button->text();
                      button->click();
                  });
        RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        // The text was copied inside the action, since the button is back to its start caption by
        // the time RunBatch() returns.
        QCOMPARE(buttonDuringBatch, QStringLiteral("&Stop"));
        QCOMPARE(button->text(), QStringLiteral("&Start Download"));
        QCOMPARE(Calls().size(), 1);
        QVERIFY(!m_form->BatchRunning());
        // The address under way counts as "stopped" and the one not reached as "not started";
        // neither counts as downloaded, hence "0 of 2".
        QVERIFY2(Console().endsWith("working\nStopped.\nDone: 0 of 2 downloaded\n"
                                    "https://youtu.be/a: stopped\n"
                                    "https://youtu.be/b: not started\n"),
                 qPrintable(Console()));
    }

    void escapeStopsDownloaderAndItsChildDuringAQuietSpell() {
        const QString child = m_dir->filePath(QStringLiteral("child"));
        const QString grandchild = m_dir->filePath(QStringLiteral("grandchild"));
        // The script ignores the request to terminate, so only a forced end can finish it. It
        // writes its own pid before it starts the grandchild, so once the grandchild's file is
        // there both have been started, and Escape is pressed only then.
        SetScript("ignoreterm\npidfile:" + child + "\ngrandchild:" + grandchild + "\nforever");
        WhenReady([&] { return QFile::exists(grandchild); },
                  [&] { QTest::keyClick(Child<QPlainTextEdit>("amemo"), Qt::Key_Escape); });
        RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QCOMPARE(Calls().size(), 1);
        QVERIFY(Console().contains("\nStopped.\n"));
        // The killed downloader did not end well, yet a stop the person asked for must not be
        // shown as an error.
        QVERIFY(!Console().contains("Error ! "));
        // QTRY_VERIFY keeps asking for a while, as a process may stay visible to the system for a
        // moment after the batch has ended.
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
    }

    void stopDuringOutputKeepsWhatWasPrinted() {
        QStringList steps;
        for (int i = 0; i < 300; ++i)
            steps << QStringLiteral("out:line %1\\n").arg(i) << QStringLiteral("sleep:5");
        SetScript(steps.join(QLatin1Char('\n')));
        WhenReady([&] { return Console().contains(QStringLiteral("\nline 3\n")); },
                  [&] { m_form->StopBatch(); });
        RunBatch(QStringLiteral("https://youtu.be/a"));
        const QStringList lines = Console().split(QLatin1Char('\n'));
        const qsizetype stopped = lines.indexOf(QStringLiteral("Stopped."));
        QVERIFY2(stopped > 2 && stopped < 301, qPrintable(Console()));
        for (qsizetype i = 1; i < stopped; ++i)
            QCOMPARE(lines[i], QStringLiteral("line %1").arg(i - 1));
    }

    void summaryOfAMixedBatch() {
        // With argexit the script takes its exit status from the address: "?exit=3" ends with 3 at
        // once, while an address without it goes on to the "exit:0" below. One script can thus
        // give different results within a batch.
        SetScript(QStringLiteral("out:[download] 100% of 1.00MiB\nargexit\nexit:0"));
        const QStringList boxes =
            RunBatch(QStringLiteral("https://youtu.be/ok\nnot an "
                                    "address\nhttps://youtu.be/bad?exit=3\nhttps://youtu.be/ok2"));
        QCOMPARE(boxes, QStringList{"incorrect url not an address"});
        // The refused line is reported by its box alone and is missing from both the total and the
        // list, so four lines give "2 of 3". The listed addresses keep the order in which they
        // were entered.
        QVERIFY2(Console().endsWith("Done: 2 of 3 downloaded\n" +
                                    Downloaded("https://youtu.be/ok") +
                                    "https://youtu.be/bad?exit=3: exit status 3\n" +
                                    Downloaded("https://youtu.be/ok2")),
                 qPrintable(Console()));
    }

    // The bar takes at most ten values a second: it may skip an update that follows another
    // closely, but shows them in order, and the latest one last.
    void progressFollowsTheDownload_data() {
        // values are the percentages the output contains, in order; last is what the bar must show
        // in the end.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("last");
        // The file name "clip-50%.mp4" is a trap: a percentage there is no progress. The line for
        // 45.3% is cut after "of ", to show that a value split over two writes is still read. The
        // sleeps of 150 ms are longer than the 100 ms the bar needs between two values.
        const QString cr = QStringLiteral(
            "out:[download] Destination: clip-50%.mp4\\n\n"
            "out:\\r[download]  10.0% of 1.00MiB at 1.00MiB/s ETA 00:01\nsleep:150\n"
            "out:\\r[download]  45.3% of \nsleep:150\nout:1.00MiB at 1.00MiB/s ETA 00:01\n"
            "sleep:150\nout:\\r[download] 100% of 1.00MiB in 00:01\\n\n");
        QTest::newRow("carriage returns") << cr + "exit:0" << QList<int>{10, 45, 100} << 100;
        // section(..., 0, 0) takes everything before the 100% step, so this row replays the same
        // start and then fails. The bar must stay at 45 and neither jump to 100 nor go back to 0.
        QTest::newRow("failure keeps the value")
            << cr.section("sleep:150\nout:\\r[download] 100%", 0, 0) + "\nexit:1"
            << QList<int>{10, 45} << 45;
        // The number itself is cut here: "   3" and "7.5%" must be put together to 37.5 and shown
        // as 37, the fraction dropped. Reading the second piece alone would give 7.
        QTest::newRow("line breaks, split inside the number")
            << QStringLiteral("out:[download]   3\nsleep:150\nout:7.5% of 1MiB\\n\nsleep:150\n"
                              "out:[download]  80.0% of 1MiB\\n\nexit:0")
            << QList<int>{37, 80, 100} << 100;
        // Two files in one download: the value falls from 100 to 20 when the second one begins,
        // and the bar has to follow it down.
        QTest::newRow("video then audio")
            << QStringLiteral("out:[download]  50.0% of 1MiB\\r\nsleep:150\n"
                              "out:[download] 100% of 1MiB\\n\nsleep:150\n"
                              "out:[download]  20.0% of 1MiB\\r\nsleep:150\n"
                              "out:[download] 100% of 1MiB\\n\nexit:0")
            << QList<int>{50, 100, 20, 100} << 100;
        // A percentage behind "[info]" is not a download's progress, so the bar shows nothing but
        // its reset to 0.
        QTest::newRow("no progress lines")
            << QStringLiteral("out:[info] 100%\\n\nexit:2") << QList<int>{} << 0;
    }
    void progressFollowsTheDownload() {
        QFETCH(QString, script);
        QFETCH(QList<int>, values);
        QFETCH(int, last);
        auto* bar = Child<QProgressBar>("ProgressBar1");
        // The value must differ from 0, because QProgressBar emits valueChanged only for a change:
        // without it the reset at the start of the download would go unseen. It is set before the
        // connection, so the 60 itself is not recorded.
        bar->setValue(60); // left from an earlier address
        QList<int> seen;
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) { seen << value; });
        SetScript(script);
        RunBatch(QStringLiteral("https://youtu.be/a"));
        // The last value can reach the bar a little after the batch has ended, as updates are held
        // back to keep their rate.
        QTRY_COMPARE(bar->value(), last);
        QVERIFY2(!seen.isEmpty() && seen.first() == 0, qPrintable(QDebug::toString(seen)));
        // The reset to 0 comes before the script's values. What the bar showed has to be this list
        // with entries possibly left out, but not reordered or added to.
        const QList<int> all = QList<int>{0} + values;
        qsizetype next = 0;
        for (const int value : seen) {
            // Skips the values the bar left out. With 0, 50, 100, 20, 100 expected and 0, 50, 20,
            // 100 seen, the 20 passes over the first 100 and the last 100 matches the fifth entry.
            // A value out of order runs to the end of the list and fails the check below.
            while (next < all.size() && all[next] != value)
                ++next;
            QVERIFY2(next < all.size(), qPrintable(QDebug::toString(seen)));
            // Uses up the matched entry, so that a value seen twice needs two entries in the list.
            ++next;
        }
    }

    void titleCountsValidAddresses() {
        QStringList titles;
        // Titles are collected as they change, since after RunBatch() only the last one could be
        // read.
        connect(m_form.get(), &QWidget::windowTitleChanged, this,
                [&](const QString& title) { titles << title; });
        RunBatch(QStringLiteral("https://youtu.be/a\nnope\nhttps://youtu.be/b"));
        // "nope" takes no number: the third line is "2 of 2", so the total is known from the valid
        // lines before the first download starts. The last entry shows the plain name put back at
        // the end.
        QCOMPARE(titles,
                 (QStringList{Name() + " \u2014 1 of 2", Name() + " \u2014 2 of 2", Name()}));
    }

    void carriageReturnUpdatesKeepOneLine() {
        // A thousand updates, each beginning with a carriage return, must overwrite one console
        // line. The first line ends with a real line break, so the updates may not touch it.
        SetScript(QStringLiteral("out:[youtube] abc: Downloading\\n\n"
                                 "repeat:1000:\\r[download]  50.0% of 1.00MiB at 1.00MiB/s\n"
                                 "out:\\r[download] 100% of 1.00MiB in 00:01\\n\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        const QStringList lines = Console().split(QLatin1Char('\n'));
        // filter() keeps the lines that contain the text, so an update left behind on a line of
        // its own would show up as a second entry.
        QCOMPARE(lines.filter(QStringLiteral("[download]")),
                 QStringList{"[download] 100% of 1.00MiB in 00:01"});
        QCOMPARE(lines[1], QStringLiteral("[youtube] abc: Downloading"));
    }

    void closingDuringBatchStopsEverything() {
        const QString child = m_dir->filePath(QStringLiteral("child"));
        const QString grandchild = m_dir->filePath(QStringLiteral("grandchild"));
        SetScript("pidfile:" + child + "\ngrandchild:" + grandchild + "\nforever");
        // The close comes from inside the batch, once both processes run. RunBatch() gets no
        // button here, and its default answer lets the window close.
        WhenReady([&] { return QFile::exists(grandchild); }, [&] { m_form->close(); });
        const QStringList boxes =
            RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QCOMPARE(boxes, QStringList{"A download is running. Stop it and exit?"});
        QCOMPARE(Calls().size(), 1);
        // Closing waits for the batch to stop, so the window may still be visible when RunBatch()
        // returns.
        QTRY_VERIFY(!m_form->isVisible());
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QTRY_VERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(grandchild)));
    }

    void answeringNoKeepsTheBatchRunning() {
        SetScript(QStringLiteral("sleep:600"));
        // Each download sleeps 600 ms, so the close at 150 ms falls into the first one. With the
        // form as its context, the timer is dropped if the form is destroyed first.
        QTimer::singleShot(150, m_form.get(), [&] { m_form->close(); });
        const QStringList boxes =
            RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"), QMessageBox::No);
        QCOMPARE(boxes, QStringList{"A download is running. Stop it and exit?"});
        // The second call proves that the batch went past the address during which the question
        // was asked.
        QCOMPARE(Calls().size(), 2);
        QVERIFY(m_form->isVisible());
    }

    // Exit answered yes during a batch leaves what it has not downloaded (the address under way and
    // those not started; not the one that failed) for the next start to offer; the person's Stop
    // leaves nothing to offer.
    void whatAQuitLeavesIsOfferedAtTheNextStart_data() {
        QTest::addColumn<bool>("exit");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("Exit, answered yes")
            << true << QStringList{"https://youtu.be/run", "https://youtu.be/next"};
        QTest::newRow("Stop") << false << QStringList();
    }
    void whatAQuitLeavesIsOfferedAtTheNextStart() {
        QFETCH(bool, exit);
        QFETCH(QStringList, offered);
        // The first two addresses carry an exit status and end at once, one well and one badly;
        // "run" has none and goes on forever. The third recorded call therefore means: one done,
        // one failed, one under way, one not started.
        SetScript(QStringLiteral("argexit\nforever"));
        WhenReady([&] { return Calls().size() == 3; },
                  [&] {
                      if (exit)
                          Child<QAction>("MenuItem1")->trigger();
                      else
                          m_form->StopBatch();
                  });
        RunBatch(QStringLiteral("https://youtu.be/ok?exit=0\nhttps://youtu.be/bad?exit=2\n"
                                "https://youtu.be/run\nhttps://youtu.be/next"));
        // With the exit answered yes the window goes away; after a mere stop it stays.
        QTRY_COMPARE(m_form->isVisible(), !exit);

        // A new form looks for what the previous one left behind, as the next start of the program
        // would. The offer is then checked in three places: the recovered list, the menu item and
        // the console.
        ReopenForm();
        QCOMPARE(m_form->Downloads().Recovered(), offered);
        QCOMPARE(Child<QAction>("MenuItem11")->isEnabled(), !offered.isEmpty());
        QCOMPARE(Console().contains("Quorvane ended last time before these addresses were "
                                    "downloaded: " +
                                    offered.join(", ") + "."),
                 !offered.isEmpty());
    }

    // At the session's end the journal is written at once, with the address under way, as the
    // process may be ended any moment after; the next start offers it.
    void sessionsEndLeavesTheJournal() {
        SetScript(QStringLiteral("argexit\nforever"));
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral(
            "https://youtu.be/ok?exit=0\nhttps://youtu.be/run\nhttps://youtu.be/next"));
        // The batch is started without RunBatch(), because it runs forever and would not come
        // back. Two calls mean that the first address is done and the second is under way.
        m_form->startdownClick();
        QTRY_COMPARE(Calls().size(), 2);
        m_form->SessionEnding();
        const QStringList journals = QDir(BatchJournal::Folder()).entryList({"*.json"});
        // Checked before first() is called, which must not be used on an empty list.
        QCOMPARE(journals.size(), 1);
        QFile journal(BatchJournal::Folder() + "/" + journals.first());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QStringList left{"https://youtu.be/run", "https://youtu.be/next"};
        const QJsonObject written = QJsonDocument::fromJson(journal.readAll()).object();
        // The array goes through QVariant to become a list of strings. The finished address must
        // be missing from it, while the one under way is still in, as it is not yet downloaded.
        QCOMPARE(written.value("addresses").toVariant().toStringList(), left);
        ReopenForm(); // with the batch under way
        QCOMPARE(m_form->Downloads().Recovered(), left);
    }

    void doubleClickOnStartDoesNotStopTheBatch() {
        // The second click follows at once, well within the double-click interval, while the first
        // address sleeps; secondPressStopsTheBatch() covers the press that comes after the
        // interval.
        SetScript(QStringLiteral("sleep:300\nexit:0"));
        Child<QPlainTextEdit>("amemo")->setPlainText("https://youtu.be/a\nhttps://youtu.be/b");
        auto* button = Child<QPushButton>("startdown");
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton); // lands on "Stop"
        // Asked before waiting, so a batch stopped by the second click is noticed at once and not
        // mistaken for one that ended by itself.
        QVERIFY(m_form->BatchRunning());
        WaitForBatch(*m_form);
        QCOMPARE(Calls().size(), 2);
        QVERIFY2(Console().endsWith("Done: 2 of 2 downloaded\n" + Downloaded("https://youtu.be/a") +
                                    Downloaded("https://youtu.be/b")),
                 qPrintable(Console()));
    }

    // Lines deleted, added and half typed while the first address downloads change nothing of
    // the batch under way.
    void batchWorksOnTheLinesOfItsStart() {
        SetScript(QStringLiteral("sleep:400\nexit:0"));
        auto* list = Child<QPlainTextEdit>("amemo");
        // The edit comes at 150 ms of the first address's 400, before the second and third are
        // reached.
        QTimer::singleShot(150, m_form.get(), [&] {
            list->setPlainText(
                QStringLiteral("https://youtu.be/other\nnot an address\nhttps://yo"));
        });
        // An empty list of boxes shows that "not an address", typed in the meantime, was not
        // checked either.
        QCOMPARE(RunBatch("https://youtu.be/a\nhttps://youtu.be/b\nhttps://youtu.be/c"),
                 QStringList());
        QCOMPARE(Calls().size(), 3);
        QCOMPARE(Calls()[1].last(), QStringLiteral("https://youtu.be/b"));
        QCOMPARE(Calls()[2].last(), QStringLiteral("https://youtu.be/c"));
        // The list stays editable for the next batch.
        QCOMPARE(list->toPlainText(),
                 QStringLiteral("https://youtu.be/other\nnot an address\nhttps://yo"));
    }

    // Kind, quality and folder are read when the batch reaches an address.
    void choicesChangedDuringABatchApplyToLaterAddresses() {
        SetScript(QStringLiteral("sleep:400\nexit:0"));
        // The change falls into the first download. It must leave that command alone and shape the
        // second one.
        QTimer::singleShot(150, m_form.get(), [&] {
            // Kind before quality again: index 5 of the audio list is "OPUS-7-(medium quality)".
            Child<QComboBox>("save_as")->setCurrentIndex(1);
            Child<QComboBox>("quality")->setCurrentIndex(5);
            Child<QLineEdit>("folder_name")->setText(QStringLiteral("/tmp/later"));
        });
        RunBatch("https://youtu.be/a\nhttps://youtu.be/b");
        QCOMPARE(Calls().size(), 2);
        // mid(2, 2) skips "-o" and the template and takes "-f" with its selector: still the
        // default of 2160 for the first address.
        QCOMPARE(Calls()[0].mid(2, 2), (QStringList{"-f", VideoSelector.arg("2160")}));
        QCOMPARE(
            Calls()[1].mid(0, 7),
            (QStringList{"--extract-audio", "--audio-format", "opus", "--audio-quality", "7", "-o",
                         QStringLiteral("/tmp/later") + QDir::separator() +
                             "%(title)s-%(id)s.%(ext)s"}));
    }

    // Downloads at once, as the window shows them: the title counts what runs and what is done,
    // and the console names the address it turns to.
    void severalDownloadsAtOnce() {
        QAction* two = nullptr;
        for (QAction* action : Child<QMenu>("MenuItem24")->actions()) {
            if (action->data().toInt() == 2)
                two = action;
        }
        QVERIFY(two);
        two->trigger();
        SetScript(QStringLiteral("sleep:600\nexit:0"));
        QStringList titles;
        connect(m_form.get(), &QWidget::windowTitleChanged, this,
                [&](const QString& title) { titles << title; });
        bool handedOver = false;
        auto* console = Child<QPlainTextEdit>("memconsole");
        connect(console, &QPlainTextEdit::textChanged, this, [&] {
            handedOver = handedOver ||
                         console->toPlainText().contains("\u2014 Now showing https://youtu.be/b;");
        });
        RunBatch("https://youtu.be/a\nhttps://youtu.be/b\nhttps://youtu.be/c");
        QCOMPARE(Calls().size(), 3);
        QVERIFY2(titles.contains(Name() + " \u2014 2 running, 0 of 3 done"),
                 qPrintable(titles.join('\n')));
        QVERIFY2(titles.contains(Name() + " \u2014 1 running, 2 of 3 done"),
                 qPrintable(titles.join('\n')));
        QVERIFY(handedOver);
    }

    // A dialog opened during a batch is modal to the person, while the batch goes on behind it:
    // it ends while the dialog is still open.
    void dialogsDoNotPauseTheBatch_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("About window") << true;
        QTest::newRow("close question") << false;
    }
    void dialogsDoNotPauseTheBatch() {
        QFETCH(bool, about);
        TForm2 aboutWindow(m_form.get());
        m_form->SetAboutWindow(&aboutWindow);
        SetScript(QStringLiteral("sleep:100\nexit:0"));
        Child<QPlainTextEdit>("amemo")->setPlainText(
            "https://youtu.be/a\nhttps://youtu.be/b\nhttps://youtu.be/c");
        // Becomes true only if the poll finds a dialog still open when the batch is over. A batch
        // held up by the dialog would leave it false.
        bool endedUnderTheDialog = false;
        QTimer poll;
        // A timer keeps firing in the event loop that a modal dialog runs, so the poll can see and
        // close the dialog from within. It does nothing while there is no dialog or the batch
        // still runs.
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || m_form->BatchRunning())
                return;
            endedUnderTheDialog = true;
            // A message box is answered through its button, and with No, as Yes would close the
            // window that must still be visible at the end. Any other dialog is simply closed.
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::No)->click();
            else
                dialog->close();
        });
        QTimer::singleShot(50, m_form.get(), [&] {
            // The poll starts before the dialog opens, because it is what closes the dialog and
            // the call that opens it may not return until then.
            poll.start(20);
            // Both branches of a conditional expression must fit together, so the bool that
            // close() returns is cast to void.
            about ? m_form->MenuItem3Click() : void(m_form->close());
        });
        m_form->startdownClick();
        WaitForBatch(*m_form);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(endedUnderTheDialog);
        QCOMPARE(Calls().size(), 3);
        QVERIFY(m_form->isVisible());
    }

    // The downloader ignores the request to terminate: during the grace period the window keeps
    // handling its events (a timer due long before the grace ends fires while the batch still
    // stops), and the batch ends once the group is gone.
    void stopNeverFreezesTheWindow() {
        const QString child = m_dir->filePath(QStringLiteral("child"));
        SetScript("ignoreterm\npidfile:" + child + "\nout:working\\n\nforever");
        bool handledWhileStopping = false;
        WhenReady([&] { return Console().contains(QStringLiteral("working\n")); },
                  [&] {
                      // The timer is set after StopBatch() on purpose: if that call waited for the
                      // process to end, the timer would fire with the batch already over and the
                      // flag would stay false.
                      m_form->StopBatch();
                      QTimer::singleShot(100, m_form.get(),
                                         [&] { handledWhileStopping = m_form->BatchRunning(); });
                  });
        RunBatch(QStringLiteral("https://youtu.be/a"));
        // On Windows a stop ends the job at once: there is no grace to wait through.
        if (ProcessProbe::StopAllowsGrace())
            QVERIFY(handledWhileStopping);
        // No repeated asking here, unlike in the tests above: the batch may end only once the
        // process is gone, so it must be dead by now.
        QVERIFY(!ProcessProbe::Alive(ProcessProbe::ReadPid(child)));
        QVERIFY(Console().contains("\nStopped.\n"));
    }

    void keyboard() {
        // Without an active window QApplication::focusWidget() is null and the checks below would
        // mean nothing, so the test waits for the activation first.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* list = Child<QPlainTextEdit>("amemo");
        list->setPlainText(QStringLiteral("https://youtu.be/a"));
        list->setFocus();
        // Tab and Shift+Tab leave the list instead of typing a tab into it.
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>("folder_name"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->toPlainText(), QStringLiteral("https://youtu.be/a"));

        // Each caption's mnemonic takes the focus to its control.
        const QList<std::pair<Qt::Key, const char*>> mnemonics{{Qt::Key_V, "save_as"},
                                                               {Qt::Key_Q, "quality"},
                                                               {Qt::Key_T, "folder_name"},
                                                               {Qt::Key_U, "amemo"}};
        // Alt with the key must move the focus as it would for a person. The address list comes
        // last, so the focus is back on it for the keys that follow.
        for (const auto& [key, name] : mnemonics) {
            QTest::keyClick(m_form.get(), key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Child<QWidget>(name));
        }
        // Ctrl+Return starts; Escape stops.
        SetScript(QStringLiteral("forever"));
        // The list has the focus and must not treat the key as a line break, hence the check that
        // its text is unchanged.
        QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(m_form->BatchRunning());
        QCOMPARE(list->toPlainText(), QStringLiteral("https://youtu.be/a"));
        QTest::keyClick(list, Qt::Key_Escape);
        // Exit is tested next and has to find no batch running, or it would ask its question
        // instead of closing.
        WaitForBatch(*m_form);
        QVERIFY(Console().contains("\nStopped.\n"));
        // Ctrl+Q is Exit.
        QTest::keyClick(list, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!m_form->isVisible());
    }

    // The visible captions are the designed ones; the marker of the mnemonic does not show.
    void captionsWithMnemonics_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label2") << "Label2"
                                << "Enter video urls, one url per line:";
        QTest::newRow("startdown") << "startdown"
                                   << "Start Download";
        QTest::newRow("Label3") << "Label3"
                                << "Save as : ";
        QTest::newRow("Label4") << "Label4"
                                << "Quality :";
        QTest::newRow("Label1") << "Label1"
                                << "Save to : ";
        QTest::newRow("Button1") << "Button1"
                                 << "Browse";
        QTest::newRow("Button2") << "Button2"
                                 << "Open";
    }
    void captionsWithMnemonics() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* widget = Child<QWidget>(qPrintable(name));
        // "text" is read as a property, so that one test serves labels and buttons alike without a
        // cast.
        const QString text = widget->property("text").toString();
        // Exactly one marker: none would leave the control without a mnemonic, and a second one
        // would show or clash.
        QCOMPARE(text.count(QLatin1Char('&')), 1);
        // remove() changes the string it is called on, so it works on a copy.
        QCOMPARE(QString(text).remove(QLatin1Char('&')), caption);
    }

    // What a screen reader speaks, through Qt's accessibility interfaces.
    void screenReaderNames_data() {
        // An empty label marks a control that has no caption in the window; for it only the name
        // is checked.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("address list") << "amemo"
                                      << "Label2"
                                      << "Enter video urls, one url per line";
        QTest::newRow("kind") << "save_as"
                              << "Label3"
                              << "Save as";
        QTest::newRow("quality") << "quality"
                                 << "Label4"
                                 << "Quality";
        QTest::newRow("folder") << "folder_name"
                                << "Label1"
                                << "Save to";
        QTest::newRow("console") << "memconsole"
                                 << ""
                                 << "Console";
        QTest::newRow("progress") << "ProgressBar1"
                                  << ""
                                  << "Download progress";
    }
    void screenReaderNames() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, spoken);
        auto* widget = Child<QWidget>(qPrintable(name));
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(control);
        QCOMPARE(widget->accessibleName(), spoken);
        // Qt on Linux gives a drop-down list's value as its name and the caption through the
        // relation below, which is what a screen reader there reads out.
        if (!qobject_cast<QComboBox*>(widget))
            QCOMPARE(control->text(QAccessible::Name), spoken);
        if (label.isEmpty())
            return;
        auto* caption = Child<QLabel>(qPrintable(label));
        QCOMPARE(caption->buddy(), widget);
        QAccessibleInterface* captionInterface = QAccessible::queryAccessibleInterface(caption);
        bool labelled = false;
        // Qt keeps one accessibility interface per object, so comparing pointers is enough to find
        // the caption among the related ones.
        for (const auto& [other, relation] : control->relations(QAccessible::Label))
            labelled = labelled || other == captionInterface;
        QVERIFY(labelled);
    }

    void progressReachesAssistiveTechnology() {
        // The download fails on purpose: the bar then keeps the last value, 45, which can be read
        // through the accessibility interface after the batch.
        SetScript(QStringLiteral("out:[download]  45.0% of 1MiB\\r\nexit:1"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        auto* bar = Child<QProgressBar>("ProgressBar1");
        QTRY_COMPARE(bar->value(), 45);
        QAccessibleValueInterface* value =
            QAccessible::queryAccessibleInterface(bar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 45);
        QCOMPARE(value->maximumValue().toInt(), 100);
    }

    // At start the console says what needs doing about an old or missing downloader.
    void startNoticeAboutTheDownloader_data() {
        // first is the start of the notice; left empty it means that the console must stay as it
        // is at start.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("first");
        QTest::newRow("current") << "" << false << "";
        QTest::newRow("old") << "2023.03.04" << false << "The downloader (yt-dlp 2023.03.04) is ";
        QTest::newRow("missing") << "" << true << "There is no downloader at /nonexistent/vtq";
    }
    void startNoticeAboutTheDownloader() {
        QFETCH(QString, version);
        QFETCH(bool, missing);
        QFETCH(QString, first);
        // The form from init() has already been shown with the default set-up. The version and the
        // path have to be in place before a form is shown, so a new one is built by hand instead
        // of through OpenForm().
        CloseForm();
        if (!version.isEmpty())
            qputenv("QV_FAKE_VERSION", version.toUtf8());
        m_dir = std::make_unique<QTemporaryDir>();
        m_form = std::make_unique<TForm1>();
        if (missing)
            m_form->SetDownloader(QStringLiteral("/nonexistent/vtq"));
        // Listens before show(), so that an answer that comes quickly is not missed.
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        m_form->show();
        QVERIFY(checked.wait(10000));
        qunsetenv("QV_FAKE_VERSION");
        const QStringList lines = Console().split(QLatin1Char('\n'));
        if (first.isEmpty()) {
            QCOMPARE(Console(), QStringLiteral("Console"));
            return;
        }
        // Checked before the lines are indexed: the opening word stays in place, the notice
        // follows it, and the advice comes after the notice.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Console"));
        QVERIFY2(lines[1].startsWith(first), qPrintable(lines[1]));
        QVERIFY2(lines[2].contains(QLatin1String("README")), qPrintable(lines[2]));
    }

    // Below the console, an offer to get Quorvane's own tools when the downloader is missing or
    // old, or (only) the JavaScript runtime YouTube needs; none when both are there. "Not now"
    // puts it off for this run; a batch hides it while it runs.
    void offerToGetTheTools_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("ownDeno");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        // On Windows ffmpeg comes too, where there is none.
        QTest::newRow("missing") << "" << true << false << "There is no downloader. yt-dlp"
                                 << "Get yt-dlp";
        QTest::newRow("old") << "2023.03.04" << false << false
                             << "The downloader is %1 days old. yt-dlp"
                             << "Get yt-dlp";
        QTest::newRow("only the runtime missing")
            << "" << false << false << "YouTube needs a JavaScript runtime, and there is none. Deno"
            << "Get Deno";
        QTest::newRow("current, with a runtime") << "" << false << true << ""
                                                 << "";
    }
    void offerToGetTheTools() {
        QFETCH(QString, version);
        QFETCH(bool, missing);
        QFETCH(bool, ownDeno);
        QFETCH(QString, text);
        QFETCH(QString, button);
        CloseForm();
        // No runtime but the one the row gives: folders with a Deno or Node.js leave PATH.
        const QByteArray path = qgetenv("PATH");
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
        QStringList kept;
        for (const QString& folder : QString::fromLocal8Bit(path).split(QDir::listSeparator())) {
            if (QStandardPaths::findExecutable("deno", {folder}).isEmpty() &&
                QStandardPaths::findExecutable("node", {folder}).isEmpty())
                kept << folder;
        }
        qputenv("PATH", kept.join(QDir::listSeparator()).toLocal8Bit());
        const ToolsFolder tools;
        const auto removeTools = qScopeGuard([&] { FileTree::Remove(tools.Root()); });
        if (ownDeno) {
            QString error;
            const QString staged = tools.NewStaging(&error);
            QVERIFY(QFile::copy(QStringLiteral(FAKEPROC_PATH),
                                staged + "/" + ToolsFolder::ProgramName(Tool::Deno)));
            QVERIFY2(tools.Install(Tool::Deno, "v2.5.6", staged, &error), qPrintable(error));
        }
        if (!version.isEmpty())
            qputenv("QV_FAKE_VERSION", version.toUtf8());
        const auto unsetVersion = qScopeGuard([] { qunsetenv("QV_FAKE_VERSION"); });
        m_dir = std::make_unique<QTemporaryDir>();
        m_form = std::make_unique<TForm1>();
        if (missing)
            m_form->SetDownloader(QStringLiteral("/nonexistent/vtq"));
        m_form->show();
        auto* notice = Child<QWidget>("notice");
        auto* get = Child<QPushButton>("noticeGet");
        QTRY_VERIFY_WITH_TIMEOUT(m_form->Check() && !m_form->Check()->Running(), 10000);
        if (text.isEmpty()) {
            QTest::qWait(500); // the runtimes are asked after the downloader
            QVERIFY(!notice->isVisible());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        const QString days = QString::number(QDate(2023, 3, 4).daysTo(QDate::currentDate()));
        const QString shown = Child<QLabel>("noticeText")->text();
        const QString expected = text.contains(QStringLiteral("%1")) ? text.arg(days) : text;
        QVERIFY2(shown.startsWith(expected), qPrintable(shown));
        QVERIFY2(shown.contains("Deno") && shown.contains(" MB from "), qPrintable(shown));
        QVERIFY2(get->text().remove('&').startsWith(button), qPrintable(get->text()));
        QCOMPARE(notice->accessibleName(), QStringLiteral("Downloader notice"));
        // Inside the window, below the console, which keeps its size.
        const QRect console = Child<QWidget>("memconsole")->geometry();
        QCOMPARE(console, QRect(8, 408, 576, 121));
        QVERIFY(notice->geometry().top() >= console.bottom());
        QVERIFY(m_form->centralWidget()->rect().contains(notice->geometry()));
        // Reached with the keyboard.
        QVERIFY(get->focusPolicy() & Qt::TabFocus);

        // A batch hides it while it runs.
        SetScript(QStringLiteral("sleep:300\nexit:0"));
        if (!missing) {
            bool shownDuringBatch = true;
            QTimer::singleShot(100, m_form.get(), [&] { shownDuringBatch = notice->isVisible(); });
            RunBatch(QStringLiteral("https://youtu.be/a"));
            QVERIFY(!shownDuringBatch);
            QVERIFY(notice->isVisible());
        }
        QTest::mouseClick(Child<QPushButton>("noticeLater"), Qt::LeftButton);
        QVERIFY(!notice->isVisible());
    }

    // At start, a damaged copy of Quorvane's own yt-dlp is named in the console with what to do,
    // and the downloader beside the program is the one asked and run instead: one cut short is
    // told by its size, one with a byte changed (its size and time kept) by its not answering.
    void damagedOwnDownloaderAtStart_data() {
        QTest::addColumn<bool>("keepSize");
        QTest::newRow("cut to 0 bytes") << false;
        QTest::newRow("a byte changed") << true;
    }
    void damagedOwnDownloaderAtStart() {
        QFETCH(bool, keepSize);
        CloseForm();
        const ToolsFolder tools;
        const auto removeTools = qScopeGuard([&] { FileTree::Remove(tools.Root()); });
        QString error;
        const QString staged = tools.NewStaging(&error);
        const QString name = ToolsFolder::ProgramName(Tool::YtDlp);
        QVERIFY(QFile::copy(QStringLiteral(FAKEPROC_PATH), staged + "/" + name));
        // The intact copy is installed first and damaged afterwards, so that what was noted at
        // installation no longer fits the file.
        QVERIFY2(tools.Install(Tool::YtDlp, "2026.12.06", staged, &error), qPrintable(error));
        const QString program = tools.Current(Tool::YtDlp)->program;
        QFile file(program);
        if (keepSize) {
            // The time is read before the write and set again after it, so that neither the size
            // nor the time gives the change away.
            const QDateTime modified = QFileInfo(program).lastModified();
            QVERIFY(file.open(QIODevice::ReadWrite));
            // ReadWrite does not cut the file, so the write replaces the first byte and the size
            // stays. The flush must come before the time is set, since a later write to disk would
            // change the time again.
            QVERIFY(file.write("X") == 1 && file.flush());
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
            file.close();
        } else {
            QVERIFY(file.resize(0));
        }
        m_dir = std::make_unique<QTemporaryDir>();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        // Waits for the end of the second check. The damage alone is reported earlier, while the
        // form is still turning to the other downloader; only when the finished check is about the
        // form's own choice have things settled.
        QTRY_VERIFY_WITH_TIMEOUT(Console().contains("is damaged") && m_form->Check() &&
                                     !m_form->Check()->Running() &&
                                     m_form->Check()->Downloader() == m_form->Downloader(),
                                 20000);
        QCOMPARE(m_form->Downloader(), TForm1::DefaultDownloader());
        const QStringList lines = Console().split(QLatin1Char('\n'));
        const qsizetype at = lines.indexOf(
            "Quorvane's own yt-dlp 2026.12.06 is damaged: its files are not those that were "
            "installed. It is not used.");
        QVERIFY2(at > 0, qPrintable(Console()));
        // value() gives an empty string past the end, so a missing advice line fails the
        // comparison instead of reading outside the list.
        QCOMPARE(lines.value(at + 1),
                 "About > Update downloader installs it again; until then downloads use " +
                     TForm1::DefaultDownloader() + ".");
    }

    // A batch started before the start-up check has judged Quorvane's own copy finishes the
    // address under way with it; once the copy is judged damaged, the next address runs
    // utils/vtq.
    void aCopyJudgedDamagedIsNotRunAgain() {
        CloseForm();
        const ToolsFolder tools;
        const auto removeTools = qScopeGuard([&] {
            FileTree::Remove(tools.Root());
            qunsetenv("QV_FAKE_SCRIPT");
        });
        QString error;
        const QString staged = tools.NewStaging(&error);
        QVERIFY(QFile::copy(QStringLiteral(FAKEPROC_PATH),
                            staged + "/" + ToolsFolder::ProgramName(Tool::YtDlp)));
        QFile library(staged + "/library.txt");
        QVERIFY(library.open(QIODevice::WriteOnly) && library.write("sound") == 5);
        library.close();
        QVERIFY2(tools.Install(Tool::YtDlp, "2026.12.06", staged, &error), qPrintable(error));
        const QString own = tools.Current(Tool::YtDlp)->program;
        // Changed, as large as it was: only its SHA-256 tells, which the check reads.
        library.setFileName(QFileInfo(own).path() + "/library.txt");
        QVERIFY(library.open(QIODevice::WriteOnly) && library.write("wrong") == 5);
        QVERIFY(library.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                    QFileDevice::FileModificationTime));
        library.close();
        qputenv("QV_FAKE_SCRIPT", "sleep:3000\nexit:0");
        m_dir = std::make_unique<QTemporaryDir>();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QCOMPARE(m_form->Downloader(), own);
        RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        QStringList programs;
        for (int row = 0; row < 2; ++row) {
            QFile log(m_form->Downloads().index(row, 0).data(DownloadsModel::LogRole).toString());
            QVERIFY(log.open(QIODevice::ReadOnly));
            programs << QString::fromUtf8(log.readLine()).section(' ', 1, 1);
        }
        QCOMPARE(programs, (QStringList{own, TForm1::DefaultDownloader()}));
    }

    // "Update downloader" runs `utils/vtq -U` with its output in the console, says what to do
    // when the downloader cannot update itself, then asks its version again. Update and batch
    // exclude each other.
    void updateDownloader_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("advice"); // the start of the advice, if any
        QTest::newRow("updated") << "out:Updated yt-dlp to stable@2026.12.06\\n\nexit:0"
                                 << "";
        // The message goes to the error stream, as "err:" says, so this row and the next also show
        // that the update reads that stream and not just the standard output.
        QTest::newRow("installed by pip")
            << "sleep:300\nerr:ERROR: You installed yt-dlp with pip or using the wheel from PyPi; "
               "Use that to update\\n\nexit:1"
            << "This yt-dlp was installed by a package manager or pip and cannot update itself.";
        QTest::newRow("offline")
            << "err:ERROR: Unable to obtain version info; Please try again later\\n\nexit:1"
            << "yt-dlp could not find out its newest version";
    }
    void updateDownloader() {
        QFETCH(QString, script);
        QFETCH(QString, advice);
        auto* update = Child<QAction>("MenuItem6");
        auto* start = Child<QPushButton>("startdown");
        // Not during a batch.
        SetScript(QStringLiteral("sleep:300\nexit:0"));
        bool updateEnabledDuringBatch = true;
        QTimer::singleShot(100, m_form.get(),
                           [&] { updateEnabledDuringBatch = update->isEnabled(); });
        // Runs one ordinary batch first: the item must be off while it lasts and on again
        // afterwards.
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QVERIFY(!updateEnabledDuringBatch);
        QVERIFY(update->isEnabled());
        // Drops the call of that batch, so that the update's "-U" is the only one left to compare.
        QFile::remove(RecordPath());

        SetScript(script);
        QSignalSpy finished(m_form.get(), &TForm1::UpdateFinished);
        update->trigger();
        QVERIFY(m_form->UpdateRunning());
        QCOMPARE(start->text(), QStringLiteral("&Stop")); // stops the update, like a batch
        QVERIFY(!update->isEnabled());
        // An address is put into the list so that Ctrl+Return would have something to start; with
        // an empty list the check would pass for the wrong reason.
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/a"));
        QTest::keyClick(m_form.get(), Qt::Key_Return, Qt::ControlModifier); // no batch meanwhile
        QVERIFY(!m_form->BatchRunning());
        QVERIFY(finished.wait(10000));
        QCOMPARE(start->text(), QStringLiteral("&Start Download"));
        QVERIFY(update->isEnabled());
        QCOMPARE(Calls(), QList<QStringList>{{"-U"}});

        const QStringList lines = Console().split(QLatin1Char('\n'));
        QVERIFY2(lines[0].startsWith("Executing: " + m_form->Downloader() + " -U"),
                 qPrintable(Console()));
        // One such line, and not more, shows that the version was asked once after the update.
        QVERIFY2(lines.filter(QLatin1String("Downloader: yt-dlp ")).size() == 1,
                 qPrintable(Console()));
        if (advice.isEmpty()) {
            QVERIFY2(!Console().contains("Error ! "), qPrintable(Console()));
        } else {
            QVERIFY2(lines.contains(QStringLiteral("Error ! ")), qPrintable(Console()));
            // The advice is looked for at the start of a line. It is escaped because its full
            // stops would otherwise match any character.
            QVERIFY2(!lines.filter(QRegularExpression("^" + QRegularExpression::escape(advice)))
                          .isEmpty(),
                     qPrintable(Console()));
            QVERIFY2(Console().contains("pipx install yt-dlp"), qPrintable(Console()));
        }
    }

    // Closing the window (Ctrl+Q) during the update stops it without a question, then closes.
    void closingDuringTheUpdateStopsIt() {
        const QString child = m_dir->filePath(QStringLiteral("updating"));
        SetScript("ignoreterm\npidfile:" + child + "\nforever");
        // Would answer a question if one came up and keep its text; the empty list at the end
        // proves that none did.
        ModalAnswerer answerer;
        Child<QAction>("MenuItem6")->trigger();
        QVERIFY(m_form->UpdateRunning());
        // The pid is taken while the update still runs, for the check after the window has closed.
        const qint64 updating = ProcessProbe::ReadPid(child);
        QTest::keyClick(m_form.get(), Qt::Key_Q, Qt::ControlModifier);
        // Closing is put off until the update has stopped, and the process ignores the first
        // request, so right after the key the window is still there.
        QVERIFY(m_form->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 10000);
        QVERIFY(!m_form->UpdateRunning());
        QVERIFY(!ProcessProbe::Alive(updating));
        QCOMPARE(answerer.Texts(), QStringList());
    }

    // Off, every start is a first start; on, the next start comes back with the last choices.
    void rememberedChoicesComeBackOnlyWhenAsked() {
        QTemporaryDir config;
        // Points the settings at an empty folder of this test, so nothing kept earlier counts and
        // nothing written here reaches another test.
        TestSettings::UseFolder(config.path());
        QTemporaryDir chosen;
        // The three lambdas look the widgets up at every call. This matters because restart()
        // destroys the form, and a pointer kept from before it would dangle.
        const auto choose = [&] {
            Child<QComboBox>("save_as")->setCurrentIndex(1);
            Child<QComboBox>("quality")->setCurrentIndex(5);
            Child<QLineEdit>("folder_name")->setText(chosen.path());
        };
        const auto restart = [&] {
            CloseForm();
            OpenForm();
        };
        const auto choices = [&] {
            return QStringList{Child<QLineEdit>("folder_name")->text(),
                               Child<QComboBox>("save_as")->currentText(),
                               Child<QComboBox>("quality")->currentText()};
        };
        const QStringList first{TForm1::SpecialFolderPath(), "Video", "MP4-2160-p"};
        auto* remember = Child<QAction>("MenuItem8");
        QVERIFY(remember->isCheckable());
        QVERIFY(!remember->isChecked());
        // With the option off, the choices made here must be forgotten by the restart.
        choose();
        restart();
        QCOMPARE(choices(), first);

        // Looked up again, since the action held in remember went away with the first form.
        Child<QAction>("MenuItem8")->trigger();
        choose();
        restart();
        QVERIFY(Child<QAction>("MenuItem8")->isChecked());
        // The folder comes back with the system's own separators, so the expected path is
        // converted as well.
        QCOMPARE(choices(), (QStringList{QDir::toNativeSeparators(chosen.path()), "Audio",
                                         "OPUS-7-(medium quality)"}));

        // A kept folder that is gone gives the Desktop; the rest comes back.
        const QString gone = m_dir->filePath(QStringLiteral("gone"));
        // The folder has to exist when it is chosen and be gone before the restart, so that its
        // absence is noticed when the settings are read.
        QVERIFY(QDir().mkpath(gone));
        Child<QLineEdit>("folder_name")->setText(gone);
        QVERIFY(QDir().rmdir(gone));
        restart();
        QCOMPARE(choices(), (QStringList{first[0], "Audio", "OPUS-7-(medium quality)"}));

        Child<QAction>("MenuItem8")->trigger(); // off: forgotten
        restart();
        QVERIFY(!Child<QAction>("MenuItem8")->isChecked());
        QCOMPARE(choices(), first);
        // Leaves the temporary folder before it is removed at the end of the test.
        TestSettings::UseFolder(qEnvironmentVariable("XDG_CONFIG_HOME"));
    }

    // The items of a menu of the window as they show, "-" for a separator; "*" marks the checked
    // one, "(off)" one that cannot be chosen.
    QStringList MenuItems(const char* menu) const {
        auto* shown = Child<QMenu>(menu);
        // The menu is not opened; emitting the signal runs whatever brings its items up to date
        // before showing. The marks are added after the "&" has been removed, so a checked
        // "&Firefox" reads "*Firefox" and a disabled one "Firefox (off)".
        emit shown->aboutToShow();
        QStringList items;
        for (const QAction* action : shown->actions()) {
            QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
            text.remove(QLatin1Char('&'));
            if (action->isChecked())
                text.prepend(QLatin1Char('*'));
            if (!action->isEnabled())
                text += QStringLiteral(" (off)");
            items << text;
        }
        return items;
    }
    // Picks an item by its visible text without the mnemonic marker, which must match in full. It
    // returns right after the trigger, because the choice may rebuild the menu whose list is being
    // walked. QFAIL leaves only this function: the calling test goes on, already marked as failed.
    void Choose(const char* menu, const QString& item) {
        for (QAction* action : Child<QMenu>(menu)->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == item) {
                action->trigger();
                QCoreApplication::processEvents();
                return;
            }
        }
        QFAIL(qPrintable("no item " + item));
    }
    // Gives the argument right after an option. An option that is absent or stands last gives an
    // empty string, so a check for emptiness can serve as "not given".
    QString Argument(const QStringList& call, const QString& option) const {
        const qsizetype at = call.indexOf(option);
        return at >= 0 ? call.value(at + 1) : QString();
    }

    // Options > SponsorBlock: off at first; a choice reaches YouTube's addresses, and the menu
    // says when ffmpeg, which yt-dlp needs for it, is not found.
    void sponsorBlockInTheOptionsMenu() {
        const QStringList offered{"*Off", "Mark segments as chapters", "Remove sponsor segments"};
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", m_dir->filePath(QStringLiteral("nothing")).toLocal8Bit());
        const QString note = QStringLiteral("Needs ffmpeg, which was not found: install it (on "
                                            "Windows, About > Update downloader gets it) (off)");
        QCOMPARE(MenuItems("MenuItem22"), (offered + QStringList{"-", note}));
        qputenv("PATH", path);
        Choose("MenuItem22", "Mark segments as chapters");
        QCOMPARE(MenuItems("MenuItem22").value(1), QStringLiteral("*Mark segments as chapters"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Argument(RawCalls().last(), "--sponsorblock-mark"), QStringLiteral("all"));
        const QString choice =
            m_form->Downloads()
                .index(m_form->Downloads().rowCount() - 1, DownloadsModel::ChoiceColumn)
                .data()
                .toString();
        QVERIFY2(choice.endsWith(", sponsors as chapters"), qPrintable(choice));
    }

    // Options > File names: the first pattern at first, given as it always was; Custom… takes a
    // pattern only once it names a file in the chosen folder, and says why not meanwhile; a
    // pattern of the person's comes with trimmed names.
    void fileNamesInTheOptionsMenu() {
        QCOMPARE(MenuItems("MenuItem23"),
                 (QStringList{"*Title-id", "Title", "Date Title", "Custom\u2026"}));
        QString refusal;
        bool okWhileRefused = true;
        WhenReady([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
                  [&] {
                      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                      auto* pattern = dialog->findChild<QLineEdit*>("pattern");
                      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttons");
                      pattern->setText(QStringLiteral("%(uploader)s/%(title)s.%(ext)s"));
                      refusal = dialog->findChild<QLabel*>("preview")->text();
                      okWhileRefused = buttons->button(QDialogButtonBox::Ok)->isEnabled();
                      pattern->setText(QStringLiteral("%(uploader)s - %(title)s.%(ext)s"));
                      buttons->button(QDialogButtonBox::Ok)->click();
                  });
        Choose("MenuItem23", "Custom\u2026");
        QVERIFY2(refusal.contains("files land in the chosen folder"), qPrintable(refusal));
        QVERIFY(!okWhileRefused);
        QCOMPARE(MenuItems("MenuItem23").value(3),
                 QStringLiteral("*Custom: %(uploader)s - %(title)s.%(ext)s\u2026"));
        Child<QLineEdit>("folder_name")->setText(QStringLiteral("/tmp/q"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        const QStringList call = RawCalls().last();
        QCOMPARE(Argument(call, "-o"),
                 "/tmp/q" + QString(QDir::separator()) + "%(uploader)s - %(title)s.%(ext)s");
        QCOMPARE(Argument(call, "--trim-filenames"), QStringLiteral("180"));
    }

    // A format and a clip of one video, chosen in the address list's context menu: the downloader
    // is asked about that video once; the line is marked, the choice reaches its run (also through
    // Download failed again) with the batch's selector as the last resort; a playlist line takes
    // none; editing the line drops its choice.
    void formatAndClipStayWithTheirLine() {
        auto* list = Child<QPlainTextEdit>("amemo");
        LineChoices* choices = nullptr;
        QTRY_VERIFY((choices = m_form->findChild<LineChoices*>()) != nullptr); // soon after start
        const QString video = QStringLiteral("https://youtu.be/a?exit=3");
        list->setPlainText(video + "\nhttps://www.youtube.com/playlist?list=PLx\n");
        list->setFocus();
        QTextCursor caret(list->document()->findBlockByNumber(1));
        list->setTextCursor(caret);
        QVERIFY(!choices->FormatAction().isEnabled());
        QVERIFY(choices->ClipAction().toolTip().contains("playlist"));
        list->setTextCursor(QTextCursor(list->document()->firstBlock()));
        QVERIFY(choices->FormatAction().isEnabled());
        QCOMPARE(choices->FormatAction().shortcut(), QKeySequence("Ctrl+Shift+F"));

        SetScript(QStringLiteral(
            "out:{\"id\":\"a\",\"title\":\"A\",\"duration\":60,\"formats\":["
            "{\"format_id\":\"140\",\"ext\":\"m4a\",\"vcodec\":\"none\",\"acodec\":\"mp4a.40.2\"},"
            "{\"format_id\":\"137\",\"ext\":\"mp4\",\"vcodec\":\"avc1.640028\",\"acodec\":"
            "\"none\",\"width\":1920,\"height\":1080,\"fps\":30}],\"chapters\":[{\"start_time\":"
            "10,\"end_time\":20,\"title\":\"Middle\"}]}\\n\nexit:0"));
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = m_form->findChild<QDialog*>("FormatDialog")) != nullptr);
        auto* table = dialog->findChild<QTableWidget*>("videoTable");
        QTRY_COMPARE(table->rowCount(), 1);
        QCOMPARE(dialog->findChild<QTableWidget*>("audioTable")->rowCount(), 1);
        table->selectRow(0);
        dialog->findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
        const QStringList question = RawCalls().last();
        QCOMPARE(question.mid(0, 3), (QStringList{"-J", "--no-playlist", "--ignore-config"}));
        QCOMPARE(question.last(), video);

        // The clip takes the chapter's times; the video is not asked about again.
        choices->ClipAction().trigger();
        QTRY_VERIFY((dialog = m_form->findChild<QDialog*>("ClipDialog")) != nullptr);
        auto* chapter = dialog->findChild<QComboBox*>("chapter");
        QCOMPARE(chapter->count(), 2);
        chapter->setCurrentIndex(1);
        emit chapter->activated(1);
        QCOMPARE(dialog->findChild<QLineEdit*>("to")->text(), QStringLiteral("0:20"));
        dialog->findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(RawCalls().size(), 1);
        QCOMPARE(list->extraSelections().size(), 1);
        QCOMPARE(LineChoices::Describe(choices->Videos().value(video)),
                 QStringLiteral("Format 137 (1920x1080 30fps, avc1), merged into mp4\n"
                                "Clip 0:10–0:20"));

        const auto checkRun = [&](const QList<QStringList>& calls) {
            QStringList call;
            for (const QStringList& run : calls) {
                if (run.last() == video)
                    call = run;
            }
            QVERIFY2(Argument(call, "-f").startsWith("137+ba/137/bestvideo[height<="),
                     qPrintable(Console()));
            QCOMPARE(Argument(call, "--merge-output-format"), QStringLiteral("mp4/mkv"));
            QCOMPARE(Argument(call, "--download-sections"), QStringLiteral("*0:00:10-0:00:20"));
            QVERIFY(Argument(call, "-o").endsWith("%(title)s-%(id)s [0-10–0-20].%(ext)s"));
        };
        SetScript(QStringLiteral("argexit\nexit:0"));
        ModalAnswerer answerer;
        m_form->startdownClick();
        WaitForBatch(*m_form);
        checkRun(RawCalls());
        QVERIFY(m_form->Downloads()
                    .data(m_form->Downloads().index(0, DownloadsModel::ChoiceColumn))
                    .toString()
                    .contains("format 137 (1920x1080 30fps, avc1), merged into mp4, clip "
                              "0:10–0:20"));
        // Failed, and downloaded again with its choice.
        list->clear();
        QCOMPARE(choices->Videos().size(), 0);
        const qsizetype before = RawCalls().size();
        Child<QPushButton>("Button3")->click();
        WaitForBatch(*m_form);
        checkRun(RawCalls().mid(before));

        // Edited, the line has the batch's choices again.
        list->setPlainText(video);
        choices->Add({{video, choices->Videos().value(video)}});
        QVERIFY(choices->Videos().isEmpty()); // an empty choice is none
        VideoChoice clip;
        clip.to = 5;
        choices->Add({{video, clip}});
        QCOMPARE(list->extraSelections().size(), 1);
        QTextCursor end(list->document());
        end.movePosition(QTextCursor::End);
        end.insertText("x");
        QVERIFY(choices->Videos().isEmpty());
        QCOMPARE(list->extraSelections().size(), 0);
    }

    // Options > Cookies from: none, the browsers installed for this user, or a cookies.txt file
    // checked when chosen and at Start; the downloader gets one source, and the console says
    // which. A downloader too old to keep cookies to their own site gets none, and the menu says
    // why.
    void cookieSourcesInTheOptionsMenu() {
        const BrowserFolders::Made browsers = BrowserFolders::MakeInstalled();
        const auto cleanup = qScopeGuard([&] {
            for (const QString& folder : browsers.folders)
                QDir(folder).removeRecursively();
        });
        const QStringList offered =
            QStringList{"*None"} + browsers.labels + QStringList{"-", "A cookies.txt file…"};
        // While the downloader is asked which version it is, the menu says so.
        const QStringList asking =
            offered + QStringList{"-", "Asking the downloader which version it is… (off)"};
        QCOMPARE(MenuItems("MenuItem12"), asking);
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000));
        QCOMPARE(MenuItems("MenuItem12"), offered);
        Choose("MenuItem12", "Firefox");
        QCOMPARE(MenuItems("MenuItem12").value(1), QStringLiteral("*Firefox"));
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Argument(RawCalls().last(), "--cookies-from-browser"), QStringLiteral("firefox"));
        QVERIFY(Console().contains("Cookies from Firefox (Options > Cookies from)."));

        // A file that holds no cookies is refused with the reason; one with some is taken, and
        // the lines the downloader would print whole are left out.
        auto* options = m_form->findChild<DownloadOptions*>();
        const QString json = m_dir->filePath("cookies.json");
        const QString mine = m_dir->filePath("cookies.txt");
        const auto write = [](const QString& path, const QByteArray& contents) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(contents) == contents.size();
        };
        QVERIFY(write(json, "[{\"name\": \"SID\", \"value\": \"SECRET\"}]"));
        QVERIFY(write(mine, ".youtube.com\tTRUE\t/\tTRUE\t0\tSID\tv\nbroken\tSECRET\n"));
        {
            ModalAnswerer answerer;
            options->ChooseCookiesFile(json);
            options->ChooseCookiesFile(mine);
            QCOMPARE(answerer.Texts().size(), 2);
            QVERIFY2(answerer.Texts()[0].contains("exported as JSON"),
                     qPrintable(answerer.Texts()[0]));
            QVERIFY2(answerer.Texts()[1].endsWith("not in the Netscape format are left out: 2."),
                     qPrintable(answerer.Texts()[1]));
        }
        const QStringList withTheFile = QStringList{"None"} + browsers.labels +
                                        QStringList{"*cookies.txt", "-", "A cookies.txt file…"};
        QCOMPARE(MenuItems("MenuItem12"), withTheFile);
        RunBatch(QStringLiteral("https://youtu.be/b"));
        const QString copy = Argument(RawCalls().last(), "--cookies");
        QVERIFY2(!copy.isEmpty() && copy != mine, qPrintable(Console()));
        QVERIFY(Argument(RawCalls().last(), "--cookies-from-browser").isEmpty());
        QVERIFY(!Console().contains("SECRET"));

        // Spoiled since it was chosen: Start says so and nothing runs.
        QVERIFY(write(mine, "[]"));
        const qsizetype calls = RawCalls().size();
        const QStringList boxes = RunBatch(QStringLiteral("https://youtu.be/c"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains("Options > Cookies from"), qPrintable(boxes[0]));
        QCOMPARE(RawCalls().size(), calls);
        QVERIFY(!m_form->BatchRunning());

        // Before 2023.07.06 yt-dlp could pass cookies to another site on a redirect.
        Choose("MenuItem12", "Firefox");
        CloseForm();
        qputenv("QV_FAKE_VERSION", "2023.07.05");
        const auto version = qScopeGuard([] { qunsetenv("QV_FAKE_VERSION"); });
        OpenForm();
        QSignalSpy checkedOld(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checkedOld.wait(10000));
        const QStringList old = MenuItems("MenuItem12");
        QStringList off{"*None"};
        for (const QString& label : browsers.labels)
            off << label + " (off)";
        off << "-"
            << "A cookies.txt file… (off)";
        QCOMPARE(old.mid(0, off.size()), off);
        QVERIFY2(old.last().startsWith("Cookies need yt-dlp 2023.07.06 or later") &&
                     old.last().endsWith("(off)"),
                 qPrintable(old.last()));
    }

    // A Start with a cookie source before the downloader has told its version asks it first, as
    // part of the batch: the button reads Stop and Esc cancels. One that does not answer in time
    // gets no cookies, and the console and the summary say so.
    void cookiesWaitForTheDownloadersAnswer() {
        const BrowserFolders::Made browsers = BrowserFolders::MakeInstalled();
        const auto cleanup = qScopeGuard([&] {
            for (const QString& folder : browsers.folders)
                QDir(folder).removeRecursively();
        });
        CloseForm();
        qputenv("QV_FAKE_VERSION", "silent");
        const auto version = qScopeGuard([] { qunsetenv("QV_FAKE_VERSION"); });
        OpenForm();
        Choose("MenuItem12", "Firefox");
        Child<QPlainTextEdit>("amemo")->setPlainText("https://youtu.be/a");
        m_form->startdownClick();
        QVERIFY(m_form->BatchRunning());
        QTRY_COMPARE(m_form->windowTitle(), Name() + " — asking the downloader");
        QCOMPARE(Child<QPushButton>("startdown")->text().remove('&'), QStringLiteral("Stop"));
        QVERIFY2(Console().contains("Asking the downloader which version it is before it gets "
                                    "cookies"),
                 qPrintable(Console()));
        QTest::keyClick(Child<QPlainTextEdit>("amemo"), Qt::Key_Escape);
        WaitForBatch(*m_form);
        QVERIFY(RawCalls().isEmpty());
        QVERIFY2(Console().endsWith("https://youtu.be/a: not started\n"), qPrintable(Console()));

        // No answer in time: downloaded without cookies, and said so.
        RunBatch(QStringLiteral("https://youtu.be/b"));
        QCOMPARE(RawCalls().size(), 1);
        QVERIFY(Argument(RawCalls().last(), "--cookies-from-browser").isEmpty());
        const QString withheld = CookiePolicy::WithheldText(CookiePolicy::Sent::WithheldUnknown);
        QCOMPARE(Console().count(withheld), 2); // at the address, and in the summary
        QVERIFY(Console().endsWith(withheld + "\n"));
    }

    // The fake's step that fails with yt-dlp's words the first time only.
    QString Once(const QString& error) const {
        return "onceerr:" + m_dir->filePath(QStringLiteral("once")) + "|ERROR: " + error + "\\n\n";
    }

    // The site limits the session: the strip below the console, the offer's place, shows the wait
    // with the time left, as the title does; Continue now tries again at once, and the strip is
    // the offer's again once the address runs.
    void waitForTheSiteIsShownBelowTheConsole() {
        if (!TestHooks::Enabled())
            QSKIP("needs a build with QUORVANE_TEST_HOOKS");
        qputenv("QUORVANE_WAITS", "600000"); // longer than the test: only Continue now ends it
        const auto restore = qScopeGuard([] { qunsetenv("QUORVANE_WAITS"); });
        SetScript(Once(QStringLiteral("[youtube] a: Video unavailable. This content isn\u2019t "
                                      "available, try again later.")));
        auto* strip = Child<QWidget>("notice");
        auto* continueNow = Child<QPushButton>("noticeGet");
        const auto waitShown = [&] {
            return strip->isVisible() && Child<QLabel>("noticeText")->text().contains("Trying");
        };
        const QString offerCaption = continueNow->text();
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/a"));
        m_form->startdownClick();
        QTRY_VERIFY(waitShown());
        QVERIFY2(m_form->windowTitle().startsWith(Name() + " — waiting 1") &&
                     QRegularExpression(QStringLiteral("waiting 1[45]:\\d\\d$"))
                         .match(m_form->windowTitle())
                         .hasMatch(),
                 qPrintable(m_form->windowTitle()));
        QVERIFY2(Child<QLabel>("noticeText")
                     ->text()
                     .startsWith(
                         "The site limits how many videos it gives in a while. Trying again in 1"),
                 qPrintable(Child<QLabel>("noticeText")->text()));
        QCOMPARE(continueNow->text(), QStringLiteral("&Continue now"));
        QCOMPARE(Child<QPushButton>("noticeLater")->text(), QStringLiteral("Stop"));
        QCOMPARE(RawCalls().size(), 1);
        continueNow->click();
        WaitForBatch(*m_form);
        QCOMPARE(RawCalls().size(), 2);
        // Once the wait is over, the strip is the offer's again: shown where there is one (as on
        // Windows, without ffmpeg).
        QVERIFY(!waitShown());
        QCOMPARE(continueNow->text(), offerCaption);
        QVERIFY2(Console().contains("Done: 1 of 1 downloaded\n"), qPrintable(Console()));
        QVERIFY2(Console().contains("What Quorvane did: waited "), qPrintable(Console()));

        // Stop in the strip ends the batch at once; the address is not downloaded.
        QFile::remove(m_dir->filePath(QStringLiteral("once")));
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/a"));
        m_form->startdownClick();
        QTRY_VERIFY(waitShown());
        Child<QPushButton>("noticeLater")->click();
        WaitForBatch(*m_form);
        QCOMPARE(RawCalls().size(), 3);
        QVERIFY(!waitShown());
        QVERIFY2(Console().contains("Done: 0 of 1 downloaded\n"), qPrintable(Console()));
    }

    // The site asks the person to sign in and no cookies were chosen: the window asks once,
    // naming the first browser of the Cookies menu. Yes chooses it there and runs the address
    // again with its cookies; No lets the address fail and the batch go on; Stop ends the batch.
    void signInAskedWithTheFirstBrowser_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("summary"); // its first line and, when it did something, last
        QTest::newRow("Yes") << int(QMessageBox::Yes)
                             << "Done: 2 of 2 downloaded\n.*\nWhat Quorvane did: took the cookies "
                                "from Firefox when the site asked to sign in\\.\n$";
        QTest::newRow("No") << int(QMessageBox::No)
                            << "Done: 1 of 2 downloaded\n[^\n]*"
                               "Sign in to confirm[^\n]*\n[^\n]*Fake video-b\\.mp4\n$";
        QTest::newRow("Stop") << int(QMessageBox::Cancel)
                              << "Done: 0 of 2 downloaded\n.*b: not started\n$";
    }
    void signInAskedWithTheFirstBrowser() {
        QFETCH(int, answer);
        QFETCH(QString, summary);
        const BrowserFolders::Made browsers = BrowserFolders::MakeInstalled();
        const auto cleanup = qScopeGuard([&] {
            for (const QString& folder : browsers.folders)
                QDir(folder).removeRecursively();
        });
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000));
        SetScript(Once(QStringLiteral("[youtube] a: Sign in to confirm you\u2019re not a bot. Use "
                                      "--cookies-from-browser or --cookies for the "
                                      "authentication.")));
        const QStringList asked = RunBatch(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"),
                                           static_cast<QMessageBox::StandardButton>(answer));
        QCOMPARE(asked, QStringList{"The site asks you to sign in before it gives this video. Use "
                                    "your cookies from " +
                                    browsers.labels.value(0) + "?"});
        QVERIFY2(QRegularExpression(summary, QRegularExpression::DotMatchesEverythingOption)
                     .match(Console())
                     .hasMatch(),
                 qPrintable(Console()));
        const QList<QStringList> calls = Calls();
        if (answer == QMessageBox::Yes) {
            QCOMPARE(calls.size(), 3);
            QCOMPARE(Argument(RawCalls().value(1), "--cookies-from-browser"),
                     QStringLiteral("firefox"));
            QCOMPARE(MenuItems("MenuItem12").value(1), "*" + browsers.labels.value(0));
        } else {
            QCOMPARE(calls.size(), answer == QMessageBox::No ? 2 : 1);
            QVERIFY(Argument(RawCalls().last(), "--cookies-from-browser").isEmpty());
            QCOMPARE(MenuItems("MenuItem12").value(0), QStringLiteral("*None"));
        }
    }

    // utils/vtq may be a launcher (the .deb's runs the first yt-dlp on PATH): the same file while
    // the yt-dlp behind it changes, as when a person's own copy is uninstalled and Debian 12's is
    // found instead. Each batch that gives cookies asks it, and its answer counts for the menu.
    void cookiesFollowWhatTheLauncherRuns() {
        const BrowserFolders::Made browsers = BrowserFolders::MakeInstalled();
        const auto cleanup = qScopeGuard([&] {
            for (const QString& folder : browsers.folders)
                QDir(folder).removeRecursively();
            qunsetenv("QV_FAKE_VERSION");
        });
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000));
        Choose("MenuItem12", "Firefox");
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QCOMPARE(Argument(RawCalls().last(), "--cookies-from-browser"), QStringLiteral("firefox"));

        qputenv("QV_FAKE_VERSION", "2023.03.04");
        RunBatch(QStringLiteral("https://youtu.be/b"));
        QVERIFY(Argument(RawCalls().last(), "--cookies-from-browser").isEmpty());
        QVERIFY2(
            Console().endsWith(CookiePolicy::WithheldText(CookiePolicy::Sent::WithheldOld) + "\n"),
            qPrintable(Console()));
        const QString last = MenuItems("MenuItem12").last();
        QVERIFY2(last.startsWith("Cookies need yt-dlp 2023.07.06 or later"), qPrintable(last));
    }

    // Options > Use my yt-dlp configuration file leaves --ignore-config out; off, as at first,
    // every download has it.
    void ownYtDlpConfigurationOnlyWhenChosen() {
        RunBatch(QStringLiteral("https://youtu.be/a"));
        QVERIFY(RawCalls().last().contains("--ignore-config"));
        Child<QAction>("MenuItem21")->trigger();
        RunBatch(QStringLiteral("https://youtu.be/b"));
        QVERIFY(!RawCalls().last().contains("--ignore-config"));
    }

    // About > Copy diagnostic report: on the clipboard and in a window, with the failed address's
    // command and the end of its log, no cookie value and no home folder.
    void diagnosticReport() {
        QSignalSpy checked(m_form.get(), &TForm1::DownloaderChecked);
        QVERIFY(checked.wait(10000));
        QDir home(QDir::homePath());
        QVERIFY(home.mkpath("Videos"));
        const QString cookies = home.filePath("cookies.txt");
        QFile file(cookies);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(".youtube.com\tTRUE\t/\tTRUE\t0\tSID\tSECRETVALUE\n");
        file.close();
        const auto cleanup = qScopeGuard([&] { QFile::remove(cookies); });
        m_form->findChild<DownloadOptions*>()->ChooseCookiesFile(cookies);
        Child<QLineEdit>("folder_name")->setText(home.filePath("Videos"));
        SetScript(QStringLiteral("out:line one\\n\nout:.youtube.com\\tTRUE\\t/\\tTRUE\\t0\\tSID\\t"
                                 "SECRETVALUE\\n\nexit:1"));
        RunBatch(QStringLiteral("https://youtu.be/ok\nhttps://youtu.be/bad\n"));

        // Put together while the window goes on.
        QSignalSpy shownSpy(m_form.get(), &TForm1::ReportShown);
        Child<QAction>("MenuItem20")->trigger();
        QVERIFY(shownSpy.wait(10000));
        const QString report = QGuiApplication::clipboard()->text();
        auto* shown = m_form->findChild<QPlainTextEdit*>("report");
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->toPlainText(), report);
        QVERIFY2(report.contains("Quorvane: " QUORVANE_VERSION_TEXT " (test build)"),
                 qPrintable(report));
        QVERIFY2(report.contains("Downloader: " + m_form->Downloader()), qPrintable(report));
        QVERIFY(report.contains("Cookies from: file ~/cookies.txt"));
        QVERIFY(report.contains("Save to: ~/Videos"));
        QVERIFY(report.contains("Per-video choices: 0 formats, 0 clips"));
        QVERIFY(report.contains("Last batch: 2 failed"));
        QVERIFY(report.contains("Address: https://youtu.be/bad\nReason: "));
        QVERIFY(report.contains(" --cookies "));
        QVERIFY2(report.contains("line one\n"), qPrintable(report));
        QVERIFY2(!report.contains("SECRETVALUE"), qPrintable(report));
        QVERIFY2(!report.contains(QDir::homePath()), qPrintable(report));
        shown->window()->close();
    }

    // A playlist of more than 100 videos waits for the person's answer, the number in the
    // language's digits: all of them, none (the playlist is not started), or Cancel, which stops.
    void largePlaylistAsksFirst_data() {
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("console");
        QTest::newRow("all") << 101 << int(QMessageBox::Yes) << 102
                             << "Playlist \"Fake playlist\": 101 videos\n";
        QTest::newRow("none") << 1234 << int(QMessageBox::No) << 1
                              << ": not started: its 1,234 videos were not wanted";
        QTest::newRow("cancel stops") << 1234 << int(QMessageBox::Cancel) << 1 << "Stopped.";
    }
    void largePlaylistAsksFirst() {
        QFETCH(int, videos);
        QFETCH(int, answer);
        QFETCH(int, calls);
        QFETCH(QString, console);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        SetScript(QStringLiteral("entries:%1\nexit:0").arg(videos));
        const QStringList boxes =
            RunBatch(QStringLiteral("https://www.youtube.com/playlist?list=PLfake"),
                     QMessageBox::StandardButton(answer));
        QCOMPARE(boxes, QStringList{"Download all " + QLocale().toString(videos) +
                                    " videos of \"Fake playlist\"?"});
        // A start missing: the summary lines of the addresses that did not download say why.
        QStringList why;
        for (const QString& line : Console().split('\n')) {
            if (line.startsWith("https://") && !line.contains("Fake video-"))
                why << line;
        }
        QVERIFY2(RawCalls().size() == calls, qPrintable(why.join('\n')));
        QVERIFY2(Console().contains(console), qPrintable(Console()));
    }

    // Options > Pause between downloads: a wait before each address after the first, which the
    // title and the console show and Stop ends; the downloader spaces its requests too.
    void pauseBetweenDownloads() {
        QCOMPARE(MenuItems("MenuItem13"),
                 (QStringList{"*None", "5 seconds", "15 seconds", "60 seconds"}));
        Choose("MenuItem13", "60 seconds");
        QCOMPARE(MenuItems("MenuItem13").value(3), QStringLiteral("*60 seconds"));
        QString title;
        QString console;
        // The first address ends quickly with the default script, so the 60 seconds begin before
        // the second.
        Child<QPlainTextEdit>("amemo")->setPlainText("https://youtu.be/a\nhttps://youtu.be/b");
        m_form->startdownClick();
        // QTRY_VERIFY runs the event loop while it asks, which is what lets the batch move on to
        // its pause.
        QTRY_VERIFY(m_form->windowTitle().contains("waiting"));
        title = m_form->windowTitle();
        QTRY_VERIFY(Console().contains("Waiting"));
        // Copied before the stop, as the stop adds lines and the "Waiting" line would no longer be
        // the last. The title is copied for the same reason: it goes back to the plain name.
        console = Console();
        m_form->StopBatch();
        WaitForBatch(*m_form);
        QCOMPARE(title, Name() + " — waiting 60 s");
        QVERIFY2(console.endsWith("Waiting 60 seconds before the next download (Options > Pause "
                                  "between downloads).\n"),
                 qPrintable(console));
        // The stop during the pause leaves the second address untried, so one call is all there
        // is.
        QCOMPARE(RawCalls().size(), 1);
        QCOMPARE(Argument(RawCalls().first(), "--sleep-requests"), QStringLiteral("1"));
        QVERIFY(Console().contains("https://youtu.be/b: not started"));
    }

    // Links dropped on the list go to its end, one a line, never into the line under the
    // pointer; during a batch they are for the next one.
    void droppedLinksGoToTheEndOfTheList() {
        auto* list = Child<QPlainTextEdit>("amemo");
        // Plays a whole drop: the enter event is sent first, as a real drag would, and both go to
        // the viewport, which is the widget under the pointer in a scrolling editor.
        const auto drop = [&](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            QTextCursor middle(list->document());
            // Position 5 is inside "https" of the first line. A plain text editor would insert
            // there and break the address in two.
            middle.setPosition(5);
            const QPoint at = list->cursorRect(middle).center();
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(list->viewport(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(list->viewport(), &dropped);
            QVERIFY(dropped.isAccepted());
            // Moving is offered too, but the answer must be a copy: after a move the source may
            // delete what was dragged.
            QCOMPARE(dropped.dropAction(), Qt::CopyAction);
        };
        list->setPlainText(QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b"));
        // The list does not end with a line break, so one has to be added before the first link,
        // or it would be glued to "b". The "&" in the second link must come through unchanged.
        drop({QUrl("https://youtu.be/c"), QUrl("https://www.youtube.com/watch?v=d&list=RDd")});
        QCOMPARE(list->toPlainText(),
                 QStringLiteral("https://youtu.be/a\nhttps://youtu.be/b\n"
                                "https://youtu.be/c\n"
                                "https://www.youtube.com/watch?v=d&list=RDd\n"));

        SetScript(QStringLiteral("sleep:300\nexit:0"));
        // This time the text already ends with a line break, and the expected result shows that no
        // empty line comes between.
        list->setPlainText(QStringLiteral("https://youtu.be/a\n"));
        m_form->startdownClick();
        drop({QUrl("https://youtu.be/later")});
        WaitForBatch(*m_form);
        // The link dropped during the batch is in the list afterwards but was not downloaded.
        QCOMPARE(Calls().size(), 1);
        QCOMPARE(list->toPlainText(),
                 QStringLiteral("https://youtu.be/a\nhttps://youtu.be/later\n"));
    }

    // With Options > Other sites too off, what is put back or dropped goes into the list as it
    // is, and the console names what only that option would take.
    void otherSitesNoteForPutBackAndDrops() {
        auto* list = Child<QPlainTextEdit>("amemo");
        list->clear();
        // Stands for two addresses that an earlier run left behind; the menu item then puts them
        // into the list.
        m_form->Downloads().AddRecovered({"https://youtu.be/a", "https://example.org/v/1"});
        m_form->MenuItem11Click();
        QCOMPARE(list->toPlainText(),
                 QStringLiteral("https://youtu.be/a\nhttps://example.org/v/1\n"));
        QCOMPARE(Console().count("Options > Other sites too would take https://example.org/v/1.\n"),
                 1);

        // Drops plain text here, where the test above drops links, so lines that are no addresses
        // can be part of it.
        const auto drop = [&](const QString& text) {
            QMimeData data;
            data.setText(text);
            const QPoint at = list->viewport()->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(list->viewport(), &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(list->viewport(), &dropped);
            QVERIFY(dropped.isAccepted());
        };
        // Three kinds of line: one taken as it is, one that only the option would take, and one
        // that is no address at all. All three go into the list, and only the second gets a note.
        drop(QStringLiteral("https://youtu.be/c\nhttps://example.org/v/2\nhello\n"));
        QVERIFY(
            list->toPlainText().endsWith("https://youtu.be/c\nhttps://example.org/v/2\nhello\n"));
        QCOMPARE(Console().count("Options > Other sites too would take https://example.org/v/2.\n"),
                 1);
        QVERIFY(!Console().contains("take https://youtu.be"));

        // On, nothing needs saying.
        Child<QAction>("MenuItem14")->trigger();
        drop(QStringLiteral("https://example.org/v/3"));
        QVERIFY(list->toPlainText().endsWith("https://example.org/v/3\n"));
        QVERIFY(!Console().contains("v/3"));
    }

    // After a batch with addresses that failed, were stopped or were not started, one command
    // runs them again, in their order, with the current choices.
    void downloadFailedAgain() {
        auto* again = Child<QPushButton>("Button3");
        QVERIFY(!again->isEnabled());
        QCOMPARE(again->text().remove(QLatin1Char('&')), QStringLiteral("Download failed again"));
        SetScript(QStringLiteral("argexit\nexit:0"));
        RunBatch(QStringLiteral("https://youtu.be/ok\nhttps://youtu.be/x?exit=3\nnope\n"
                                "https://youtu.be/ok2\nhttps://youtu.be/y?exit=4"));
        QVERIFY(again->isEnabled());

        QFile::remove(RecordPath());
        Child<QComboBox>("quality")->setCurrentIndex(3);
        SetScript(QStringLiteral("exit:0"));
        ModalAnswerer answerer;
        again->click();
        QVERIFY(!again->isEnabled());
        WaitForBatch(*m_form);
        QCOMPARE(answerer.Texts(), QStringList());
        const QList<QStringList> calls = Calls();
        QVERIFY2(calls.size() == 2, qPrintable(Console()));
        QCOMPARE(calls[0].last(), QStringLiteral("https://youtu.be/x?exit=3"));
        QCOMPARE(calls[1].last(), QStringLiteral("https://youtu.be/y?exit=4"));
        QCOMPARE(calls[1].at(3), VideoSelector.arg("720"));
        QVERIFY2(Console().endsWith("Done: 2 of 2 downloaded\n" +
                                    Downloaded("https://youtu.be/x?exit=3") +
                                    Downloaded("https://youtu.be/y?exit=4")),
                 qPrintable(Console()));
        // All done: nothing is left to run again.
        QVERIFY(!again->isEnabled());
    }

    // A download that goes on a while shows the busy cursor until it ends; a quick one never.
    void busyCursorDuringALongDownload() {
        SetScript(QStringLiteral("forever"));
        Child<QPlainTextEdit>("amemo")->setPlainText(QStringLiteral("https://youtu.be/a"));
        m_form->startdownClick();
        // overrideCursor() gives a null pointer when no cursor is set. The cursor comes only after
        // a while, hence the repeated asking.
        QTRY_VERIFY(QGuiApplication::overrideCursor());
        m_form->StopBatch();
        WaitForBatch(*m_form);
        QVERIFY(!QGuiApplication::overrideCursor());

        SetScript(QStringLiteral("exit:0"));
        // A quick download is followed through its signal, as the cursor has to be looked at right
        // after the start and again at the end.
        QSignalSpy ended(m_form.get(), &TForm1::BatchFinished);
        m_form->startdownClick();
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(ended.wait());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void exceptionFromAHandlerIsShownAndTheProgramGoesOn() {
        // A bare QObject whose handler throws on any event; it needs no Q_OBJECT, as it has no
        // signals or slots.
        struct Thrower : QObject {
            bool event(QEvent*) override { throw std::runtime_error("handler failed"); }
        } thrower;
        ModalAnswerer answerer;
        QEvent event(QEvent::User);
        // sendEvent() calls the handler within this very call, so the exception must be caught on
        // the way, inside the application's delivery of events. If it were not, it would leave
        // this function and the comparison below would not be reached.
        QApplication::sendEvent(&thrower, &event);
        QCOMPARE(answerer.Texts(), QStringList{"handler failed"});
    }
};

int main(int argc, char** argv) {
    // The application object has to exist before any widget and outlive them all, so it is made
    // first. It is a TApplication and not a plain QApplication, since the last test depends on how
    // it treats exceptions.
    TApplication app(argc, argv);
    TestTForm1 test;
    // qExec() returns the number of failed tests, so the process ends with 0 only when none
    // failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tform1.moc"
