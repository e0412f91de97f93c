#pragma once
// What one help picture shows: a picture of the app's screen, where on the
// page it stands, and the marks laid over it: where a finger taps, double
// taps, holds, drags or pinches, circles that magnify a small control, and
// pointers from a caption's box to what it explains. Screen points are in
// the screen's application units, page points and boxes in page units
// (views/help/HelpPages.h).
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace helppictures {

struct Mark {
    enum class Kind { Tap, DoubleTap, Hold, Drag, Pinch };
    Kind kind = Kind::Tap;
    QPointF at;    // where the finger is (screen units); for a drag, where it ends
    QPointF from;  // a drag's start

    static Mark tap(QPointF at) { return {Kind::Tap, at, at}; }
    static Mark doubleTap(QPointF at) { return {Kind::DoubleTap, at, at}; }
    static Mark hold(QPointF at) { return {Kind::Hold, at, at}; }
    static Mark pinch(QPointF at) { return {Kind::Pinch, at, at}; }
    static Mark drag(QPointF from, QPointF to) { return {Kind::Drag, to, from}; }
};

// A round lens that shows `radius` units round `centre` of the screen,
// `zoom` times larger, with its middle at `at` on the page; from the page's
// screen, or from a picture of a screen the user saw just before.
struct Inset {
    QPointF centre;
    double radius = 60;
    double zoom = 2;
    QPointF at;
    QImage from;  // another picture of the same screen (none: the page's own)

    static Inset lens(QPointF centre, double radius, double zoom, QPointF at) { return {centre, radius, zoom, at, {}}; }
};

// An arrow from caption `caption` (its index on the page) to a screen point.
struct Pointer {
    int caption = 0;
    QPointF target;
};

struct PageShot {
    QImage screen;       // the stage's pixels
    QSizeF screenUnits;  // the same screen in application units
    QRectF shot;         // where the screen shows on the page; its height follows the screen's shape
    std::vector<Mark> marks;
    std::vector<Inset> insets;
    std::vector<Pointer> pointers;

    // The default place: between the title and the footer's reach, centred.
    static QRectF standardShot();
    // A screen point on the page.
    QPointF toPage(QPointF screenPoint) const;
    double pageUnitsPerScreenUnit() const;
};

}  // namespace helppictures
