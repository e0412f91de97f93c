/*
 * Turns errno values into words and into kinds of write failure. The two switches group
 * differently: EFBIG counts as DiskFull but keeps the system's own text.
 */
#include "platform/files/FileErrors.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace platform {

QString describeFileError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("the disk is full");
    case EROFS: return QStringLiteral("the storage is read-only");
    case 0: return QStringLiteral("unknown failure");
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

WriteFailure classifyWriteError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFailure::NotWritable;
    default: return WriteFailure::Other;
    }
}

WriteFailure folderWriteFailure(const QString& path)
{
    QString folder = QFileInfo(path).absoluteFilePath();
    // Climbs to the nearest existing folder: for /a/b/c with only /a present it stops at /a. The
    // root is its own parent, which ends the climb.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder) return WriteFailure::Other;
        folder = parent;
    }
    // Making an entry in a folder needs both write and search permission.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0) return WriteFailure::Other;
    return classifyWriteError(errno);
}

}  // namespace platform
