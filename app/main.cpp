#include "tapplication.h"
#include "tform1.h"
#include "tform2.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    TForm1 form1;
    TForm2 form2(&form1);
    form1.SetAboutWindow(&form2);
    app.EndOnTerminationSignals(form1);
    form1.show();
    return app.exec();
}
