/*
 * Works out where each cell kind's thumbnail is read from and holds one cell cache per kind. Names
 * of custom puppets, scenes and own photos must pass `inFolder`, which joins them to a storage
 * folder; built-in names go out as the record gives them. An empty address makes the cell's load
 * end as failed without reading a file.
 */
#include "Components/grid/IconCells.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"

#include <QFileInfo>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("IconCell");

// A storage folder as the catalogue names it, else where it would be.
QString folderOr(QString Code::Libreria::*folder, const QString& storageName)
{
    // Looked up on each call, so a catalogue that arrives later, or names another folder, counts
    // from the next address asked for.
    const Code::Libreria* lib = Code::Core::libreria();
    const QString dir = lib ? lib->*folder : QString();
    return dir.isEmpty() ? platform::AppPaths::inStorage(storageName) : dir;
}

// `name` inside `folder`, when it is a plain file name; names come from
// files in storage, so anything else is refused (logged) and loads nothing.
QString inFolder(const QString& folder, const QString& name)
{
    if (!platform::AppPaths::isPlainFileName(name)) {
        QN::QNLog::Log(QStringLiteral("Thumbnail name refused: \"%1\"").arg(name), QN::QNLog::ERRORE, kGroup);
        return {};
    }
    return folder + QLatin1Char('/') + name;
}
}  // namespace

QString IconPuppet::thumbnailAddress() const
{
    const QString file = infoPuppet()->fileMiniatura.value_or(QString());
    if (!infoPuppet()->custom()) return file;
    return inFolder(folderOr(&Code::Libreria::dirCustomPuppets, QStringLiteral("puppets")), file);
}

IconCache<IconPuppet>& IconPuppet::cacheIcone()
{
    // Made on first use and shared by all puppet grids of the run.
    static IconCache<IconPuppet> cache;
    return cache;
}

QString IconScena::thumbnailAddress() const
{
    const QString address =
        inFolder(folderOr(&Code::Libreria::dirCustomScene, QStringLiteral("scene")), infoScena()->fileMiniatura);
    // `exists` follows links and is false for one whose target is gone; the link test keeps that
    // address, so only a scene with nothing under the name goes without.
    return address.isEmpty() || QFileInfo::exists(address) || QFileInfo(address).isSymLink() ? address : QString();
}

IconCache<IconScena>& IconScena::cacheIcone()
{
    static IconCache<IconScena> cache;
    return cache;
}

QString IconObject::thumbnailAddress() const { return infoOggetto()->fileMiniatura; }

IconCache<IconObject>& IconObject::cacheIcone()
{
    static IconCache<IconObject> cache;
    return cache;
}

QString IconBackground::thumbnailAddress() const
{
    const Code::InfoBackground& record = *infoBackground();
    if (!record.custom) return record.fileMiniatura;
    return inFolder(folderOr(&Code::Libreria::dirCustomBackground, QStringLiteral("background")), record.fileMiniatura);
}

IconCache<IconBackground>& IconBackground::cacheIcone()
{
    static IconCache<IconBackground> cache;
    return cache;
}

}  // namespace Components
