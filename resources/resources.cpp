#include "resources.h"

#include <QtGlobal>

// The library's resources are compiled in statically; the program calls this once so the
// linker keeps them.
void QuorvaneInitResources() {
    Q_INIT_RESOURCE(resources);
}
