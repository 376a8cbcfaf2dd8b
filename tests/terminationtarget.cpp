// Quorvane as the program sets itself up, with a batch of the addresses given as arguments under
// way: tst_termination sends it signals and looks for what it leaves behind.

#include "programwindows.h"
#include "tapplication.h"

#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    ProgramWindows windows(app);
    windows.Show();

    TForm1& form = windows.Main();
    form.findChild<QPlainTextEdit*>(QStringLiteral("amemo"))
        ->setPlainText(app.arguments().mid(1).join(QLatin1Char('\n')));
    QTimer::singleShot(0, &form, &TForm1::startdownClick);
    return app.exec();
}
