#pragma once
// A tile group: its children placed rows first on a grid of equal tiles,
// left to right, then down, with its own horizontal and vertical gaps. The
// column count is the one asked for, or (0) as many tiles as fit the layout
// width, at least one. Placing sets the group's layout height to the rows'
// height, so a scroller around it knows how far to scroll. Children are
// placed again whenever children, sizes or gaps change (on the next frame,
// once per frame), and at once by `layoutTiles`.
#include "platform/Lifetime.h"
#include "platform/widgets/Group.h"

namespace platform {

class TileLayout : public Group {
public:
    TileLayout() = default;
    static std::shared_ptr<TileLayout> create() { return std::make_shared<TileLayout>(); }

    void setTileSize(double width, double height);
    double tileWidth() const { return tileWidth_; }
    double tileHeight() const { return tileHeight_; }
    void setGaps(double horizontal, double vertical);
    double horizontalGap() const { return horizontalGap_; }
    double verticalGap() const { return verticalGap_; }
    // 0: as many as fit.
    void setRequestedColumnCount(int columns);
    int columnCount() const;

    void layoutTiles();

protected:
    void childrenChanged() override { invalidate(); }
    void layoutChanged() override { invalidate(); }

private:
    void invalidate();

    double tileWidth_ = 100, tileHeight_ = 100;
    double horizontalGap_ = 6, verticalGap_ = 6;
    int requestedColumns_ = 0;
    bool placing_ = false;
    bool pending_ = false;
    Lifetime lifetime_;
};

}  // namespace platform
