// Quorvane as the program sets itself up, with a batch of the addresses given as arguments under
// way: tst_termination sends it signals and looks for what it leaves behind.

#include "tapplication.h"
#include "tform1.h"
#include "tform2.h"

#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    TForm1 form1;
    TForm2 form2(&form1);
    form1.SetAboutWindow(&form2);
    app.EndOnTerminationSignals(form1);
    form1.show();

    form1.findChild<QPlainTextEdit*>(QStringLiteral("amemo"))
        ->setPlainText(app.arguments().mid(1).join(QLatin1Char('\n')));
    QTimer::singleShot(0, &form1, &TForm1::startdownClick);
    return app.exec();
}
