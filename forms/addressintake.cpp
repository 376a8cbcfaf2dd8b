#include "addressintake.h"

#include "addresscheck.h"
#include "addresslist.h"
#include "downloadoptions.h"
#include "droppedaddresses.h"
#include "handedaddresses.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

// The texts moved here from the main window, whose context they keep.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TForm1)
    friend class ::AddressIntake;
};

} // namespace

AddressIntake::AddressIntake(QPlainTextEdit& list, const DownloadOptions& options, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_viewport(list.viewport())
    , m_options(options) {
    m_viewport->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &AddressIntake::ClipboardChanged);
}

bool AddressIntake::eventFilter(QObject* watched, QEvent* event) {
    // Only drags and drops are looked at: the list may be going, with its other events.
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if ((!drag && event->type() != QEvent::Drop) || watched != m_viewport)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    // Text dragged within the list moves as in any text box.
    const auto* source = qobject_cast<const QWidget*>(drop->source());
    if (source && (source == &m_list || m_list.isAncestorOf(source)))
        return QObject::eventFilter(watched, event);
    const QStringList addresses = DroppedAddresses::From(*drop->mimeData());
    if (addresses.isEmpty())
        return QObject::eventFilter(watched, event);
    // Never into the line under the pointer: at the end, one a line.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (!drag) {
        AddressList::Add(m_list, addresses);
        NoteOtherSites(addresses);
    }
    return true;
}

void AddressIntake::ClipboardChanged() {
    // What Quorvane copies itself (an address, the diagnostic report) is not the person's.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_options.CopiedAddresses() || clipboard->ownsClipboard())
        return;
    const QString copied = clipboard->text();
    const QStringList added =
        AddressCheck::NewAddresses(copied, AddressList::Lines(m_list), m_options.OtherSites());
    if (!added.isEmpty())
        AddressList::Add(m_list, added);
    // What a person copies elsewhere is theirs: no address of it is named, and the rule is said
    // once.
    if (m_options.OtherSites() || m_copiedOthersSaid)
        return;
    for (const QString& line : AddressCheck::Lines(copied)) {
        if (AddressCheck::Judge(line, false) == AddressCheck::Verdict::OtherSite) {
            m_copiedOthersSaid = true;
            emit Line(Texts::tr("Copied addresses of other sites are taken only with Options > "
                                "Other sites too."));
            return;
        }
    }
}

void AddressIntake::NoteOtherSites(const QStringList& lines) {
    if (m_options.OtherSites())
        return;
    QStringList others;
    for (const QString& line : lines) {
        if (AddressCheck::Judge(line, false) == AddressCheck::Verdict::OtherSite &&
            !others.contains(line))
            others << line;
    }
    if (!others.isEmpty())
        emit Line(Texts::tr("Options > Other sites too would take %1.")
                      .arg(others.join(QStringLiteral(", "))));
}

void AddressIntake::Take(const HandedAddresses& handed) {
    const bool otherSites = m_options.OtherSites();
    const QStringList added = AddressCheck::NewAddresses(handed.lines.join(QLatin1Char('\n')),
                                                         AddressList::Lines(m_list), otherSites);
    if (!added.isEmpty())
        AddressList::Add(m_list, added);
    for (const QString& line : handed.lines) {
        const HandedAddresses::Kind kind = HandedAddresses::Judge(line, otherSites);
        if (kind == HandedAddresses::Kind::File)
            emit Line(
                Texts::tr("Not a web address, left out: %1").arg(HandedAddresses::Shown(line)));
        else if (kind == HandedAddresses::Kind::Refused)
            emit Line(Texts::tr("Not an address, left out: %1").arg(HandedAddresses::Shown(line)));
    }
    NoteOtherSites(handed.lines);
    if (handed.cut)
        emit Line(Texts::tr("More addresses were handed over than are taken at once (%n at most); "
                            "the rest were left out.",
                            nullptr, HandedAddresses::MaxLines));
}
