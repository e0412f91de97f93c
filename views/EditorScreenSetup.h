#pragma once
// Until the screens exist, the app's editor screen is a plain `MainView`
// on the stage: it lays out in units, holds the scene and, above it, the
// item menu, and takes raw touch points.
#include <memory>

namespace platform {
class Stage;
}

namespace views {

class MainView;

// Waits frame by frame until start-up has made the scene, then attaches
// the scene and the item menu to a new editor screen on `stage`. The screen
// lives as long as the returned handle.
std::shared_ptr<MainView> attachEditorScreenWhenReady(const std::shared_ptr<platform::Stage>& stage);

}  // namespace views
