#pragma once
// A stage for tests: a size in pixels, a density class, and an answer to the
// aspect-ratio request that the test chooses (resize on the next frame, at
// once, or never).
#include "Code/ScreenHost.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"

#include <vector>

class FakeScreenHost : public Code::ScreenHost {
public:
    enum class Answer { ResizeNextFrame, ResizeAtOnce, Never };
    static inline const QString RESIZE = QStringLiteral("resize");

    explicit FakeScreenHost(QSize pixels = {1536, 2048}, int density = 320) : pixels_(pixels), density_(density) {}

    QSize stagePixels() const override { return pixels_; }
    int densityClass() const override { return density_; }

    void requestAspectRatio(AspectRatio ratio) override
    {
        requests.push_back(ratio);
        const QSize next = sizeForAspectRatio(pixels_, ratio);
        if (answer == Answer::Never || next == pixels_) return;
        if (answer == Answer::ResizeAtOnce) resize(next);
        else platform::Runtime::instance().callLater([this, next] { resize(next); }, lifetime_.weak());
    }

    platform::ListenerId addResizeListener(std::function<void()> fn, std::weak_ptr<const void> guard) override
    {
        return notices_.addEventListener(
            RESIZE, [fn = std::move(fn)](platform::Event&) { fn(); }, 0, std::move(guard));
    }
    void removeResizeListener(platform::ListenerId id) override { notices_.removeEventListener(RESIZE, id); }
    bool hasResizeListener() const { return notices_.hasEventListener(RESIZE); }

    platform::EventDispatcher* inputStage() override { return &stage; }

    // The stage changes size (from a request or on its own).
    void resize(QSize pixels)
    {
        pixels_ = pixels;
        platform::Event e(RESIZE);
        notices_.dispatchEvent(e);
    }

    Answer answer = Answer::ResizeNextFrame;
    std::vector<AspectRatio> requests;
    platform::EventDispatcher stage;

private:
    QSize pixels_;
    int density_;
    platform::EventDispatcher notices_;
    platform::Lifetime lifetime_;
};
