#include "programidentity.h"

#include <QFileInfo>

ProgramIdentity ProgramIdentity::Of(const QString& program) {
    const QFileInfo file(program);
    ProgramIdentity identity;
    if (!file.isFile())
        return identity;
    identity.m_file = file.canonicalFilePath();
    identity.m_size = file.size();
    identity.m_modified = file.lastModified();
    return identity;
}
