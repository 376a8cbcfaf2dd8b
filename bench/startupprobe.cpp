// Quorvane's own start-up, as the program does it, ending at the first idle moment.

#include "programstart.h"
#include "programwindows.h"
#include "startupreport.h"
#include "tapplication.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    ProgramStart start(QCoreApplication::arguments());
    if (start.Ends())
        return start.Status();
    ProgramWindows windows(app);
    start.Serve(windows.Main());
    windows.Show();
    StartupReport::QuitWhenIdle();
    return app.exec();
}
