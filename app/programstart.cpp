/*
 * Decides whether a start ends at once or goes on to a window. Asked() scans the raw arguments
 * before any Qt application exists, and Answer() creates its own. Otherwise the constructor leaves
 * m_status at -1 when the line says run and no other instance took the addresses.
 */
#include "programstart.h"

#include "handedaddresses.h"
#include "programconsole.h"
#include "quorvane_build.h"
#include "tform1.h"
#include "translations.h"

#include <QCoreApplication>

#include <cstring>

bool ProgramStart::Asked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // Options end here, so `-- --help` gives false.
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "-help", "-?", "-v", "--version", "-version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

int ProgramStart::Answer(int& argc, char** argv) {
    // Without a window system, so that the help shows where there is no display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION_TEXT));
    Translations::Install(QLocale::system());
    const CommandLine line = CommandLine::Parse(QCoreApplication::arguments());
    ProgramConsole::Write(line.Text(), line.What() == CommandLine::Action::Wrong);
    return line.Status();
}

ProgramStart::ProgramStart(const QStringList& arguments)
    : m_line(CommandLine::Parse(arguments))
    , m_channel(HandedAddresses::MaxBytes) {
    // Returns before the channel is opened, so a refused line never reaches a running instance.
    if (m_line.What() != CommandLine::Action::Run) {
        ProgramConsole::Write(m_line.Text(), m_line.What() == CommandLine::Action::Wrong);
        m_status = m_line.Status();
        return;
    }
    // Opened even with no addresses; any outcome but Handed lets this start go on, listening or
    // not.
    if (m_channel.Open(HandedAddresses::Message(m_line.Addresses())) ==
        InstanceChannel::Outcome::Handed)
        m_status = 0;
}

void ProgramStart::Serve(TForm1& form) {
    // In English, for the diagnostic report.
    form.SetOtherStarts(m_channel.State() == InstanceChannel::Outcome::Listening
                            ? QStringLiteral("listening")
                            : QStringLiteral("not listening, %1").arg(m_channel.Reason()));
    // With the form as context, the connection ends with it, so the captured reference cannot
    // dangle.
    QObject::connect(&m_channel, &InstanceChannel::Received, &form,
                     [&form](const QByteArray& message) {
                         form.TakeAddresses(HandedAddresses::Read(message));
                         form.ComeForward();
                     });
    // This start's own addresses take the same Message() and Read() round trip as handed ones.
    if (!m_line.Addresses().isEmpty())
        form.TakeAddresses(HandedAddresses::Read(HandedAddresses::Message(m_line.Addresses())));
}
