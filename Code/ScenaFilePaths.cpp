/*
 * Builds the paths for scene files, thumbnails and custom pictures. The folder functions share one
 * lookup that asks the catalogue on each call, so a changed folder counts from the next call on.
 * sceneFile and thumbnailFile build on sceneDir, while resolveLoadPath goes straight to the app
 * storage.
 */
#include "Code/ScenaFilePaths.h"

#include "Code/Core.h"
#include "Code/GuidForm.h"
#include "Code/Libreria.h"
#include "platform/AppPaths.h"

namespace Code::ScenaFilePaths {

namespace {
QString fromCatalogue(QString Libreria::*field, const QString& storageFolder)
{
    const Libreria* lib = Core::libreria();
    // A null catalogue and an empty field both fall through to the storage folder.
    if (lib && !(lib->*field).isEmpty()) return lib->*field;
    return platform::AppPaths::inStorage(storageFolder);
}
}  // namespace

QString sceneDir() { return fromCatalogue(&Libreria::dirCustomScene, QStringLiteral("scene")); }
QString customBackgroundDir() { return fromCatalogue(&Libreria::dirCustomBackground, QStringLiteral("background")); }
QString customPuppetDir() { return fromCatalogue(&Libreria::dirCustomPuppets, QStringLiteral("puppets")); }

QString sceneFile(const QString& guid) { return sceneDir() + QLatin1Char('/') + guid + QStringLiteral(".xml"); }
QString thumbnailFile(const QString& guid)
{
    return sceneDir() + QLatin1Char('/') + guid + QStringLiteral("_icon.jpg");
}

QString guidOfSceneFile(const QString& fileName)
{
    static const QString extension = QStringLiteral(".xml");
    if (!fileName.endsWith(extension, Qt::CaseSensitive)) return {};
    const QString guid = fileName.left(fileName.size() - extension.size());
    return isGuid(guid) ? guid : QString();
}

QString resolveLoadPath(const QString& filename)
{
    QString name = filename;
    // "a" becomes "scene/a.xml", while "dir/B.XML" passes unchanged: the lower-case copy serves
    // only the test, so the name keeps its own case.
    if (!name.toLower().contains(QStringLiteral(".xml"))) name += QStringLiteral(".xml");
    if (!name.contains(QLatin1Char('/'))) name = QStringLiteral("scene/") + name;
    return platform::AppPaths::inStorage(name);
}

}  // namespace Code::ScenaFilePaths
