#pragma once

#include <QFlags>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <memory>

// The process class the runner builds on: starts one program with its parameters as separate
// arguments (never through a shell) and gives access to its output pipe and exit status.
class TProcess : public QObject {
    Q_OBJECT
public:
    enum class Option {
        UsePipes = 0x1,       // standard input, output and error of the program are pipes
        StderrToOutput = 0x2, // standard error goes into the output pipe
    };
    Q_DECLARE_FLAGS(Options, Option)

    enum class ShowWindow { Normal, Hide };

    explicit TProcess(QObject* owner = nullptr);
    // Stops a program that still runs, with its process group, without waiting longer than a kill
    // takes.
    ~TProcess() override;

    QString executable() const { return m_executable; }
    void setExecutable(const QString& executable) { m_executable = executable; }
    QStringList parameters() const { return m_parameters; }
    void setParameters(const QStringList& parameters) { m_parameters = parameters; }
    QString workingDirectory() const { return m_workingDirectory; }
    void setWorkingDirectory(const QString& directory) { m_workingDirectory = directory; }
    Options options() const { return m_options; }
    void setOptions(Options options) { m_options = options; }
    ShowWindow showWindow() const { return m_showWindow; }
    void setShowWindow(ShowWindow mode) { m_showWindow = mode; }
    // Folders the program finds programs in before those on PATH (Quorvane's own tools).
    QStringList searchPath() const { return m_searchPath; }
    void setSearchPath(const QStringList& folders) { m_searchPath = folders; }
    // Variables the program gets besides ours.
    QProcessEnvironment environment() const { return m_environment; }
    void setEnvironment(const QProcessEnvironment& additions) { m_environment = additions; }
    // A whole command line to run instead of an executable; never set by this program, so empty.
    QString commandLine() const { return {}; }

    // Starts the program; throws EProcess when it cannot be started.
    void execute();
    // Whether the program runs; one that was left behind stuck still does.
    bool running() const;
    qint64 numBytesAvailable() const;
    qint64 readOutput(char* buffer, qint64 size);
    // What the program wrote to its standard error, when it is not merged into the output.
    QByteArray readErrors();
    // Waits for output or the program's end, for at most `msecs`, without the event loop; the
    // signals are emitted from inside.
    void waitForOutput(int msecs);
    // Qt's text for why the program could not be started.
    QString errorString() const;
    // Whether the program ended by a signal or a crash.
    bool crashed() const;
    // The exit status; a program ended by a signal or a crash gets 128 + the signal number.
    int exitStatus() const;
    // Ends the program and the process group it leads, allowing `grace` to terminate cleanly.
    // Blocks until they are gone, for at most `grace` and the time a kill takes; a group that is
    // stuck even then is left to LingeringProcesses.
    void stop(std::chrono::milliseconds grace);

    // The same without blocking: the request to terminate, the kill, and whether anything of the
    // program's process group is still there (the program included, until it is reaped).
    void terminateGroup();
    void killGroup();
    bool groupAlive() const;
    // Once the group is gone: it need no longer be stopped when we end (OrphanGuard).
    void forgetGroup();
    // The group is stuck: LingeringProcesses takes the program and its group, and this object is
    // free for the next run.
    void leaveGroup();

signals:
    void outputReady();
    void errorsReady();
    void finished();

private:
    void NewProcess();

    std::unique_ptr<QProcess> m_process;
    qint64 m_group = 0;        // the program's group, as ChildSetup::Started() gave it
    bool m_leftBehind = false; // the program was stuck and left to LingeringProcesses
    QString m_executable;
    QStringList m_parameters;
    QString m_workingDirectory;
    QStringList m_searchPath;
    QProcessEnvironment m_environment;
    Options m_options;
    ShowWindow m_showWindow = ShowWindow::Normal;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TProcess::Options)
