// Quorvane as the program sets itself up, which also opens its About window after a moment, as
// "About software" would: scripts/screenshots photographs both windows in each language.

#include "tapplication.h"
#include "tform1.h"
#include "tform2.h"

#include <QTimer>

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    TForm1 form1;
    TForm2 form2(&form1);
    form1.SetAboutWindow(&form2);
    app.EndOnTerminationSignals(form1);
    form1.show();
    QTimer::singleShot(3000, &form1, &TForm1::MenuItem3Click);
    return app.exec();
}
