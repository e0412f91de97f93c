#pragma once
// The sizes and places every thumbnail grid shares: how many columns a width
// gives, how big a cell is, where cell n goes. Pure functions, so the rules
// are tested without a grid.
#include <QPointF>
#include <QSizeF>

namespace Components {

// One grid kind's sizing values (the caller's icon scale already applied to
// the target width).
struct GridSizing {
    double targetCellWidth = 150;  // the width a cell aims at, in units
    double widthShrink = 10;       // taken off W / columns so the gaps fit
    double heightRatio = 1;        // cell height = ratio x cell width
    double gap = 10;               // between cells, both ways
};

struct GridGeometry {
    int colonne = 1;
    QSizeF cell;
    double gap = 10;

    // columns = the whole number nearest to W / target (halves up), at least
    // one; cell width = W / columns - shrink (never below 0).
    static GridGeometry forWidth(double containerWidth, const GridSizing& sizing);

    // Cell n, rows first, each coordinate truncated to a whole unit.
    QPointF place(int index) const;
    // The height that holds `count` cells: the last row's bottom edge.
    double contentHeight(int count) const;
};

}  // namespace Components
