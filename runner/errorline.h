#pragma once

#include <QCoreApplication>
#include <QString>

// The console's line for a run that failed (the runner's failure text): "Error ! ", then why.
class ErrorLine {
    Q_DECLARE_TR_FUNCTIONS(DownloadBatch)

public:
    static QString For(const QString& failure);
};
