// The addresses in what a browser or another program drops on the address list.

#include "droppedaddresses.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

class TestDroppedAddresses : public QObject {
    Q_OBJECT
private slots:
    void addresses_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("addresses");
        const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc&list=RDabc");
        QTest::newRow("a link") << "text/uri-list" << (watch + "\r\n").toUtf8()
                                << QStringList{watch};
        QTest::newRow("a list of links, with a comment")
            << "text/uri-list"
            << QByteArray("# from a page\r\nhttps://youtu.be/a\r\nhttps://youtu.be/b\r\n")
            << QStringList{"https://youtu.be/a", "https://youtu.be/b"};
        QTest::newRow("text, one a line")
            << "text/plain" << QByteArray("  https://youtu.be/a \n\n\r\nhttps://youtu.be/b\r\n")
            << QStringList{"https://youtu.be/a", "https://youtu.be/b"};
        QTest::newRow("text, one line")
            << "text/plain" << QByteArray("youtu.be/x") << QStringList{"youtu.be/x"};
        QTest::newRow("nothing of use") << "image/png" << QByteArray("\x89PNG") << QStringList();
        QTest::newRow("blank text") << "text/plain" << QByteArray(" \n\t\n") << QStringList();
    }
    void addresses() {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, addresses);
        QMimeData mime;
        mime.setData(format, data);
        QCOMPARE(DroppedAddresses::From(mime), addresses);
    }
};

QTEST_GUILESS_MAIN(TestDroppedAddresses)
#include "tst_droppedaddresses.moc"
