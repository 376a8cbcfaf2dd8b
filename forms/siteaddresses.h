#pragma once

#include <QString>

// The maker's web site: its host name, the pages the program opens there, and how they are
// opened. Every address is made from the one host name here.
class SiteAddresses {
public:
    static QString SiteHost();
    static QString ProductKey();
    // "http://" + host: what "Check for new version" opens.
    static QString HomePage();
    // "https://" + host: the link in the About window.
    static QString SecureHomePage();
    // The problem-report page for this product.
    static QString ReportPage();

    // Opens the address in the default browser; a failure is not reported.
    static void OpenInBrowser(const QString& address);
};
