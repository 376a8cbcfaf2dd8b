#pragma once

#include <QObject>

class DownloadOptions;
class QAction;
class QComboBox;
class QLineEdit;

// The main window's side of RememberedChoices: puts the kept folder, kind, quality and the Options
// menu's choices into the controls at the first activation, and keeps what the person chooses
// afterwards while the "Remember folder and choices" command is checked. The quality list holds
// each option's position in QualityCatalogue::All() as its data, the kind list "video" or "audio".
class KeptChoices : public QObject {
    Q_OBJECT
public:
    KeptChoices(QAction& remember, QComboBox& kind, QComboBox& quality, QLineEdit& folder,
                DownloadOptions& options, QObject* parent = nullptr);

    // Once the controls hold the first activation's values.
    void Restore();
    // The command was checked or unchecked: unchecked forgets what was kept.
    void SetEnabled(bool enabled);

private:
    void Remember();

    QAction& m_remember;
    QComboBox& m_kind;
    QComboBox& m_quality;
    QLineEdit& m_folder;
    DownloadOptions& m_options;
    bool m_restored = false; // changes before that are the set-up's, not the person's
};
