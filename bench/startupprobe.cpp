// Quorvane's own start-up, as the program does it, ending at the first idle moment.

#include "programwindows.h"
#include "startupreport.h"
#include "tapplication.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    ProgramWindows windows(app);
    windows.Show();
    StartupReport::QuitWhenIdle();
    return app.exec();
}
