#pragma once

#include "commandline.h"
#include "instancechannel.h"

class TForm1;

// What a start of Quorvane does with its command line before any window: it answers --help and
// --version, refuses an option it does not know, and hands its addresses to the Quorvane already
// running for the same user, if one is, ending at once. Otherwise it listens for later starts'
// addresses and gives them, and its own, to the main window.
class ProgramStart {
public:
    // Whether --help or --version is asked: answered by Answer() with no display needed.
    static bool Asked(int argc, char** argv);
    // Prints the answer; the program's exit status.
    static int Answer(int& argc, char** argv);

    // `arguments`: the application's, after Qt took its own.
    explicit ProgramStart(const QStringList& arguments);

    // This start ends here, with Status().
    bool Ends() const { return m_status >= 0; }
    int Status() const { return m_status; }
    // The window takes this start's addresses, later starts' as they come, and comes forward
    // for them.
    void Serve(TForm1& form);

private:
    CommandLine m_line;
    InstanceChannel m_channel;
    int m_status = -1;
};
