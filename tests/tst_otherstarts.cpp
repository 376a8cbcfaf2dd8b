// Addresses handed over from anywhere: Quorvane's own command line, and later starts of the real
// program, which give their addresses to the window that runs (this test's, set up as the
// program sets up its own) and end at once. Each test has a runtime folder of its own.

#include "formtest.h"
#include "instancechannel.h"
#include "programstart.h"

#include <QProcess>

class TestOtherStarts : public FormTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<ProgramStart> m_start;

    static QProcessEnvironment Environment(const QString& runtime) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // The program of the build tree has no plugins beside it: it takes this test's.
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           QCoreApplication::libraryPaths().join(QDir::listSeparator()));
        return environment;
    }
    // A start of the real program; it is to end by itself, with `status`.
    void Start(QProcess& process, const QStringList& arguments) {
        process.setProcessEnvironment(Environment(m_runtime->path()));
        process.start(QStringLiteral(QUORVANE_PATH), arguments);
        QVERIFY(process.waitForStarted());
    }
    static void Ended(QProcess& process, int status) {
        // The window answers the start while this waits.
        QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 20000);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
    }
    QStringList List() const {
        return Child<QPlainTextEdit>("amemo")->toPlainText().split(QLatin1Char('\n'),
                                                                   Qt::SkipEmptyParts);
    }

private slots:
    void init() {
        m_runtime = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(m_runtime->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
        OpenForm();
    }
    void cleanup() {
        m_start.reset();
        CloseForm();
        m_runtime.reset();
    }

    // The first start takes its own addresses as later ones' are taken.
    void firstTakesItsOwn() {
        const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
        m_start = std::make_unique<ProgramStart>(
            QStringList{"quorvane", watch, "/home/someone/film.mp4", "https://example.org/v/1"});
        QVERIFY(!m_start->Ends());
        m_start->Serve(*m_form);
        QCOMPARE(List(), QStringList{watch});
        QVERIFY2(Console().contains("Not a web address, left out: /home/someone/film.mp4"),
                 qPrintable(Console()));
        QVERIFY(Console().contains("Options > Other sites too would take https://example.org/v/1"));
    }

    void secondHandsOver() {
        const QString first = QStringLiteral("https://youtu.be/aaaaaaaaaaa");
        const QString second = QStringLiteral("https://youtu.be/bbbbbbbbbbb");
        m_start = std::make_unique<ProgramStart>(QStringList{"quorvane", first});
        QVERIFY(!m_start->Ends());
        m_start->Serve(*m_form);
        m_form->showMinimized();
        QProcess process;
        Start(process, {second, first, "file:///home/someone/a.mp4", "hello"});
        Ended(process, 0);
        // Nothing shown, nothing said by the start that handed over.
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QTRY_COMPARE(List(), (QStringList{first, second}));
        QVERIFY2(Console().contains("Not a web address, left out: file:///home/someone/a.mp4"),
                 qPrintable(Console()));
        QVERIFY(Console().contains("Not an address, left out: hello"));
        QVERIFY(!m_form->isMinimized());
    }

    // A start without addresses only brings the window forward; --help, --version and an
    // unknown option are answered by the start itself, which ends.
    void startsThatEndThemselves_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("no addresses") << QStringList() << 0 << QString() << QString();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: quorvane" << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Quorvane 1." << QString();
        QTest::newRow("unknown option")
            << QStringList{"--bogus", "https://youtu.be/ccccccccccc"} << 2 << QString() << "bogus";
    }
    void startsThatEndThemselves() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        m_start = std::make_unique<ProgramStart>(QStringList{"quorvane"});
        m_start->Serve(*m_form);
        QProcess process;
        Start(process, arguments);
        Ended(process, status);
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(output.isEmpty() ? out.isEmpty() : out.contains(output), qPrintable(out));
        if (!error.isEmpty())
            QVERIFY2(err.contains(error), qPrintable(err));
        QCOMPARE(List(), QStringList());
    }

    // Two starting at once end with one listening, the other having handed over to it.
    void twoAtOnceEndWithOneListener() {
        QProcess a;
        QProcess b;
        Start(a, {"https://youtu.be/aaaaaaaaaaa"});
        Start(b, {"https://youtu.be/bbbbbbbbbbb"});
        QTRY_VERIFY_WITH_TIMEOUT(
            a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 20000);
        QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
        QProcess& running = &ended == &a ? b : a;
        QCOMPARE(ended.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);
        // The one that runs listens: a third start (this test, from another thread) reaches it.
        InstanceChannel::Outcome third = InstanceChannel::Outcome::Alone;
        QThread* thread = QThread::create([&] {
            InstanceChannel channel(16);
            third = channel.Open({});
        });
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 20000);
        thread->wait();
        delete thread;
        QCOMPARE(third, InstanceChannel::Outcome::Handed);
        // Its end is not what is tested: a window of the offscreen platform hears no close.
        running.kill();
        QVERIFY(running.waitForFinished(20000));
    }
};

QTEST_MAIN(TestOtherStarts)
#include "tst_otherstarts.moc"
