#pragma once
// What `Core` needs of the stage: its size in real pixels, the device's
// density class, the aspect-ratio request of an orientation switch, a resize
// notice, and the dispatcher that hosts stage-wide input listeners.
// The stage implements it (or an adaptor does); tests use a fake.
#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <QSize>
#include <functional>
#include <memory>

namespace Code {

class ScreenHost {
public:
    enum class AspectRatio { Portrait, Landscape };

    virtual ~ScreenHost() = default;

    // The stage's current size in real pixels.
    virtual QSize stagePixels() const = 0;
    // The device's screen density class in dots per inch (120, 160, 240, 320, ...).
    virtual int densityClass() const = 0;
    // Asks the stage to turn to the given shape. The stage answers, possibly
    // later, with a resize; a stage that already has that shape need not
    // resize. On a computer the host window swaps its width and height
    // (see `sizeForAspectRatio`).
    virtual void requestAspectRatio(AspectRatio ratio) = 0;
    // Calls `fn` after every resize of the stage until removed; with a guard
    // the listener is weak.
    virtual platform::ListenerId addResizeListener(std::function<void()> fn, std::weak_ptr<const void> guard = {}) = 0;
    virtual void removeResizeListener(platform::ListenerId id) = 0;
    // The stage as an event dispatcher: gesture managers, the item menu and
    // the balloon tail listen on it for input.
    virtual platform::EventDispatcher* inputStage() = 0;

    // The size a stage of `current` takes for `ratio`: width and height
    // swapped when the shape differs, unchanged otherwise. A square counts
    // as portrait.
    static QSize sizeForAspectRatio(QSize current, AspectRatio ratio);
};

// The stage-orientation event of the orientation-changing kind. `Core`
// dispatches it on its instance before it asks the stage to turn; it carries
// no orientations.
class StageOrientationEvent : public platform::Event {
public:
    static inline const QString ORIENTATION_CHANGING = QStringLiteral("orientationChanging");

    explicit StageOrientationEvent(const QString& type, QString before = {}, QString after = {})
        : platform::Event(type), beforeOrientation(std::move(before)), afterOrientation(std::move(after))
    {
    }
    QString beforeOrientation;
    QString afterOrientation;
};

}  // namespace Code
