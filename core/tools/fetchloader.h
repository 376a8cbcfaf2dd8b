#pragma once

#include <QCoreApplication>
#include <QString>

class FetchModule;

// Loads the fetch module (fetchmodule.h) from the `modules` folder beside the program, once, at
// its first use.
class FetchLoader {
    Q_DECLARE_TR_FUNCTIONS(FetchLoader)

public:
    // The module, or null with what went wrong in `error`. A failed load is tried
    // again at the next call.
    static FetchModule* Module(QString* error = nullptr);
    // Where it is looked for, without the system's file suffix.
    static QString Path();
};
