/*
 * Checks an object record's clip path and makes it absolute: prefix first, then each part of the
 * name, then the extension. The first failed test ends the search with a reason.
 */
#include "Code/ObjectClipSource.h"

#include "Code/LibreriaRecords.h"
#include "platform/AppPaths.h"

#include <QStringList>

namespace Code {

namespace {
const QString kObjectsPrefix = QStringLiteral("assets/objects/");
}

QString objectsFolder() { return platform::AppPaths::inAppDir(QStringLiteral("assets/objects")); }

ObjectClipSource findObjectClip(const QString& file)
{
    const auto refused = [&](const QString& why) {
        // `path` stays empty, which is what makes ok() answer false.
        return ObjectClipSource{{}, QStringLiteral("object clip \"%1\" refused: %2").arg(file, why)};
    };
    if (!file.startsWith(kObjectsPrefix)) return refused(QStringLiteral("not in %1").arg(kObjectsPrefix));
    const QString relative = file.mid(kObjectsPrefix.size());
    // Splitting at "/" tests folders as well as the file name, so the ".." in
    // "assets/objects/../x.svg" is met as a part of its own.
    for (const QString& part : relative.split(QLatin1Char('/')))
        if (!platform::AppPaths::isPlainFileName(part)) return refused(QStringLiteral("not a plain relative name"));
    if (!LibreriaRecords::hasExtension(relative, LibreriaRecords::kClipExtension))
        return refused(QStringLiteral("not a clip file"));
    return {objectsFolder() + QLatin1Char('/') + relative, {}};
}

}  // namespace Code
