/*
 * Builds the application first, then its windows, and runs the event loop.
 */
#include "programwindows.h"
#include "tapplication.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    ProgramWindows windows(app);
    windows.Show();
    return app.exec();
}
