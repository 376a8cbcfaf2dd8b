#include "tapplication.h"

#include "applicationerrors.h"
#include "programicon.h"
#include "quorvane_build.h"
#include "resources.h"
#include "terminationsignals.h"
#include "tform1.h"
#include "translations.h"

#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>

#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Quorvane"));
    setApplicationVersion(QStringLiteral(QUORVANE_VERSION_TEXT));
    // Matches the installed .desktop file, so that desktops show the right icon and name.
    setDesktopFileName(QStringLiteral("org.example.quorvane"));

    Translations::Install(QLocale::system());
    QuorvaneInitResources();
    // Title bars and task switchers use the small sizes; the desktop's menu takes the installed
    // icon theme. A size is read when the desktop first asks for it.
    auto* icon = new ProgramIcon;
    for (const int size : {16, 24, 32, 48, 64})
        icon->AddFile(QStringLiteral(":/icons/quorvane-%1.png").arg(size), size);
    setWindowIcon(QIcon(icon));
    ApplicationErrors::SetHandler([this](const QString& message) { ShowError(message); });
}

TApplication::~TApplication() {
    ApplicationErrors::SetHandler({});
}

void TApplication::ShowError(const QString& message) {
    QMessageBox::critical(activeWindow(), applicationName(), message);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return false;
}

void TApplication::EndOnTerminationSignals(TForm1& form) {
    if (!m_signals)
        m_signals = new TerminationSignals(this);
    connect(m_signals, &TerminationSignals::Received, &form,
            [&form](int signal) { form.QuitNow(128 + signal); });
}

void TApplication::KeepJournalAtSessionEnd(TForm1& form) {
    connect(this, &QGuiApplication::commitDataRequest, &form,
            [&form](QSessionManager&) { form.SessionEnding(); });
}
