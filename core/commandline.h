#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What Quorvane is asked on its command line: `quorvane [ADDRESS…]`, or its help or version. The
// arguments are the program's after Qt took its own (such as -platform or -session).
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Action {
        Run,     // with the addresses given, if any
        Help,    // print Text() and end with 0
        Version, // print Text() and end with 0
        Wrong,   // print Text() on standard error and end with Status()
    };

    // `arguments`: the program's name first, as QCoreApplication::arguments() gives them.
    static CommandLine Parse(const QStringList& arguments);

    Action What() const { return m_action; }
    const QStringList& Addresses() const { return m_addresses; }
    const QString& Text() const { return m_text; }
    int Status() const { return m_action == Action::Wrong ? 2 : 0; }

private:
    Action m_action = Action::Run;
    QStringList m_addresses;
    QString m_text;
};
