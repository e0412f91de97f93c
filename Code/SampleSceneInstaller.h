#pragma once
// The sample-scene installer. The app ships sample scenes in the application
// folder "assets/scene" (G.xml, its thumbnail G_icon.jpg and, for a sample
// with custom puppets, a folder G with their face pictures). At every start,
// before the catalogue lists the gallery, each sample never installed before
// is copied into the gallery folder with its balloon placeholders filled in
// the current language, in capitals.
//
// The local store "vlDefaultScene" keeps one key per sample ever installed
// (its GUID, value true), so a sample the user deleted never comes back. The
// key is what counts: once it is there the copy is never looked at again.
// Without the key (a new sample, or the store lost) each copy step skips
// what already exists, so a copy the user kept is never rewritten.
//
// Failures are logged and end the installer where they happen; the store is
// written only at the end, so such a run records nothing and the next start
// tries again.
#include <QString>

namespace Code {

class Libreria;

inline const QString kDefaultSceneStore = QStringLiteral("vlDefaultScene");

// Installs from the catalogue's folders: dirDefaultScene into dirCustomScene
// (which must exist). Never throws.
void CreaSceneDefault(const Libreria& libreria);
// The same with the two folders given.
void CreaSceneDefault(const QString& dirDefaultScene, const QString& dirCustomScene);

}  // namespace Code
