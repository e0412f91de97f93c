#pragma once
// The truth a thumbnail cell is checked against: the cell's thumbnail file
// decoded afresh (no cache of any kind) for the picture's box as the cell
// shows on the stage now, and drawn one to one in the middle of that box.
#include <QImage>
#include <QRectF>
#include <QString>

namespace platform {
class Scroller;
class Stage;
}  // namespace platform
namespace Components {
class IconCell;
class ThumbnailGrid;
}  // namespace Components

namespace harness {

// Why `cell` does not show what a fresh decode of its thumbnail gives; empty
// when it does. The cell holds a picture exactly when the file decodes; that
// picture has the fresh decode's size and pixels, exactly; it is drawn one
// picture pixel per stage pixel, centred in the picture's box (to half a
// pixel). With `frame` (the stage as drawn, Renderer::snapshot) also the
// frame itself: inside `uncovered` (the part of the stage where nothing
// lies over the grid, in stage pixels), every pixel where the fresh decode
// is opaque shows that pixel exactly, the picture placed at the whole pixel
// nearest to where it is drawn (within one pixel: a cell's whole-unit place
// may fall between pixels). A selected cell's highlight lies over its
// picture: pass no frame for it.
QString cellPictureMismatch(const Components::IconCell& cell, const platform::Stage& stage,
                            const QImage* frame = nullptr, const QRectF& uncovered = {});

// Why `cell`'s frame (its card, and its highlight while selected) is not
// its frame clip drawn afresh for the cell's box on the stage, drawn one to
// one over that box; empty when it is. A cell without a frame clip (drawn
// plainly) has nothing to compare.
QString cellFrameMismatch(const Components::IconCell& cell, const platform::Stage& stage);

struct GridCheck {
    int shownCells = 0;  // the cells checked: drawn and at least partly in the view
    QString failures;    // one line per cell that fails, empty when none does
};
// Every cell of `grid` that shows in `view` (the scroller it lies in), each
// checked as above (its picture against the stage drawn now, with the
// view's box as the part nothing covers, and its frame).
GridCheck checkShownCells(const Components::ThumbnailGrid& grid, const platform::Scroller& view,
                          const platform::Stage& stage);

}  // namespace harness
