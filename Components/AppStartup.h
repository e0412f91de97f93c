#pragma once
// The start-up wiring of the real app, in one place: the app, the
// sample-scene tool and their tests start the engine through it. It lives
// here, above the engine, because it hands the scene this layer's items.
//
//   Components::AppStartup::prepareProcess(arguments);      // once, before any Core
//   Code::Core core(screenHost, Components::AppStartup::hooks());
#include "Code/CoreStartupHooks.h"

#include <QStringList>

namespace Code {
class Scena;
}

namespace Components {

struct AppStartupOptions {
    // The catalogue installs the shipped sample scenes on first run. The
    // sample-scene tool turns it off: it makes those scenes.
    bool installSampleScenes = true;
    // Desktop runs draw the missing object and background icons.
    bool desktopIcons = true;
};

class AppStartup {
public:
    // What the process needs before the first Core: the paths and the device
    // from the command line (options, then the environment), the bundled
    // fonts, the log as the platform layer's failure sink, the computer's
    // stand-in for the native extension, its photo library and URL opener,
    // and the puppet classes.
    static void prepareProcess(const QStringList& arguments);

    // Core's start-up steps: the message catalogue, the default tween ease,
    // the resource library and the scene with its puppet and balloon makers.
    static Code::StartupHooks hooks(const AppStartupOptions& options = {});

    // The real puppet, object and balloon items as the scene's factories.
    static void setItemFactories(Code::Scena& scena);
};

}  // namespace Components
