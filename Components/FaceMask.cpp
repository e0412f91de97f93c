// The outline's shape, drawing and lifetime; the drag is in FaceMaskDrag.cpp.
#include "Components/FaceMask.h"

#include "Code/Core.h"
#include "Components/PuntoControlloFaccia.h"
#include "QN/Util/QNLog.h"
#include "platform/input/InputEvents.h"

#include <cmath>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("FaceMask");
constexpr QRgb kWhite = 0xFFFFFF;

// The outline in design coordinates (65 x 90): points 7 to 11 mirror 5 to 1
// about x = 32.5; 1, 3, 9 and 11 are control points outside the rectangle.
constexpr std::array<QPointF, FaceMask::kPunti> kDesignPoints = {{
    {32.5, 0},
    {70, 0},
    {63, 45},
    {68, 47},
    {61.5, 58},
    {55, 90},
    {32.5, 90},
    {10, 90},
    {3.5, 58},
    {-3, 47},
    {2, 45},
    {-5, 0},
}};

// Handles shown on large screens only; their points follow handles 3 and 9.
bool largeScreenOnly(int i) { return i == 2 || i == 4 || i == 8 || i == 10; }

// The six curves (control, end) from point 0 back to point 0.
template <class MoveTo, class CurveTo>
void traceOutline(const FaceMask& m, MoveTo moveTo, CurveTo curveTo)
{
    moveTo(m.punto(0));
    // Odd entries are controls and even ones are curve ends. The last pass has i = 11 and ends on
    // punto(12), which wraps to point 0, so the outline closes without a special case.
    for (int i = 1; i < FaceMask::kPunti; i += 2) curveTo(m.punto(i), m.punto(i + 1));
}

void traceOutline(const FaceMask& m, platform::Graphics& g)
{
    traceOutline(
        m, [&g](QPointF p) { g.moveTo(p.x(), p.y()); },
        [&g](QPointF c, QPointF p) { g.curveTo(c.x(), c.y(), p.x(), p.y()); });
}

}  // namespace

// The work is split from the constructor because the container takes the outline as a shared
// pointer, which exists only once construction is over. Children are added bottom to top: outline,
// border, then the handles, so a handle is never covered by the shape it edits.
std::shared_ptr<FaceMask> FaceMask::create(const std::shared_ptr<platform::DisplayContainer>& container)
{
    auto mask = std::make_shared<FaceMask>(Private{}, container);
    if (container) {
        container->addChild(mask);
        container->addChild(mask->bordo_);
    } else {
        QN::QNLog::Log(QStringLiteral("Face outline made without a container: it shows nowhere"), QN::QNLog::ERRORE,
                       kGroup);
    }
    mask->makeHandles();
    mask->Aggiorna();
    return mask;
}

// Public only so that make_shared can reach it; the Private argument keeps outside code from
// calling it directly. The object is not yet in the container here and has no handles.
FaceMask::FaceMask(Private, const std::shared_ptr<platform::DisplayContainer>& container)
    : container_(container), bordo_(platform::Shape::create()), punti_(kDesignPoints)
{
    setName(QStringLiteral("faceMask"));
    bordo_->setName(QStringLiteral("bordo"));
}

// Stage listeners are weak: once this outline is gone they are never called.
FaceMask::~FaceMask() = default;

void FaceMask::makeHandles()
{
    const bool large = Code::Core::SchermoGrande();
    const auto container = container_.lock();
    // Handles are stored in point order, so handles_[i] belongs to point i. startDrag and
    // moveWithLinks index the list by point number and depend on this, which is why a handle
    // unused on small screens is still made and merely marked hidden.
    for (int i = 0; i < kPunti; ++i) {
        auto h = PuntoControlloFaccia::create(i);
        h->visibile = large || !largeScreenOnly(i);
        h->addEventListener(
            platform::PointerEvent::MOUSE_DOWN, [this, i](platform::Event&) { startDrag(i); }, 0, lifetime_.weak());
        if (container) container->addChild(h);
        handles_.push_back(std::move(h));
    }
    // The links are plain pointers into handles_, so they can be set only after the loop has made
    // all twelve. The two sets mirror each other: dragging 3 carries 2 and 4, and its partner 12 -
    // 3 = 9 carries 10 and 8.
    handles_[3]->puntiControllati = {handles_[4].get(), handles_[2].get()};
    handles_[9]->puntiControllati = {handles_[8].get(), handles_[10].get()};
}

// Index 12 reads point 0, which lets loops run to the closing point. Callers keep i at zero or
// above, as no check is made here.
QPointF FaceMask::punto(int i) const { return punti_[static_cast<std::size_t>(i % kPunti)]; }

void FaceMask::setPunto(int i, QPointF p)
{
    // A bad index or a coordinate that is not finite is dropped without a log, leaving the point
    // as it was. Index 12 writes point 0, so the path's start and end cannot come apart.
    if (i < 0 || i > kPunti || !std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    punti_[static_cast<std::size_t>(i % kPunti)] = p;
}

QPainterPath FaceMask::outlinePath() const
{
    QPainterPath path;
    traceOutline(
        *this, [&path](QPointF p) { path.moveTo(p); }, [&path](QPointF c, QPointF p) { path.quadTo(c, p); });
    path.closeSubpath();
    return path;
}

void FaceMask::SetRect(double dx, double dy, double s)
{
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(s) || s <= 0) {
        QN::QNLog::Log(QStringLiteral("Face outline: fit (%1, %2) x %3 ignored").arg(dx).arg(dy).arg(s),
                       QN::QNLog::ERRORE, kGroup);
        return;
    }
    // Scaling comes before the shift. From the design shape, SetRect(10, 20, 2) takes point 0 from
    // (32.5, 0) to (75, 20) and the rectangle to (10, 20, 130, 180), whose centre is again x = 75.
    // A further call also scales the earlier offset.
    for (QPointF& p : punti_) p = p * s + QPointF(dx, dy);
    // The rectangle moves with the points, so the mirror axis stays their centre line.
    rectBound_ =
        QRectF(rectBound_.x() * s + dx, rectBound_.y() * s + dy, rectBound_.width() * s, rectBound_.height() * s);
}

void FaceMask::Aggiorna()
{
    platform::Graphics& outline = graphics();
    platform::Graphics& border = bordo_->graphics();
    // Both shapes are cleared in either mode, so going back to guide mode leaves no old border
    // behind.
    outline.clear();
    border.clear();
    if (editAttivo) {
        outline.beginFill(kWhite, 1);
        traceOutline(*this, outline);
        outline.endFill();
        border.lineStyle(2, kWhite, 1, true);
        traceOutline(*this, border);
        border.lineStyle(1, kWhite, 0.5, true);
        border.moveTo(punto(0).x(), punto(0).y());
        // Running to kPunti inclusive draws the twelfth side, from point 11 back to point 0.
        for (int i = 1; i <= kPunti; ++i) border.lineTo(punto(i).x(), punto(i).y());
    } else {
        outline.lineStyle(2, kWhite, 1, true);
        traceOutline(*this, outline);
    }
    border.noLine();
    // Both shapes share the container's coordinates.
    bordo_->setMatrix(localTransform());

    const auto container = container_.lock();
    for (const auto& h : handles_) {
        const QPointF p = container ? mapTo(container.get(), punto(h->indice)) : punto(h->indice);
        h->setPosition(p.x(), p.y());
        // visibile is the fixed choice by screen size, and the mode is applied on top of it.
        // startDrag refuses a handle that is not visible, so this line also decides what can be
        // dragged.
        h->setVisible(editAttivo && h->visibile);
    }
}

void FaceMask::Dispose()
{
    // The container may hold the last reference to this outline.
    const auto keepAlive = shared_from_this();
    endDrag();
    // From here the listeners tied to this token no longer call in. The drag is ended first, since
    // its callbacks use this object too.
    lifetime_.expire();
    const auto container = container_.lock();
    for (const auto& h : handles_) {
        // puntiControllo() lets others hold a handle longer than this list does, so its plain
        // pointers are emptied before their targets can go.
        h->puntiControllati.clear();
        if (container) container->removeChild(h.get());
    }
    handles_.clear();
    if (container) {
        container->removeChild(bordo_.get());
        container->removeChild(this);
    }
    disposed_ = true;
}

}  // namespace Components
