// The column rule, the cell size and the whole-unit places of the grids.
#include "Components/grid/GridGeometry.h"

#include <gtest/gtest.h>

using Components::GridGeometry;
using Components::GridSizing;

TEST(GridGeometryTest, ColumnsAreTheNearestWholeNumberWithHalvesUpAndAtLeastOne)
{
    struct Case {
        double width, target;
        int columns;
    } cases[] = {
        {375, 150, 3},     // 2.5 gives 3
        {374, 150, 2},     // just under 2.5
        {74, 150, 1},      // narrower than half a cell: still one column
        {0, 150, 1},       // no width at all
        {600, 180, 3},     // 3.33
        {1152, 296.4, 4},  // a big tablet's gallery: 3.89
        {150, 0, 1},       // no target: one column, never a division by zero
    };
    for (const Case& c : cases) {
        GridSizing s;
        s.targetCellWidth = c.target;
        EXPECT_EQ(GridGeometry::forWidth(c.width, s).colonne, c.columns) << c.width << " / " << c.target;
    }
}

TEST(GridGeometryTest, CellsFillTheRowLessTheShrinkAndKeepTheirRatio)
{
    GridSizing puppets{180, 12, 1.2, 10};
    const GridGeometry g = GridGeometry::forWidth(600, puppets);
    EXPECT_DOUBLE_EQ(g.cell.width(), 188);
    EXPECT_DOUBLE_EQ(g.cell.height(), 188 * 1.2);

    GridSizing tiny{150, 10, 1, 10};
    EXPECT_DOUBLE_EQ(GridGeometry::forWidth(5, tiny).cell.width(), 0) << "never a negative size";
}

TEST(GridGeometryTest, PlacesGoRowsFirstAndAreTruncatedToWholeUnits)
{
    GridSizing puppets{180, 12, 1.2, 10};
    const GridGeometry g = GridGeometry::forWidth(600, puppets);  // 188 x 225.6, 3 columns
    EXPECT_EQ(g.place(0), QPointF(0, 0));
    EXPECT_EQ(g.place(2), QPointF(396, 0));
    EXPECT_EQ(g.place(3), QPointF(0, 235));    // 235.6 truncated
    EXPECT_EQ(g.place(7), QPointF(198, 471));  // 471.2 truncated
    EXPECT_DOUBLE_EQ(g.contentHeight(0), 0);
    EXPECT_DOUBLE_EQ(g.contentHeight(3), 225.6);
    EXPECT_DOUBLE_EQ(g.contentHeight(7), 471 + 225.6);
}
