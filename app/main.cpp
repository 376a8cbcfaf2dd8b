/*
 * Help and version queries are answered before a TApplication exists, and the window is given its
 * addresses before Show() is called.
 */
#include "programstart.h"
#include "programwindows.h"
#include "tapplication.h"

int main(int argc, char* argv[]) {
    if (ProgramStart::Asked(argc, argv))
        return ProgramStart::Answer(argc, argv);
    TApplication app(argc, argv);
    ProgramStart start(QCoreApplication::arguments());
    if (start.Ends())
        return start.Status();
    ProgramWindows windows(app);
    start.Serve(windows.Main());
    windows.Show();
    return app.exec();
}
