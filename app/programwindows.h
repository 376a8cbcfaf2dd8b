#pragma once

#include "tform1.h"
#include "tform2.h"

class TApplication;

// The program's two windows as it sets them up at start: the main window and, hidden until asked
// for, the About window; signals that ask the program to end end it through the main window, and
// the session's end leaves the batch's journal. The program, its start-up probe and the test
// programs that play it share this.
class ProgramWindows {
public:
    explicit ProgramWindows(TApplication& application);

    TForm1& Main() { return m_form1; }
    void Show() { m_form1.show(); }

private:
    TForm1 m_form1;
    TForm2 m_form2;
};
