/*
 * Builds the library's hooks from two forwarding functions that capture nothing, so the returned
 * set refers to nothing made here.
 */
#include "Code/AppLibreriaHooks.h"

#include "Code/DesktopIconGenerator.h"
#include "Code/SampleSceneInstaller.h"

namespace Code {

LibreriaHooks appLibreriaHooks()
{
    LibreriaHooks hooks;
    hooks.installSampleScenes = [](Libreria& libreria) { CreaSceneDefault(libreria); };
    hooks.createIcon = [](const QString& file, const QString& fileMiniatura, bool isNew) {
        CreaIcona(file, fileMiniatura, isNew);
    };
    return hooks;
}

}  // namespace Code
