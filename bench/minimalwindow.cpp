// The reference for start-up: the least a Qt program does to show an empty main window. It exits
// once the window is shown and the event loop is idle, and reports its peak resident memory.

#include "startupreport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    StartupReport::QuitWhenIdle();
    return app.exec();
}
