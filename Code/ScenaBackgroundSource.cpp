/*
 * Turns a background record into a picture path, a plain colour or a refusal that carries its
 * reason. findBackgroundPicture picks the route by the record's custom flag, and both routes check
 * the name before a path is built from it. Nothing is loaded or logged here; acting on the
 * returned kind is left to the caller.
 */
#include "Code/ScenaBackgroundSource.h"

#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Libreria.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace Code {

namespace {

const QString kBuiltInFolder = QStringLiteral("assets/background/");

BackgroundSource unavailable(const QString& why) { return {BackgroundSource::Kind::Unavailable, {}, why}; }

BackgroundSource builtIn(const QString& file)
{
    // Only the part after the prefix is tested: "assets/background/sea.png" is checked as
    // "sea.png".
    const QString name = file.startsWith(kBuiltInFolder) ? file.mid(kBuiltInFolder.size()) : QString();
    if (!platform::AppPaths::isPlainFileName(name))
        return unavailable(
            QStringLiteral("built-in background \"%1\" refused: not a picture of %2").arg(file, kBuiltInFolder));
    return {BackgroundSource::Kind::Picture, platform::AppPaths::inAppDir(file), {}};
}

BackgroundSource ownPhoto(const QString& file, const QString& sceneFolder, const QString& customFolder)
{
    if (!platform::AppPaths::isPlainFileName(file))
        return unavailable(QStringLiteral("own background \"%1\" refused: not a plain file name").arg(file));
    for (const QString& folder : {sceneFolder, customFolder}) {
        // QDir takes an empty path as the current directory, so without this skip the working
        // directory would be searched.
        if (folder.isEmpty()) continue;
        const QString path = QDir(folder).filePath(file);
        // A folder of that name does not count, and the first hit wins.
        if (QFileInfo(path).isFile()) return {BackgroundSource::Kind::Picture, path, {}};
    }
    return unavailable(
        QStringLiteral("own background \"%1\" is neither in the scene folder nor in %2").arg(file, customFolder));
}

}  // namespace

BackgroundSource findBackgroundPicture(const InfoBackground& info, const QString& sceneFolder,
                                       const QString& customFolder)
{
    if (info.file.isEmpty()) return {};
    return info.custom ? ownPhoto(info.file, sceneFolder, customFolder) : builtIn(info.file);
}

QString customBackgroundFolder()
{
    const Libreria* lib = Core::libreria();
    if (lib && !lib->dirCustomBackground.isEmpty()) return lib->dirCustomBackground;
    return platform::AppPaths::inStorage(QStringLiteral("background"));
}

}  // namespace Code
