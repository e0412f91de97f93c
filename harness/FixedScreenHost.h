#pragma once
// A screen that never turns or resizes: a fixed size in pixels, a density
// class and its own input dispatcher. For tools and benchmarks that run the
// engine without a window (the tablet of the shipped sample scenes by default).
#include "Code/ScreenHost.h"

namespace Code {

class FixedScreenHost : public ScreenHost {
public:
    explicit FixedScreenHost(QSize pixels = {1536, 2048}, int density = 320) : pixels_(pixels), density_(density) {}

    QSize stagePixels() const override { return pixels_; }
    int densityClass() const override { return density_; }
    void requestAspectRatio(AspectRatio) override {}
    platform::ListenerId addResizeListener(std::function<void()>, std::weak_ptr<const void>) override { return {}; }
    void removeResizeListener(platform::ListenerId) override {}
    platform::EventDispatcher* inputStage() override { return &stage_; }

private:
    QSize pixels_;
    int density_;
    platform::EventDispatcher stage_;
};

}  // namespace Code
