/*
 * Works out columns, cell size, cell places and content height from a container width; `place` and
 * `contentHeight` divide by the column count, which `forWidth` keeps at one or more.
 */
#include "Components/grid/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace Components {

GridGeometry GridGeometry::forWidth(double containerWidth, const GridSizing& sizing)
{
    GridGeometry g;
    const double w = std::isfinite(containerWidth) ? std::max(0.0, containerWidth) : 0.0;
    const double ratio = sizing.targetCellWidth > 0 ? w / sizing.targetCellWidth : 0.0;
    // Width 500 at target 150 gives 3.33, so 3 columns; width 525 gives 3.5, so 4.
    g.colonne = std::max(static_cast<int>(std::floor(ratio + 0.5)), 1);
    const double cellWidth = std::max(0.0, w / g.colonne - sizing.widthShrink);
    g.cell = QSizeF(cellWidth, cellWidth * sizing.heightRatio);
    g.gap = sizing.gap;
    return g;
}

QPointF GridGeometry::place(int index) const
{
    const int column = index % colonne;
    const int row = index / colonne;
    return QPointF(std::trunc(column * (cell.width() + gap)), std::trunc(row * (cell.height() + gap)));
}

double GridGeometry::contentHeight(int count) const
{
    if (count <= 0) return 0;
    const int rows = (count + colonne - 1) / colonne;
    // Gaps count only between rows: 7 cells in 3 columns make 3 rows and 2 gaps.
    return std::trunc((rows - 1) * (cell.height() + gap)) + cell.height();
}

}  // namespace Components
