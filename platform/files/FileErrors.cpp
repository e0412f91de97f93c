#include "platform/files/FileErrors.h"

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

}  // namespace platform
