#pragma once
// How the catalogue turns a listed file into a record. Each builder answers
// null for a file that is not of its kind (silently) or that it refuses
// (with the reason in `why`, for the log): names read from files become paths
// only as plain file names, and a GUID only in the GUID form.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace Code::LibreriaRecords {

// The extension of object clip files (compared without regard to letter case).
inline constexpr QLatin1StringView kClipExtension{"svg"};

struct ObjectClip {
    std::shared_ptr<InfoOggetto> record;
    bool isNew = false;  // its file name began with "o_"
};

// A file found in the object folder `relativeFolder` (below "assets/objects",
// "/"-separated, empty for the top): its category is the first folder.
ObjectClip objectFromFile(const QString& relativeFolder, const QString& fileName);

// A built-in picture of "assets/background", or an own photo of storage
// "background" (paths relative to that folder).
std::shared_ptr<InfoBackground> backgroundFromFile(const QString& fileName, bool ownPhoto);

// A custom puppet record file of storage "puppets", in either form.
std::shared_ptr<InfoPuppet> customPuppetFromXml(const QByteArray& content, QString& why);

// A scene file of storage "scene": its gallery entry, with its orientation.
// `content` may be the file's beginning only (`contentIsHead`): the entry
// needs no more than the `layout` near the top. Only a file named as the
// scene file names a scene (ScenaFilePaths::guidOfSceneFile), the name the
// editor opens it by. `digest`, when given, gets the digest the file carries
// (Code/SceneDigest.h).
std::shared_ptr<InfoScena> sceneFromXml(const QString& fileName, const QByteArray& content, bool contentIsHead,
                                        QString& why, QString* digest = nullptr);

bool hasExtension(const QString& fileName, QLatin1StringView extension);

}  // namespace Code::LibreriaRecords
