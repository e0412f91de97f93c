#include "Code/OwnBackgroundFiles.h"

#include "Code/InfoBackground.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("OwnBackground");

// False (logged) when the file stays.
bool removeFile(const QString& folder, const QString& name)
{
    if (!platform::AppPaths::isPlainFileName(name)) {
        QN::QNLog::Log(QStringLiteral("Own background file name refused: \"%1\"").arg(name), QN::QNLog::ERRORE, kGroup);
        return false;
    }
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;  // already gone
    if (info.isDir() && !info.isSymLink()) {
        QN::QNLog::Log(QStringLiteral("Not deleting %1: it is a folder").arg(path), QN::QNLog::ERRORE, kGroup);
        return false;
    }
    QFile file(path);  // a link goes itself, never what it points at
    if (file.remove()) return true;
    QN::QNLog::Log(QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()), QN::QNLog::ERRORE, kGroup);
    return false;
}
}  // namespace

bool deleteOwnBackgroundFiles(const InfoBackground& record)
{
    if (!record.custom) return false;
    const QString folder = platform::AppPaths::inStorage(QStringLiteral("background"));
    return removeFile(folder, record.file) && removeFile(folder, record.fileMiniatura);
}

}  // namespace Code
