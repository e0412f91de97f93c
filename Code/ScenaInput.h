#pragma once
// The scene's own gestures (Code/Scena.h): the recogniser on the stage,
// picking the item under a finger, selecting and dragging it, starting and
// ending item edit mode by double taps, framing the background in background
// edit mode, and zooming and panning the scene. The scene owns one.
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <QPointF>
#include <memory>

namespace Code {

class GestureManager;
class QNGestureEvent;

class ScenaInput {
public:
    // What the gestures need of the scene. The names in capitals and the
    // Italian ones are the scene's own, as documented in Code/Scena.h.
    class Scene {
    public:
        virtual ~Scene() = default;
        // The scene as a display node: its zoom, offset and stage.
        virtual platform::DisplayObject& sceneNode() = 0;
        virtual const platform::DisplayObject& sceneNode() const = 0;
        virtual bool IsScenaZoomed() const = 0;
        virtual const platform::DisplayContainerPtr& container() const = 0;
        virtual const platform::DisplayObjectPtr& selezione() const = 0;
        virtual void setSelezione(const platform::DisplayObjectPtr& item) = 0;
        virtual bool inEditObject() const = 0;
        virtual void EditObjectStart() = 0;
        virtual void EditObjectEnd() = 0;
        virtual bool EditBackground() const = 0;
        virtual void EditBackgroundGesture(double deltaX, double deltaY, double deltaZoom, double deltaRotation) = 0;
        virtual void setModified(bool modified) = 0;  // Modificato
    };

    explicit ScenaInput(Scene& scene);
    ScenaInput(const ScenaInput&) = delete;
    ScenaInput& operator=(const ScenaInput&) = delete;

    // As Scena::InizializzaControlli, RilasciaControlli and controlliAttivi.
    void InizializzaControlli();
    void RilasciaControlli();
    bool controlliAttivi() const { return controlliAttivi_; }
    // As Scena::InObjectChild.
    bool InObjectChild(const platform::DisplayObject* obj) const;
    // The item a gesture at `point` (units, the editor screen's coordinates)
    // picks: none in background edit mode; the edited item first in item
    // edit mode; else the topmost item whose shape is under the point.
    platform::DisplayObjectPtr GetOggettoCliccato(QPointF point) const;
    // The current touch may drag the selection.
    bool permettiTrascinamento() const { return permettiTrascinamento_; }

    // Scene zoom limits and the double-tap window.
    static constexpr double kMaxScenaZoom = 2;
    static constexpr int kDoppioTapMillisec = 800;
    static constexpr double kDoppioTapTolleranza = 50;  // units, on each axis

private:
    struct TapInfo {
        int time = 0;                                // runtime clock, ms
        std::weak_ptr<platform::DisplayObject> obj;  // the item hit, or none
        QPointF pos;
        bool doppio = false;
    };
    void gestureTouchDownHandler(QNGestureEvent& e);
    void gestureTouchUpHandler(QNGestureEvent& e);
    void gestureTapHandler(QNGestureEvent& e);
    void gestureMoveZoomRotateHandler(QNGestureEvent& e);
    void zoomAndPanScena(QPointF delta, double deltaZoom);

    Scene& scene_;
    std::shared_ptr<GestureManager> gestureManager_;
    bool controlliAttivi_ = false;
    bool permettiTrascinamento_ = false;
    bool permettiMoveScena_ = false;
    TapInfo lastTapInfo_;
    platform::Lifetime lifetime_;
};

}  // namespace Code
