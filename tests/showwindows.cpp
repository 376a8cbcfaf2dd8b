// Quorvane as the program sets itself up, which also opens its About window after a moment, as
// "About software" would: scripts/screenshots photographs both windows in each language.

#include "programwindows.h"
#include "tapplication.h"

#include <QTimer>

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    ProgramWindows windows(app);
    windows.Show();
    QTimer::singleShot(3000, &windows.Main(), &TForm1::MenuItem3Click);
    return app.exec();
}
