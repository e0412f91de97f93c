// Step 5 of the custom-puppet editor: the accessory strip, built once per
// screen a share of each frame at a time, placed along the box's foot, and
// a click on one of its cells.
#include "views/photo/NewPuppetAccessories.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Scroller.h"
#include "views/navigation/ScreenUnits.h"
#include "views/photo/NewPuppetView.h"

#include <QElapsedTimer>
#include <cmath>

namespace views {

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
constexpr double kCellGap = 6;
using platform::kInk;
constexpr QRgb kStripCream = 0xFFF4DC;
// The strip's border (line width, corner ellipse) and how far its cells'
// drawings keep from it, in box units: clear of the line and its corners,
// so no piece crosses the border however the strip is scrolled.
constexpr double kStripLine = 3;
constexpr double kStripCorner = 20;
constexpr double kStripInset = 14;
// Air on either side of a cell's drawing (cell units), so no outline is cut.
constexpr double kCellMargin = 3;
}  // namespace

double NewPuppetAccessories::stripHeight() const { return kStripHeight * Code::Core::ScalaIcone(); }

void NewPuppetAccessories::makeStrip()
{
    stripFrame_ = platform::DisplayContainer::create();
    stripFrame_->setName(QStringLiteral("stripFrame"));
    stripFrame_->setMouseEnabled(false);
    // The border lies over the cells: a cell scrolled to the strip's end
    // passes under it, and the box's surround hides it beyond.
    stripBorder_ = platform::DisplayContainer::create();
    stripBorder_->setName(QStringLiteral("stripBorder"));
    stripBorder_->setMouseEnabled(false);
    grpAccessori_ = platform::DisplayContainer::create();
    grpAccessori_->setName(QStringLiteral("grpAccessori"));
    scrollerBoxAccessori_ = platform::Scroller::create(platform::Scroller::Axis::Horizontal);
    scrollerBoxAccessori_->setName(QStringLiteral("scrollerBoxAccessori"));
    scrollerBoxAccessori_->setContent(grpAccessori_);
    // Not clipped (a clipped strip paints through an off-screen layer on
    // every frame): the box's white surround, above it, hides what lies
    // beyond the box and takes the presses there.
    scrollerBoxAccessori_->setClipContent(false);
    view_.addChildAt(stripFrame_, view_.getChildIndex(view_.cornice().get()));
    view_.addChildAt(scrollerBoxAccessori_, view_.getChildIndex(view_.cornice().get()));
    view_.addChildAt(stripBorder_, view_.getChildIndex(view_.cornice().get()));
    grpAccessori_->addEventListener(
        platform::PointerEvent::CLICK,
        [this](platform::Event& e) { stripClicked(static_cast<platform::PointerEvent&>(e).stagePos()); }, 0,
        lifetime_.weak());
}

void NewPuppetAccessories::placeStrip(const QRectF& box)
{
    const double h = stripHeight();
    const QRectF strip(box.left(), box.bottom() - h, box.width(), h);
    // The row starts and ends inside the border, clear of it.
    const double inset = std::min(kStripInset, strip.width() / 4);
    scrollerBoxAccessori_->setPosition(strip.left() + inset, strip.top());
    scrollerBoxAccessori_->setLayoutSize(strip.width() - 2 * inset, strip.height());
    // The line's sides and foot reach a unit under the box's frame, so no
    // sliver of a cell shows in the seam between the two lines.
    const double under = 1;
    const QRectF line =
        strip.adjusted(kStripLine / 2 - under, kStripLine / 2, under - kStripLine / 2, under - kStripLine / 2);
    auto& g = stripFrame_->graphics();
    g.clear();
    g.beginFill(kStripCream);
    g.drawRoundRect(line.left(), line.top(), line.width(), line.height(), kStripCorner);
    g.endFill();
    auto& border = stripBorder_->graphics();
    border.clear();
    border.lineStyle(kStripLine, kInk);
    border.drawRoundRect(line.left(), line.top(), line.width(), line.height(), kStripCorner);
}

void NewPuppetAccessories::buildSomeCells()
{
    // A few cells now and the rest on later frames: the step shows at once
    // and no frame waits for the whole strip.
    const QStringList& list = accessoriList();
    const double s = Code::Core::ScalaIcone();
    // Each cell is drawn at the screen's resolution (W x 120 units at the
    // icon scale), so the strip shows sharp and paints by copying pixels.
    const double px = s / unitsPerPixel();
    // The drawing keeps clear of the strip's border above and below.
    const double inner = std::max(1.0, kStripHeight - 2 * kStripInset / s);
    // Cells until this frame's share of time is spent (at least one), so a
    // slow device takes more frames rather than longer ones.
    QElapsedTimer spent;
    spent.start();
    for (int n = 0;
         (n == 0 || spent.elapsed() < kFrameBudgetMs) && cells_.size() < static_cast<std::size_t>(list.size()); ++n) {
        const QString& cls = list[static_cast<int>(cells_.size())];
        platform::PixelBufferPtr picture;
        double w = kCellMinWidth;
        if (auto clip = platform::ClipLibrary::instance().create(cls)) {
            // With its lines' widths, so no outline is cut at the cell's edge.
            const QRectF c = clip->getBounds(clip.get());
            if (c.width() > 0 && c.height() > 0) {
                const double k = std::min({kStripHeight / c.width(), inner / c.height(), 1.0});
                w = std::floor(std::max(c.width() * k + 2 * kCellMargin, kCellMinWidth));
                picture =
                    platform::PixelBuffer::create(std::round(w * px), std::round(kStripHeight * px), true, 0x00FFFFFF);
                if (picture) {
                    QTransform m;
                    m.scale(px, px);
                    m.translate((w - c.width() * k) / 2, (kStripHeight - c.height() * k) / 2);
                    m.scale(k, k);
                    m.translate(-c.x(), -c.y());
                    picture->draw(*clip, m, {}, true);
                }
            }
        }
        if (!picture) {
            QN::QNLog::Log(QStringLiteral("Accessory %1 has no picture").arg(cls), QN::QNLog::ALARM, kGroup);
            picture =
                platform::PixelBuffer::create(std::round(w * px), std::round(kStripHeight * px), true, 0x00FFFFFF);
        }
        // One picture pixel on one screen pixel: the strip paints by copying.
        auto cell = platform::Bitmap::create(picture, false);
        cell->setName(cls);
        cell->setScale(unitsPerPixel());
        cell->setPosition(stripX_, 0);
        stripX_ += picture->width() * unitsPerPixel() + kCellGap;
        grpAccessori_->addChild(cell);
        cells_.push_back(cell);
    }
    if (cells_.size() < static_cast<std::size_t>(list.size()))
        platform::Runtime::instance().callLater([this] { buildSomeCells(); }, lifetime_.weak());
    else building_ = false;
}

void NewPuppetAccessories::stripClicked(QPointF stagePoint)
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QRectF r = cells_[i]->getBounds(nullptr);
        // Strictly inside: a click on the gap's edge belongs to no cell.
        if (stagePoint.x() > r.left() && stagePoint.x() < r.right() && stagePoint.y() > r.top() &&
            stagePoint.y() < r.bottom()) {
            addAccessory(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace views
