// What Quorvane is asked on its command line.

#include "commandline.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("status");
        using Action = CommandLine::Action;
        const QString a = QStringLiteral("https://youtu.be/a");
        const QString b = QStringLiteral("https://youtu.be/b?x=1&y=2");
        QTest::newRow("nothing") << QStringList{"quorvane"} << Action::Run << QStringList() << 0;
        QTest::newRow("addresses")
            << QStringList{"quorvane", a, b} << Action::Run << QStringList{a, b} << 0;
        QTest::newRow("--help") << QStringList{"quorvane", "--help"} << Action::Help
                                << QStringList() << 0;
        QTest::newRow("-h among addresses")
            << QStringList{"quorvane", a, "-h"} << Action::Help << QStringList() << 0;
        QTest::newRow("--version")
            << QStringList{"quorvane", "--version"} << Action::Version << QStringList() << 0;
        QTest::newRow("-v") << QStringList{"quorvane", "-v"} << Action::Version << QStringList()
                            << 0;
        QTest::newRow("help wins over an unknown option")
            << QStringList{"quorvane", "--bogus", "--help"} << Action::Help << QStringList() << 0;
        QTest::newRow("unknown option")
            << QStringList{"quorvane", "--bogus", a} << Action::Wrong << QStringList() << 2;
        QTest::newRow("unknown single-dash word")
            << QStringList{"quorvane", "-hello"} << Action::Wrong << QStringList() << 2;
        QTest::newRow("after --, all addresses")
            << QStringList{"quorvane", "--", "-x", a} << Action::Run << QStringList{"-x", a} << 0;
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QStringList, addresses);
        QFETCH(int, status);
        const CommandLine line = CommandLine::Parse(arguments);
        QCOMPARE(line.What(), action);
        QCOMPARE(line.Addresses(), addresses);
        QCOMPARE(line.Status(), status);
        QCOMPARE(line.Text().isEmpty(), action == CommandLine::Action::Run);
    }

    void unknownOptionIsNamed() {
        const CommandLine line = CommandLine::Parse({"quorvane", "--bogus"});
        QVERIFY2(line.Text().contains("bogus"), qPrintable(line.Text()));
        QVERIFY(line.Text().contains("--help"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
