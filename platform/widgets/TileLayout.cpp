/*
 * Places the children on a grid and reports the grid's height as the layout height. The setters
 * clamp their value and call invalidate, which queues one layoutTiles however many changes come
 * before it runs. layoutTiles works out the column count afresh on each pass.
 */
#include "platform/widgets/TileLayout.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace platform {

void TileLayout::setTileSize(double width, double height)
{
    tileWidth_ = std::max(1.0, width);
    tileHeight_ = std::max(1.0, height);
    invalidate();
}

void TileLayout::setGaps(double horizontal, double vertical)
{
    horizontalGap_ = std::max(0.0, horizontal);
    verticalGap_ = std::max(0.0, vertical);
    invalidate();
}

void TileLayout::setRequestedColumnCount(int columns)
{
    requestedColumns_ = std::max(0, columns);
    invalidate();
}

int TileLayout::columnCount() const
{
    if (requestedColumns_ > 0) return requestedColumns_;
    // The last tile needs no gap after it, so one gap is added to the width: 312 wide with tiles
    // of 100 and gaps of 6 gives 318 / 106 = 3.
    const int fit = static_cast<int>(std::floor((layoutWidth() + horizontalGap_) / (tileWidth_ + horizontalGap_)));
    return std::max(1, fit);
}

void TileLayout::layoutTiles()
{
    pending_ = false;
    placing_ = true;
    const int columns = columnCount();
    int index = 0;
    for (const DisplayObjectPtr& child : children()) {
        const int c = index % columns, r = index / columns;
        child->setPosition(c * (tileWidth_ + horizontalGap_), r * (tileHeight_ + verticalGap_));
        ++index;
    }
    const int rows = (index + columns - 1) / columns;
    const double height = rows > 0 ? rows * tileHeight_ + (rows - 1) * verticalGap_ : 0;
    setLayoutSize(layoutWidth(), height);
    placing_ = false;
}

void TileLayout::invalidate()
{
    // While placing_ is set, the changes layoutTiles makes itself do not queue another pass.
    if (placing_ || pending_) return;
    pending_ = true;
    Runtime::instance().callLater([this] { layoutTiles(); }, lifetime_.weak());
}

}  // namespace platform
