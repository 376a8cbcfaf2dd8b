#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler is shown in a message box
// and the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
