// The channel through which a start of Quorvane hands its addresses to the one already running:
// two channels in this one process, the second finding the first.

#include "instancechannel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

class TestInstanceChannel : public QObject {
    Q_OBJECT

    static constexpr qsizetype Limit = 1024;

    // A private folder, as the user's runtime folder is.
    static QString Private(const QTemporaryDir& dir) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dir.path();
    }

    // Opens a second channel while this thread goes on serving the first: the second waits for
    // the first's answer.
    static InstanceChannel::Outcome OpenBeside(const QString& folder, const QByteArray& message) {
        InstanceChannel::Outcome outcome = InstanceChannel::Outcome::Alone;
        QThread* thread = QThread::create([&] {
            InstanceChannel second(Limit, folder);
            outcome = second.Open(message);
        });
        thread->start();
        while (!thread->isFinished())
            QTest::qWait(10);
        thread->wait();
        delete thread;
        return outcome;
    }

private slots:
    void secondFindsFirst_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("addresses") << QByteArray("https://youtu.be/a\nhttps://youtu.be/b\n")
                                   << QByteArray("https://youtu.be/a\nhttps://youtu.be/b\n");
        // A start without addresses still brings the window forward.
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("past the bound, cut one byte after it")
            << QByteArray(Limit * 4, 'x') << QByteArray(Limit + 1, 'x');
    }
    void secondFindsFirst() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, received);
        QTemporaryDir dir;
        InstanceChannel first(Limit, Private(dir));
        QCOMPARE(first.Open("ignored"), InstanceChannel::Outcome::Listening);
        QVERIFY(first.Reason().isEmpty());
        QSignalSpy spy(&first, &InstanceChannel::Received);
        QCOMPARE(OpenBeside(dir.path(), message), InstanceChannel::Outcome::Handed);
        QTRY_COMPARE(spy.size(), 1);
        QByteArray got = spy.at(0).at(0).toByteArray();
        // Windows sends a start without addresses as an empty line.
        if (got == "\n")
            got.clear();
        QCOMPARE(got, received);
        // And the next one too.
        QCOMPARE(OpenBeside(dir.path(), "https://youtu.be/c\n"), InstanceChannel::Outcome::Handed);
        QTRY_COMPARE(spy.size(), 2);
    }

    // Once the first is gone, the next start listens itself.
    void firstGone() {
        QTemporaryDir dir;
        {
            InstanceChannel first(Limit, Private(dir));
            QCOMPARE(first.Open({}), InstanceChannel::Outcome::Listening);
        }
        InstanceChannel next(Limit, dir.path());
        QCOMPARE(next.Open({}), InstanceChannel::Outcome::Listening);
    }

#ifndef Q_OS_WIN
    // A killed Quorvane leaves its socket: no one answers there, and the next start takes its
    // place.
    void staleSocketReplaced() {
        QTemporaryDir dir;
        const QString path = Private(dir) + QStringLiteral("/quorvane-addresses");
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QCOMPARE(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(stale, 1), 0);
        ::close(stale);
        QVERIFY(QFile::exists(path));
        InstanceChannel next(Limit, dir.path());
        QCOMPARE(next.Open({}), InstanceChannel::Outcome::Listening);
        QSignalSpy spy(&next, &InstanceChannel::Received);
        QCOMPARE(OpenBeside(dir.path(), "https://youtu.be/a\n"), InstanceChannel::Outcome::Handed);
        QTRY_COMPARE(spy.size(), 1);
    }

    // Where others may write, a socket or a lock could be put in the channel's place: there is
    // none, and nothing is made there.
    void folderNotPrivateRefused_data() {
        QTest::addColumn<QFile::Permissions>("permissions");
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QTest::newRow("0755") << (owner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
        QTest::newRow("0770") << (owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup);
    }
    void folderNotPrivateRefused() {
        QFETCH(QFile::Permissions, permissions);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), permissions));
        InstanceChannel channel(Limit, dir.path());
        QCOMPARE(channel.Open({}), InstanceChannel::Outcome::Alone);
        QVERIFY(!channel.Reason().isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
    }

    void missingFolderRefused() {
        QTemporaryDir dir;
        InstanceChannel channel(Limit, dir.filePath(QStringLiteral("none")));
        QCOMPARE(channel.Open({}), InstanceChannel::Outcome::Alone);
    }
#endif

    // A peer that connects and then says nothing is dropped at the deadline; meanwhile, and after
    // it, other starts get through.
    void stuckPeerDropped() {
        QTemporaryDir dir;
        InstanceChannel first(Limit, Private(dir));
        QCOMPARE(first.Open({}), InstanceChannel::Outcome::Listening);
        QSignalSpy spy(&first, &InstanceChannel::Received);
#ifndef Q_OS_WIN
        const int stuck = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path,
                 QFile::encodeName(dir.path() + QStringLiteral("/quorvane-addresses")).constData(),
                 sizeof address.sun_path);
        QCOMPARE(::connect(stuck, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::send(stuck, "https://youtu.be/half", 21, 0), 21);
        QCOMPARE(OpenBeside(dir.path(), "https://youtu.be/a\n"), InstanceChannel::Outcome::Handed);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("https://youtu.be/a\n"));
        // Dropped: the stuck peer's end is closed, and what it sent went nowhere.
        char answer = 0;
        QTRY_COMPARE_WITH_TIMEOUT(::recv(stuck, &answer, 1, MSG_DONTWAIT), 0,
                                  InstanceChannel::DeadlineMs * 3);
        ::close(stuck);
        QCOMPARE(spy.size(), 1);
#endif
        const qsizetype before = spy.size();
        QCOMPARE(OpenBeside(dir.path(), "https://youtu.be/b\n"), InstanceChannel::Outcome::Handed);
        QTRY_COMPARE(spy.size(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
