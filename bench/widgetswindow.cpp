// The reference for start-up that isolates Quorvane's own cost: a main window with the same
// widgets, captions, geometry and menu as Quorvane's (its very layout file), and none of the
// program's logic. It exits once the window is shown and the event loop is idle, and reports its
// peak resident memory.

#include "startupreport.h"
#include "ui_tform1.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    window.show();
    StartupReport::QuitWhenIdle();
    return app.exec();
}
