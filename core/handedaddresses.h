#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Addresses that another start of Quorvane hands to the one already running (`quorvane ADDRESS…`,
// or a desktop's "Open with"): the message is the addresses, one a line, in UTF-8. What arrives is
// bounded, so that no peer can flood the window: at most MaxBytes and MaxLines lines are taken,
// and a line cut by the bound is left out whole rather than taken as half an address.
class HandedAddresses {
public:
    static constexpr qsizetype MaxBytes = 64 * 1024;
    static constexpr int MaxLines = 1000;
    // How much of a refused line the console shows.
    static constexpr qsizetype ShownLength = 160;

    enum class Kind {
        Address,   // the address check takes it
        OtherSite, // a web address that only Options > Other sites too would take
        File,      // a local file's path or a file: address
        Refused,   // anything else
    };

    // The message that hands these addresses over.
    static QByteArray Message(const QStringList& addresses);
    // The lines of a message, without the spaces around them, empty ones left out. A line ends at
    // a line feed (a carriage return before it goes too) or a zero byte; bytes that are not UTF-8
    // read as U+FFFD.
    static HandedAddresses Read(const QByteArray& message);

    static Kind Judge(const QString& line, bool otherSites);
    // A refused line as the console names it: shortened, with nothing that could upset the view.
    static QString Shown(const QString& line);

    QStringList lines;
    bool cut = false; // more was sent than was taken
};
