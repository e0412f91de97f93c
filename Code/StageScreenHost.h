#pragma once
// `Core`'s view of the real stage: its size, the device's density class
// (from the device profile), the orientation request and the resize notice.
#include "Code/ScreenHost.h"

#include <memory>

namespace platform {
class Stage;
}

namespace Code {

class StageScreenHost : public ScreenHost {
public:
    explicit StageScreenHost(std::shared_ptr<platform::Stage> stage);

    QSize stagePixels() const override;
    int densityClass() const override;
    void requestAspectRatio(AspectRatio ratio) override;
    platform::ListenerId addResizeListener(std::function<void()> fn, std::weak_ptr<const void> guard = {}) override;
    void removeResizeListener(platform::ListenerId id) override;
    platform::EventDispatcher* inputStage() override;

    const std::shared_ptr<platform::Stage>& stage() const { return stage_; }

private:
    std::shared_ptr<platform::Stage> stage_;
};

}  // namespace Code
