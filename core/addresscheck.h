#pragma once

#include <QString>
#include <QStringList>

// Which lines of the address list a batch downloads. The address pattern takes the video
// addresses Quorvane was made for; with Options > Other sites too, any http or https address with
// a host passes as well, and the downloader decides whether it knows the site.
class AddressCheck {
public:
    enum class Verdict {
        Address,    // the batch downloads it
        OtherSite,  // a web address that only Options > Other sites too would take
        NotAddress, // neither
    };

    // The address pattern; only the start of the text is anchored.
    static bool IsValidUrl(const QString& text);
    // An http or https address with a host, whole, as a browser's address bar gives it: nothing
    // before or after it, no spaces or control characters inside.
    static bool IsWebAddress(const QString& text);
    static Verdict Judge(const QString& line, bool otherSites);
    static bool Accepts(const QString& line, bool otherSites) {
        return Judge(line, otherSites) == Verdict::Address;
    }
    // The lines a batch walks in a list's text: an empty last line is not counted, an empty line
    // elsewhere is.
    static int CountLines(const QString& text);

    // What copied text adds to the list: its lines (without the spaces around them) that pass,
    // each once and in order, leaving out those the list has already.
    static QStringList NewAddresses(const QString& copied, const QStringList& list,
                                    bool otherSites);
    // The lines of copied or dropped text, without the spaces around them; empty lines left out.
    static QStringList Lines(const QString& text);
};
