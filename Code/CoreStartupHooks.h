#pragma once
// The pieces start-up drives that live elsewhere: the message catalogue, the
// tweening facility, the resource library and the scene. Each hook defaults
// to doing nothing (a missing catalogue hook counts as loaded), so start-up
// runs, and is tested, with any of them absent.
#include <QString>
#include <functional>
#include <memory>

namespace Code {

class Libreria;
class Scena;

enum class CatalogueState {
    Loading,  // still reading: start-up checks again on the next frame
    Loaded,
    Failed,  // could not be read or parsed: start-up goes on with the built-in texts
};

struct StartupHooks {
    // Starts loading the message catalogue for the application name and the
    // chosen language (the catalogue's Init).
    std::function<void(const QString& appName, const QString& language)> initCatalogue;
    // Where the catalogue's load stands.
    std::function<CatalogueState()> catalogueState;
    // Sets the tweening facility's default ease to quadratic in-out.
    std::function<void()> setDefaultEase;
    // Makes the resource library and starts its load (the sample-scene
    // installer runs inside the load; the folder listings finish later).
    std::function<std::shared_ptr<Libreria>()> startLibreria;
    // Makes the one scene of the run. It may read `Core::stage()` and the
    // screen metrics, which are set by then.
    std::function<std::shared_ptr<Scena>()> createScena;
};

}  // namespace Code
