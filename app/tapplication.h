#pragma once

#include <QApplication>

class TForm1;
class TerminationSignals;

// The application object. An exception that escapes an event handler, or that a run reports to
// ApplicationErrors, is shown in a message box and the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    bool notify(QObject* receiver, QEvent* event) override;

    // SIGTERM, SIGINT and SIGHUP end the program the way the main window ends it: its downloader
    // is stopped first. The exit status is 128 + the signal's number, as a shell reports it.
    void EndOnTerminationSignals(TForm1& form);
    // At the session's end (log-out, shut-down; on Windows WM_ENDSESSION) the batch under way
    // leaves its journal for the next start.
    void KeepJournalAtSessionEnd(TForm1& form);

private:
    void ShowError(const QString& message);

    TerminationSignals* m_signals = nullptr;
};
