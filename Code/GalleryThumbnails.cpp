/*
 * Compares the digest carried by each thumbnail with that of its scene file and deletes those that
 * differ. The two are paired by GUID, which is the thumbnail's name without its suffix.
 */
#include "Code/GalleryThumbnails.h"

#include "Code/SceneDigest.h"
#include "QN/Util/QNLog.h"

#include <QDir>
#include <QFile>

namespace Code::GalleryThumbnails {

namespace {
const QString kSuffix = QStringLiteral("_icon.jpg");
}

QString nameFor(const QString& guid) { return guid + kSuffix; }

int dropMismatched(const ListingResult& sceneDir, const QHash<QString, QString>& digestByGuid)
{
    int removed = 0;
    const QDir dir(sceneDir.folder);
    for (const ListingEntry& entry : sceneDir.entries) {
        if (!entry.isFile || !entry.name.endsWith(kSuffix)) continue;
        const auto scene = digestByGuid.constFind(entry.name.chopped(kSuffix.size()));
        // With no listed scene, or no content read, there is nothing to compare, so the file
        // stays.
        if (scene == digestByGuid.constEnd() || !entry.contentRead) continue;
        const QString shown = SceneDigest::ofThumbnail(entry.content);
        // A thumbnail without a digest is kept if the scene's digest is empty too, and removed
        // otherwise.
        if (shown == *scene) continue;
        const QString path = dir.filePath(entry.name);
        const bool gone = QFile::remove(path);
        const QString what = shown.isEmpty() ? QStringLiteral("carries no digest") : QStringLiteral("shows ") + shown;
        const QString file = scene->isEmpty() ? QStringLiteral("none") : *scene;
        QN::QNLog::Log(
            QStringLiteral("%1 the thumbnail %2: it %3, the scene file beside it is %4 (a save was cut "
                           "short); the next save draws it again")
                .arg(gone ? QStringLiteral("Removed") : QStringLiteral("Could not remove"), path, what, file),
            gone ? QN::QNLog::ALARM : QN::QNLog::ERRORE, QStringLiteral("Libreria"));
        // A failed removal is logged as an error but not counted, and the loop goes on to the next
        // entry.
        removed += gone ? 1 : 0;
    }
    return removed;
}

}  // namespace Code::GalleryThumbnails
