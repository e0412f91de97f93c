/*
 * Turns a PageShot into the finished page picture. compose has a Drawing build a display tree in
 * page units, then renders that tree, scaled up, into a pixel buffer. The drawing methods append
 * to one root container, so the order of the calls is the stacking order: backdrop, device,
 * lenses, pointers, marks. Screen points pass through the shot's toPage on the way, whereas lens
 * positions and caption boxes are in page units already. Last, the caption boxes are tested
 * against the points they must leave visible.
 */
#include "tools/help_pictures/PageComposer.h"

#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

#include <QtMath>
#include <cmath>

namespace helppictures {

namespace {

using platform::DisplayContainer;
using platform::DisplayContainerPtr;

// The colours carry no alpha byte; opacity is a separate argument, such as the 0.3 of the lens's
// shadow.
constexpr QRgb kInk = 0x2B2118, kWhite = 0xFFFFFF, kYellow = 0xFFD23F, kOrange = 0xF5923E;
// The marks are drawn for a 768-unit-wide screen; they shrink with it.
constexpr double kMarkScreenWidth = 768;
// The device frame's art: the screen's window in it.
constexpr double kFrameWindowX = 36, kFrameWindowY = 38, kFrameWindowW = 768;
// The finger's art: its fingertip.
constexpr double kFingerTipX = 34, kFingerTipY = 6;
constexpr double kRingRadius = 50;  // the tap ring's art, round its middle

// Throws when the art cannot be loaded, so callers use the clip without a null test and compose
// ends without a picture.
platform::ClipPtr art(const QString& name)
{
    platform::ClipPtr clip = platform::ClipLibrary::instance().loadFile(QStringLiteral("tools/help/") + name + ".svg");
    if (!clip)
        throw platform::Error(QStringLiteral("the help art %1 is missing (python3 tools/gen_help_clips.py)").arg(name));
    return clip;
}

// (x, y) is where the art's own origin lands. To put another point of the art somewhere, callers
// subtract that point's scaled, and if need be rotated, offset.
void place(platform::DisplayObject& node, double x, double y, double scale, double rotation = 0)
{
    node.setScale(scale);
    node.setRotation(rotation);
    node.setPosition(x, y);
}

// Holds the tree for one picture. The shot is kept by reference and has to outlive the object. k_
// scales the finger marks with the screen's width on the page: a shot 400 wide gives 0.52. Lens
// rims and pointers keep their line widths at any shot size.
class Drawing {
public:
    Drawing(const PageShot& shot) : shot_(shot), root_(DisplayContainer::create())
    {
        k_ = shot.shot.width() / kMarkScreenWidth;
    }

    DisplayContainerPtr root() const { return root_; }

    void backdrop() { root_->addChild(art(QStringLiteral("pageBackdrop"))); }

    void device()
    {
        auto frame = art(QStringLiteral("deviceFrame"));
        // Scales the frame so that its window is as wide as the shot, then shifts it so that the
        // window's corner meets the shot's corner. For a shot at (184, 176), 400 wide, s is 0.52
        // and the frame starts at about (165.3, 156.2).
        const double s = shot_.shot.width() / kFrameWindowW;
        place(*frame, shot_.shot.x() - kFrameWindowX * s, shot_.shot.y() - kFrameWindowY * s, s);
        root_->addChild(frame);
        auto screen = platform::Bitmap::create(platform::PixelBuffer::fromImage(shot_.screen), true);
        // Scaled by width alone; the height fits because takeShot gave the shot the screen's
        // shape.
        place(*screen, shot_.shot.x(), shot_.shot.y(), shot_.shot.width() / shot_.screen.width());
        root_->addChild(screen);
    }

    void inset(const Inset& lens)
    {
        // The screen round the centre, magnified, inside a round window.
        const double pagePerScreen = shot_.pageUnitsPerScreenUnit();
        // A radius of 70 at zoom 2.4, on a shot showing 768 units in 400, is 70 * 0.5208 * 2.4 =
        // 87.5 page units.
        const double r = lens.radius * pagePerScreen * lens.zoom;
        auto holder = DisplayContainer::create();
        const QImage& source = lens.from.isNull() ? shot_.screen : lens.from;
        auto picture = platform::Bitmap::create(platform::PixelBuffer::fromImage(source), true);
        // The picture may have more pixels than the screen has units. With 2 pixels per unit, 0.7
        // page units per unit and zoom 2, s is 0.7, so one screen unit covers 1.4 page units.
        // Another picture in lens.from is measured with the same screenUnits, so it has to show a
        // screen of the same size.
        const double pxPerUnit = source.width() / shot_.screenUnits.width();
        const double s = pagePerScreen * lens.zoom / pxPerUnit;
        place(*picture, lens.at.x() - lens.centre.x() * pxPerUnit * s, lens.at.y() - lens.centre.y() * pxPerUnit * s,
              s);
        auto window = platform::Shape::create();
        window->graphics().beginFill(kWhite);
        window->graphics().drawCircle(lens.at.x(), lens.at.y(), r);
        window->graphics().endFill();
        // Lies under the picture: a shifted shadow, then a white disc that shows where the lens
        // reaches past the screen's edge.
        auto ring = platform::Shape::create();
        auto& g = ring->graphics();
        g.beginFill(kInk, 0.3);
        g.drawCircle(lens.at.x() + 5, lens.at.y() + 8, r + 6);
        g.endFill();
        g.beginFill(kWhite);
        g.drawCircle(lens.at.x(), lens.at.y(), r);
        g.endFill();
        holder->addChild(ring);
        holder->addChild(picture);
        holder->addChild(window);
        // Clips the picture to the circle; otherwise the whole enlarged screen would cover the
        // page.
        picture->setMask(window);
        // The wide dark stroke and the narrower yellow one share a circle, which leaves 2.5 units
        // of dark edge on either side.
        auto rim = platform::Shape::create();
        rim->graphics().lineStyle(10, kInk);
        rim->graphics().drawCircle(lens.at.x(), lens.at.y(), r);
        rim->graphics().lineStyle(5, kYellow);
        rim->graphics().drawCircle(lens.at.x(), lens.at.y(), r);
        holder->addChild(rim);
        // A line from the lens to the spot it shows, when the spot is on this page's screen.
        const QPointF spot = shot_.toPage(lens.centre);
        const QPointF dir = spot - lens.at;
        const double len = std::hypot(dir.x(), dir.y());
        const double spotR = lens.radius * pagePerScreen;
        // Drawn when the two circles lie apart, which also keeps len above 0 for the divisions. A
        // lens with its own picture gets no line, since its spot belongs to another state of the
        // screen.
        if (lens.from.isNull() && len > r + spotR) {
            auto line = platform::Shape::create();
            const QPointF a = lens.at + dir * (r / len), b = spot - dir * (spotR / len);
            line->graphics().lineStyle(8, kInk);
            line->graphics().moveTo(a.x(), a.y());
            line->graphics().lineTo(b.x(), b.y());
            line->graphics().lineStyle(4, kYellow);
            line->graphics().moveTo(a.x(), a.y());
            line->graphics().lineTo(b.x(), b.y());
            line->graphics().lineStyle(6, kInk);
            line->graphics().drawCircle(spot.x(), spot.y(), spotR);
            line->graphics().lineStyle(3, kYellow);
            line->graphics().drawCircle(spot.x(), spot.y(), spotR);
            root_->addChild(line);
        }
        // Added after the line, so the lens lies over it.
        root_->addChild(holder);
    }

    void pointer(const QRectF& box, QPointF target)
    {
        // From the caption card's edge, nearest the target, to just short of it.
        const QPointF c = box.center();
        // The start keeps 24 units from the card's sides and 16 from its top and bottom.
        // std::clamp needs its lower bound not above the upper, so a card has to be at least 48 x
        // 32.
        const QPointF start(std::clamp(target.x(), box.left() + 24, box.right() - 24),
                            std::clamp(target.y(), box.top() + 16, box.bottom() - 16));
        QPointF from = start;
        if (box.contains(target)) return;
        // Leave the card on the side facing the target.
        const double dx = target.x() - c.x(), dy = target.y() - c.y();
        // Compares the target's direction with the card's diagonal, without dividing. For a card
        // 200 x 100 and a target 150 right and 60 down, 15000 > 12000, so the arrow leaves by the
        // right side.
        if (std::abs(dx) * box.height() > std::abs(dy) * box.width())
            from = QPointF(dx > 0 ? box.right() : box.left(), start.y());
        else from = QPointF(start.x(), dy > 0 ? box.bottom() : box.top());
        QPointF d = target - from;
        const double len = std::hypot(d.x(), d.y());
        // A target this near gets no arrow; the test also keeps the division below from a zero
        // length.
        if (len < 30) return;
        const QPointF u = d / len;
        // The tip stops 16 short of the target and the head takes 26 more: of a length of 100, the
        // shaft gets 58.
        const QPointF to = target - u * 16;
        const QPointF head = to - u * 26;
        const QPointF n(-u.y(), u.x());
        auto line = platform::Shape::create();
        auto& g = line->graphics();
        for (const auto& [width, colour] : {std::pair{14.0, kInk}, std::pair{7.0, kWhite}}) {
            g.lineStyle(width, colour);
            g.moveTo(from.x(), from.y());
            g.lineTo(head.x(), head.y());
        }
        g.noLine();
        g.lineStyle(4, kInk);
        g.beginFill(kWhite);
        g.moveTo(to.x(), to.y());
        g.lineTo(head.x() + n.x() * 16, head.y() + n.y() * 16);
        g.lineTo(head.x() - n.x() * 16, head.y() - n.y() * 16);
        g.lineTo(to.x(), to.y());
        g.endFill();
        root_->addChild(line);
    }

    void mark(const Mark& m)
    {
        const QPointF at = shot_.toPage(m.at);
        switch (m.kind) {
        case Mark::Kind::Tap: ring(at, 0.8); break;
        case Mark::Kind::DoubleTap:
            ring(at, 0.8);
            ring(at, 1.15);
            badge(at + QPointF(34, -40) * k_, QStringLiteral("2"));
            break;
        case Mark::Kind::Hold:
            ring(at, 0.8);
            ring(at, 1.15);
            ring(at, 1.5);
            break;
        case Mark::Kind::Drag: arrow(shot_.toPage(m.from), at); break;
        // Two arrows run outwards on opposite sides of the point. At k_ = 1 each goes from (31.5,
        // 18) to (126, 72) off the middle, or the negative of both, and ends in a small ring in
        // place of a finger.
        case Mark::Kind::Pinch: {
            const double spread = 90 * k_;
            for (int side : {-1, 1}) {
                const QPointF inner = at + QPointF(side * spread * 0.35, side * spread * 0.2);
                const QPointF outer = at + QPointF(side * spread * 1.4, side * spread * 0.8);
                arrow(inner, outer);
                ring(outer, 0.55);
            }
            break;
        }
        }
        // A drag's finger stands where it pressed; the arrow shows the way.
        if (m.kind == Mark::Kind::Drag) finger(shot_.toPage(m.from));
        else if (m.kind != Mark::Kind::Pinch) finger(at);
    }

private:
    void ring(QPointF at, double size)
    {
        auto r = art(QStringLiteral("tapRing"));
        const double s = size * k_;
        place(*r, at.x() - kRingRadius * s, at.y() - kRingRadius * s, s);
        root_->addChild(r);
    }
    void finger(QPointF at)
    {
        // The fingertip just below the point, turned a little, so the hand
        // never hides what it touches.
        auto f = art(QStringLiteral("finger"));
        const double s = 0.8 * k_;
        const double angle = -32;
        const double a = qDegreesToRadians(angle);
        const QPointF tip = at + QPointF(26, 30) * k_;
        // The art turns about its origin, so the fingertip's offset is turned by the same angle
        // and taken off. With k_ = 1 and a point at (100, 100), the tip goes to (126, 130) and the
        // offset is about (25.6, -10.3), which puts the art at (100.4, 140.3).
        const QPointF rotatedTip(kFingerTipX * s * std::cos(a) - kFingerTipY * s * std::sin(a),
                                 kFingerTipX * s * std::sin(a) + kFingerTipY * s * std::cos(a));
        place(*f, tip.x() - rotatedTip.x(), tip.y() - rotatedTip.y(), s, angle);
        root_->addChild(f);
    }
    void arrow(QPointF from, QPointF to)
    {
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1) return;
        auto a = art(QStringLiteral("dragArrow"));
        const double thick = 0.8 * k_;
        // The art is 200 long and stretched along its length only, so a drag of 400 doubles the
        // length and leaves the thickness alone.
        a->setScaleX(len / 200);
        a->setScaleY(thick);
        a->setRotation(qRadiansToDegrees(std::atan2(d.y(), d.x())));
        // The art's tail is at (0, 30): keep it on `from`.
        const double rot = std::atan2(d.y(), d.x());
        a->setPosition(from.x() + 30 * thick * std::sin(rot), from.y() - 30 * thick * std::cos(rot));
        root_->addChild(a);
    }
    void badge(QPointF at, const QString& text)
    {
        // The fixed 6 keeps the badge from shrinking as fast as the other marks: the radius is 26
        // at k_ = 1 and 16.4 at 0.52.
        const double r = 20 * k_ + 6;
        auto disc = platform::Shape::create();
        disc->graphics().lineStyle(4, kInk);
        disc->graphics().beginFill(kOrange);
        disc->graphics().drawCircle(at.x(), at.y(), r);
        disc->graphics().endFill();
        root_->addChild(disc);
        auto field = platform::TextField::create();
        platform::TextFormat f;
        f.size = r * 1.2;
        f.bold = true;
        f.color = kWhite;
        f.align = platform::TextAlign::Center;
        field->setFormat(f);
        field->setText(text);
        field->setWidth(2 * r);
        // textHeight is read after format and text are set, since it depends on both; it then
        // centres the field on the disc.
        field->setHeight(field->textHeight() + 4);
        field->setPosition(at.x() - r, at.y() - (field->textHeight() + 4) / 2);
        root_->addChild(field);
    }

    const PageShot& shot_;
    DisplayContainerPtr root_;
    double k_ = 1;
};

}  // namespace

QImage PageComposer::compose(const PageShot& shot, const views::help::Page& page) const
{
    // Cleared first, so the list speaks of this page alone.
    problems_.clear();
    Drawing d(shot);
    d.backdrop();
    d.device();
    for (const Inset& lens : shot.insets) d.inset(lens);
    for (const Pointer& p : shot.pointers) {
        // A wrong caption number is reported and its pointer left out; the rest of the picture is
        // still drawn.
        if (p.caption < 0 || p.caption >= static_cast<int>(page.captions.size())) {
            problems_ << QStringLiteral("a pointer names caption %1 of %2").arg(p.caption).arg(page.captions.size());
            continue;
        }
        d.pointer(page.captions[static_cast<std::size_t>(p.caption)].box, shot.toPage(p.target));
    }
    for (const Mark& m : shot.marks) d.mark(m);

    // A caption lies over the picture: nothing it explains may lie under it.
    auto check = [&](QPointF pagePoint, const QString& what) {
        // The box is widened by 6 on each side, so a point 5 units outside a caption still counts
        // as covered.
        for (const auto& c : page.captions)
            if (c.box.adjusted(-6, -6, 6, 6).contains(pagePoint))
                problems_ << QStringLiteral("caption %1 covers %2").arg(c.messageId).arg(what);
    };
    for (const Mark& m : shot.marks) {
        check(shot.toPage(m.at), QStringLiteral("a mark"));
        if (m.kind == Mark::Kind::Drag) check(shot.toPage(m.from), QStringLiteral("a drag's start"));
    }
    for (const Pointer& p : shot.pointers) check(shot.toPage(p.target), QStringLiteral("a pointer's target"));
    // lens.at is in page units already and needs no toPage; the test is of the lens's middle, not
    // its rim.
    for (const Inset& lens : shot.insets) check(lens.at, QStringLiteral("a lens"));

    const int w = static_cast<int>(std::lround(views::help::kPageWidth * kPixelsPerUnit));
    const int h = static_cast<int>(std::lround(views::help::kPageHeight * kPixelsPerUnit));
    auto picture = platform::PixelBuffer::create(w, h, false, 0xFFFFFFFF);
    // The tree is in page units, so the scale is applied here, once, for shapes, text and pictures
    // alike.
    picture->draw(*d.root(), QTransform::fromScale(kPixelsPerUnit, kPixelsPerUnit), {}, true);
    return picture->toImage();
}

}  // namespace helppictures
