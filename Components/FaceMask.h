#pragma once
// The editable outline of a face that the custom-puppet editor lays over
// the photo: a closed path of six quadratic curves through twelve points,
// with a draggable handle (`PuntoControlloFaccia`) on each point.
//
// Guide mode (`editAttivo` false): a 2-pixel white line. Edit mode: a white
// fill with no line (so the outline can mask the photo and be drawn into the
// mask picture of the face cut), a 2-pixel white border over it with the
// control polygon at half alpha, and the handles shown. Line widths are in
// pixels and do not scale.
//
// Layout in its container, bottom to top: the outline (this shape), its
// border `bordo()`, the twelve handles. Both shapes sit untransformed in the
// container, so outline, border and container coordinates coincide.
//
// Mirror editing (`mirrorAttivo`) works about the vertical centre line of
// `rectBound()`, the fitted design rectangle, which never follows the
// points: a dragged point's partner (12 - i) goes to the mirrored place, and
// points 0 and 6, on the axis, move only up and down. Handle 3 carries
// points 2 and 4, handle 9 carries points 8 and 10; on a screen that is not
// large those four are never shown, leaving eight handles.
//
// A press on a shown handle starts a drag; every pointer move on the stage
// then moves the point to the pointer (a handle grabbed off-centre snaps on
// the first move) until the pointer goes up anywhere. Whoever changes
// `editAttivo` or `mirrorAttivo` calls `Aggiorna()`.
#include "Components/StageDrag.h"
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <array>
#include <memory>
#include <vector>

namespace Components {

class PuntoControlloFaccia;

class FaceMask : public platform::Shape {
    struct Private {};

public:
    static constexpr int kPunti = 12;
    static constexpr double kDesignWidth = 65;
    static constexpr double kDesignHeight = 90;

    // Puts the outline, its border and its handles into `container` and
    // draws it (guide mode, mirror editing on). Null container: logged, and
    // an outline that is in no container.
    static std::shared_ptr<FaceMask> create(const std::shared_ptr<platform::DisplayContainer>& container);
    FaceMask(Private, const std::shared_ptr<platform::DisplayContainer>& container);
    ~FaceMask() override;

    bool editAttivo = false;
    bool mirrorAttivo = true;

    // The design rectangle (0, 0, 65, 90) as fitted by SetRect.
    const QRectF& rectBound() const { return rectBound_; }
    double mirrorAxisX() const { return rectBound_.center().x(); }

    // Point i in the outline's coordinates, i from 0 to 12: entry 12 is
    // point 0 itself, where the path closes.
    QPointF punto(int i) const;
    // Moves one point and nothing else (no links, no mirror, no redraw):
    // for the editor's own use and for tests; Aggiorna shows it.
    void setPunto(int i, QPointF p);

    // The closed outline in its own coordinates.
    QPainterPath outlinePath() const;

    platform::DisplayContainer* container() const { return container_.lock().get(); }
    const std::shared_ptr<platform::Shape>& bordo() const { return bordo_; }
    const std::vector<std::shared_ptr<PuntoControlloFaccia>>& puntiControllo() const { return handles_; }
    // The handle being dragged (its index), or -1.
    int handleTrascinato() const { return dragged_; }

    // Every point p becomes p * s + (dx, dy), and so does rectBound; applies
    // on top of earlier calls. No redraw. A scale that is not positive or a
    // value that is not finite is logged and changes nothing.
    void SetRect(double dx, double dy, double s);
    // Redraws the outline and the border for the present mode and puts the
    // handles on their points, shown only in edit mode.
    void Aggiorna();
    // Ends a drag, removes the listeners, the handles, the border and the
    // outline from the container. Safe to call twice.
    void Dispose();

private:
    void makeHandles();
    void startDrag(int handle);
    void dragTo(QPointF stagePos);
    void endDrag();
    void moveWithLinks(int point, QPointF delta);

    std::weak_ptr<platform::DisplayContainer> container_;
    std::shared_ptr<platform::Shape> bordo_;
    std::vector<std::shared_ptr<PuntoControlloFaccia>> handles_;
    std::array<QPointF, kPunti> punti_;
    QRectF rectBound_{0, 0, kDesignWidth, kDesignHeight};
    int dragged_ = -1;
    StageDrag drag_;
    bool disposed_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Components
