#pragma once
// File steps of the sample-scene installer. Each lands whole or not at all,
// so a crash mid-install never leaves a half sample in the gallery (the
// installer skips whatever already exists on its next run). Each throws
// std::runtime_error with a readable reason on failure.
#include <QByteArray>
#include <QString>

namespace Code::SampleSceneFiles {

QByteArray readAll(const QString& path);
// Writes through a temporary file that replaces `path` only when complete.
void writeAtomically(const QString& path, const QByteArray& bytes);
void copyFileAtomically(const QString& from, const QString& to);
// Copies the folder with all its content into a hidden temporary sibling of
// `to`, then renames it into place. Symbolic links to folders are not
// followed (they could loop); links to files are copied as files.
void copyFolderAtomically(const QString& from, const QString& to);

}  // namespace Code::SampleSceneFiles
