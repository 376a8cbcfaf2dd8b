#include "commandline.h"

#include <QCommandLineParser>

CommandLine CommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-help" is taken as one option, as Qt's own "-platform" is, not as "-h -e -l -p".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    // Help and version are answered whatever else is there.
    if (parser.isSet(help)) {
        line.m_action = Action::Help;
        line.m_text =
            tr("Usage: quorvane [ADDRESS...]\n"
               "Downloads videos and their sound from web addresses with yt-dlp.\n"
               "\n"
               "The addresses given are added at the end of the address list. When Quorvane is "
               "running already, they go to its window and this start ends.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and end.\n"
               "  -v, --version  Show the version and end.\n");
    } else if (parser.isSet(version)) {
        line.m_action = Action::Version;
        line.m_text = QStringLiteral("Quorvane %1\n").arg(QCoreApplication::applicationVersion());
    } else if (!parsed) {
        line.m_action = Action::Wrong;
        line.m_text = tr("quorvane: %1\nTry \"quorvane --help\" to see what it takes.\n")
                          .arg(parser.errorText());
    } else {
        line.m_addresses = parser.positionalArguments();
    }
    return line;
}
