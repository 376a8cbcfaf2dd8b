#pragma once

#include <QObject>
#include <QStringList>

class DownloadOptions;
class HandedAddresses;
class QEvent;
class QPlainTextEdit;
class QWidget;

// Addresses handed to the window from elsewhere: links or text dropped on the address list, and,
// with Options > Add copied addresses, what the person copies in any program (not what Quorvane
// copies itself). They go to the end of the list, one a line; during a batch they wait there for
// the next one.
class AddressIntake : public QObject {
    Q_OBJECT
public:
    AddressIntake(QPlainTextEdit& list, const DownloadOptions& options, QObject* parent = nullptr);

    // Addresses handed over by a start of Quorvane: those that pass go to the end, as drops do;
    // the others are named in the console, with why.
    void Take(const HandedAddresses& handed);
    // Says which of the lines only Options > Other sites too would take, while it is off.
    void NoteOtherSites(const QStringList& lines);

signals:
    // A line for the console.
    void Line(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClipboardChanged();

    QPlainTextEdit& m_list;
    QWidget* const m_viewport; // of the list, where things are dropped
    const DownloadOptions& m_options;
    bool m_copiedOthersSaid = false; // that copied addresses of other sites wait for the option
};
