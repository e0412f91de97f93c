/*
 * Checks what a thumbnail grid's cells show against pictures made afresh: the frame clip drawn
 * again and the thumbnail decoded again, both at the cell's size on the stage. checkShownCells
 * takes one snapshot of the stage, then runs cellFrameMismatch on each cell in view and
 * cellPictureMismatch where the first found nothing. Both return the first difference as text, and
 * an empty string means agreement. Stage units count as pixels throughout, so a box rounded to
 * whole numbers gives the size to draw or decode at.
 */
#include "harness/GridCellReference.h"

#include "Components/grid/IconCell.h"
#include "Components/grid/ThumbnailGrid.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/widgets/Scroller.h"

#include <cmath>

namespace harness {

namespace {

QString sizeText(QSizeF s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

// Pixels of `fresh`, opaque there, that the frame shows otherwise with the
// picture's top-left at `origin`, counting only those inside `area`.
int frameMismatches(const QImage& frame, const QImage& fresh, QPoint origin, const QRect& area)
{
    // Both images must hold 32-bit pixels, and `area` must lie inside the frame: the tests against
    // it are all that keeps the row and column indices valid. With origin y -20 and area top 0,
    // rows 0 to 19 of `fresh` are skipped before any frame row is read.
    int bad = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        const int fy = origin.y() + y;
        if (fy < area.top() || fy > area.bottom()) continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        const QRgb* dst = reinterpret_cast<const QRgb*>(frame.constScanLine(fy));
        for (int x = 0; x < fresh.width(); ++x) {
            const int fx = origin.x() + x;
            // A pixel that is not fully opaque blends with what lies behind it, so its colour in
            // the frame cannot be foretold.
            if (fx < area.left() || fx > area.right() || qAlpha(src[x]) != 255) continue;
            bad += (src[x] & 0xFFFFFF) != (dst[fx] & 0xFFFFFF) ? 1 : 0;
        }
    }
    return bad;
}

// One part of the frame clip (the card, or the highlight) drawn afresh into
// a picture of `pixels`, the clip's box filling it; the card on the
// pickers' paper, as the screens show it.
platform::PixelBufferPtr freshFrame(const QString& frameClass, QSize pixels, bool card)
{
    // Null means there is nothing to compare with: an unknown frame class or a box that rounds to
    // no pixels.
    auto& library = platform::ClipLibrary::instance();
    if (!library.hasClass(frameClass) || pixels.isEmpty()) return nullptr;
    const platform::ClipPtr clip = library.create(frameClass);
    const auto part = [&](const char* name) { return clip->findDescendant(QLatin1String(name)); };
    const auto box = part("ingombro");
    const QRectF design = box ? box->getRect(clip.get()) : clip->getRect(clip.get());
    // These helpers would otherwise be drawn into the picture; the design box has been measured
    // from one of them already.
    for (const char* helper : {"ingombro", "areaImmagine"})
        if (auto node = part(helper)) node->setVisible(false);
    // The card is drawn without the highlight part and the highlight without the card part; a clip
    // lacking the part is left as it is.
    if (auto node = part(card ? "evidenza" : "cornice")) node->setVisible(false);
    auto picture = card ? platform::PixelBuffer::create(pixels.width(), pixels.height(), false, 0xFFFFF8EA)
                        : platform::PixelBuffer::create(pixels.width(), pixels.height(), true, 0x00FFFFFF);
    // QTransform applies the later call first: points move to the design's corner, then scale. A
    // design box at (-10, -5) of 200 x 100 drawn into 100 x 50 sends (190, 95) to (200, 100), then
    // to (100, 50).
    QTransform m;
    m.scale(pixels.width() / design.width(), pixels.height() / design.height());
    m.translate(-design.x(), -design.y());
    picture->draw(*clip, m, {}, true);
    return picture;
}

QString bitmapMismatch(const platform::Bitmap& shown, const platform::PixelBufferPtr& fresh, const QRectF& box,
                       const platform::Stage& stage, const char* what)
{
    const platform::PixelBufferPtr& held = shown.buffer();
    if (!held || held->isDisposed()) return QStringLiteral("has no %1").arg(QLatin1String(what));
    if (held->size() != fresh->size())
        return QStringLiteral("holds its %1 drawn at %2 for a %3 box")
            .arg(QLatin1String(what), sizeText(held->size()), sizeText(box.size()));
    // QImage treats differing formats as unequal, so both sides are brought to one format and only
    // pixels decide.
    if (held->image().convertToFormat(QImage::Format_ARGB32_Premultiplied) !=
        fresh->image().convertToFormat(QImage::Format_ARGB32_Premultiplied))
        return QStringLiteral("holds another %1 than its frame clip drawn afresh").arg(QLatin1String(what));
    const QRectF drawn = shown.transformTo(&stage).mapRect(QRectF(0, 0, held->width(), held->height()));
    // The corner's x and y offsets are added: 0.6 and 0.3 pass, 0.6 and 0.5 do not. The width test
    // catches a bitmap that is stretched on its way to the stage.
    if ((drawn.topLeft() - box.topLeft()).manhattanLength() > 1.0 || std::abs(drawn.width() - held->width()) > 0.01)
        return QStringLiteral("draws its %1 at (%2, %3) %4, not over its box at (%5, %6)")
            .arg(QLatin1String(what))
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(sizeText(drawn.size()))
            .arg(box.x())
            .arg(box.y());
    return {};
}

}  // namespace

QString cellFrameMismatch(const Components::IconCell& cell, const platform::Stage& stage)
{
    const QRectF box = cell.transformTo(&stage).mapRect(QRectF(0, 0, cell.layoutWidth(), cell.layoutHeight()));
    const QSize pixels(static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height())));
    const platform::PixelBufferPtr card = freshFrame(cell.frameClass(), pixels, true);
    // Without a frame to draw, the highlight's state goes unchecked too.
    if (!card) return {};
    if (QString why = bitmapMismatch(cell.card(), card, box, stage, "card"); !why.isEmpty()) return why;
    if (cell.highlight().visible() != cell.Selezionato())
        return cell.Selezionato() ? QStringLiteral("is selected without its highlight")
                                  : QStringLiteral("shows the highlight unselected");
    if (!cell.Selezionato()) return {};
    // The card's non-null result shows that class and size are usable, so this second drawing does
    // not return null for either.
    return bitmapMismatch(cell.highlight(), freshFrame(cell.frameClass(), pixels, false), box, stage, "highlight");
}

QString cellPictureMismatch(const Components::IconCell& cell, const platform::Stage& stage, const QImage* frame,
                            const QRectF& uncovered)
{
    // The picture's box as the cell shows on the stage now (stage units are pixels).
    const QRectF box = cell.transformTo(&stage).mapRect(cell.imageArea());
    const QSize pixels(static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height())));
    const QString address = cell.thumbnailAddress();
    QString reason;
    // An empty address is treated like one that fails to decode: the cell must then be neither in
    // the Loaded state nor holding a live buffer.
    const platform::PixelBufferPtr fresh =
        address.isEmpty() ? nullptr : platform::PictureLoader::loadNow(address, &reason, pixels);
    const platform::PixelBufferPtr& shown = cell.img()->bitmapData();
    const bool loaded = cell.thumbnail() == Components::IconCell::Thumbnail::Loaded;
    if (!fresh) {
        if (loaded || (shown && !shown->isDisposed()))
            return QStringLiteral("shows a picture of \"%1\", which does not decode").arg(address);
        return {};
    }
    if (!loaded || !shown || shown->isDisposed())
        return QStringLiteral("shows no picture of \"%1\" (state %2)")
            .arg(address)
            .arg(static_cast<int>(cell.thumbnail()));
    // The measure is the fresh decode's own size, not `pixels`, so a picture need not fill its
    // box.
    if (shown->size() != fresh->size())
        return QStringLiteral("holds \"%1\" decoded at %2, a fresh decode for its %3 box is %4")
            .arg(address, sizeText(shown->size()), sizeText(box.size()), sizeText(fresh->size()));
    const QImage freshImage = fresh->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shown->image().convertToFormat(QImage::Format_ARGB32_Premultiplied) != freshImage)
        return QStringLiteral("holds other pixels than a fresh decode of \"%1\"").arg(address);

    const QRectF drawn = cell.img()->bitmap()->getRect(&stage);
    if (std::abs(drawn.width() - fresh->width()) > 0.01 || std::abs(drawn.height() - fresh->height()) > 0.01)
        return QStringLiteral("draws its %1 picture at %2").arg(sizeText(fresh->size()), sizeText(drawn.size()));
    // Half a pixel of overhang is allowed on each side: for a box from x 10 to 110, a picture
    // starting at 9.6 passes and one at 9.4 fails.
    if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn) || (drawn.center() - box.center()).manhattanLength() > 1.0)
        return QStringLiteral("draws its picture at (%1, %2), not in the middle of its box at (%3, %4) %5")
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(box.x())
            .arg(box.y())
            .arg(sizeText(box.size()));

    if (!frame) return {};
    // Rounds outward to whole pixels, then clips to the frame, which keeps the row and column
    // reads in frameMismatches within the image.
    const QRect area = uncovered.toAlignedRect().intersected(frame->rect());
    const QImage framePixels = frame->convertToFormat(QImage::Format_ARGB32);
    const QImage freshPixels = fresh->image().convertToFormat(QImage::Format_ARGB32);
    const QPoint nearest(static_cast<int>(std::lround(drawn.x())), static_cast<int>(std::lround(drawn.y())));
    int best = -1;
    // A picture at a fractional position may land on either neighbouring pixel. For x 40.5
    // `nearest` is 41, and a picture drawn at 40 is still found with dx -1. The offset with the
    // fewest mismatches counts, and a perfect one ends the search.
    for (int dy = -1; dy <= 1 && best != 0; ++dy)
        for (int dx = -1; dx <= 1 && best != 0; ++dx) {
            const int bad = frameMismatches(framePixels, freshPixels, nearest + QPoint(dx, dy), area);
            if (best < 0 || bad < best) best = bad;
        }
    if (best > 0)
        return QStringLiteral("the frame shows %1 pixels of its picture of \"%2\" otherwise than a fresh decode")
            .arg(best)
            .arg(address);
    return {};
}

GridCheck checkShownCells(const Components::ThumbnailGrid& grid, const platform::Scroller& view,
                          const platform::Stage& stage)
{
    GridCheck check;
    // Taken once before the loop, so all cells are judged against the same frame.
    const QImage frame = platform::Renderer::snapshot(stage);
    const QRectF uncovered = view.transformTo(&stage).mapRect(QRectF(0, 0, view.layoutWidth(), view.layoutHeight()));
    int index = 0;
    for (const Components::IconCellPtr& cell : grid.cells()) {
        // Counts cells that are skipped below as well, so the number in a failure is the cell's
        // place in grid.cells().
        const int i = index++;
        const QRectF onStage =
            cell->transformTo(&stage).mapRect(QRectF(0, 0, cell->layoutWidth(), cell->layoutHeight()));
        if (!cell->visible() || !onStage.intersects(uncovered)) continue;
        // Counted whether or not the cell passes, so a caller can tell a clean result from a grid
        // with nothing in view.
        ++check.shownCells;
        QString why = cellFrameMismatch(*cell, stage);
        // A selected cell gets no frame: its held picture and placement are still checked, but not
        // its pixels in the snapshot.
        if (why.isEmpty()) why = cellPictureMismatch(*cell, stage, cell->Selezionato() ? nullptr : &frame, uncovered);
        if (!why.isEmpty()) check.failures += QStringLiteral("cell %1 %2\n").arg(i).arg(why);
    }
    return check;
}

}  // namespace harness
