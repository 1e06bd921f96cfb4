// The grid shared by the summary and rebar-result figures, checked against
// the positions the figures' descriptions give for their grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moments/sum_figure_grid.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

std::vector<std::string> GridLines(const moments::SumGridLayout& grid) {
    testsupport::TempDir dir;
    figures::FigureFile fig;
    EXPECT_EQ(fig.Create(dir.path(), "g.pzk", "g.pzk", 44), 0);
    moments::DrawSumGrid(fig, grid);
    return std::vector<std::string>(fig.Lines().begin() + 2, fig.Lines().end());
}

TEST(SumFigureGrid, PositionsOfEachFigure) {
    struct Case {
        const char* figure;
        moments::SumGridLayout grid;
        const char* firstTitle;  // command of the left title
        const char* sectionIII;  // first section label
        const char* topPoint;    // first point label and its text
        const char* topText;
        const char* lastBox;
    };
    moments::SumGridLayout slabBars{900, 4, "法線平行方向", "法線直角方向", 700, 2200, 255};
    const Case cases[] = {
        // Side-wall summary, 6 divisions: titles at y 700, section labels
        // at 500·6 + 1200 = 4200, point 7 at y 950, last box row 5 from
        // 900 + 2500 = 3400 to 3900, column 4 from 2500 to 3000.
        {"wall 6", {900, 6}, "K 900 700   95   95 0 3", "K 450 4200   95   95 0 3",
         "K 200 950   95   95 0 3", "7", "Q 2500 3400 3000 3900 0 1"},
        // Partition summary, 8 divisions: y 300, 500·8 + 800 = 4800, point 9 at 550.
        {"partition 8", {500, 8}, "K 900 300   95   95 0 3", "K 450 4800   95   95 0 3",
         "K 200 550   95   95 0 3", "9", "Q 2500 4000 3000 4500 0 1"},
        // Bottom-slab room: y 600, section labels at 3100, point 5 at 850,
        // boxes down to 2800.
        {"slab room", {800, 4}, "K 900 600   95   95 0 3", "K 450 3100   95   95 0 3",
         "K 200 850   95   95 0 3", "5", "Q 2500 2300 3000 2800 0 1"},
        // Rebar result of a slab room: titles at (700, 700), section labels 3200.
        {"slab bars", slabBars, "K 700 700   95   95 0 3", "K 450 3200   95   95 0 3",
         "K 200 950   95   95 0 3", "5", "Q 2500 2400 3000 2900 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        testsupport::Scripted os;
        const auto lines = GridLines(c.grid);
        const int rows = c.grid.rows;
        // 2 titles, 6 section labels, rows + 1 point labels (two lines
        // each), then 4 boxes per row.
        ASSERT_EQ(lines.size(), static_cast<size_t>(2 * (2 + 6 + rows + 1) + 4 * rows));
        EXPECT_EQ(lines[0], c.firstTitle);
        EXPECT_EQ(lines[1], c.grid.leftTitle);
        EXPECT_EQ(lines[4], c.sectionIII);
        EXPECT_EQ(lines[5], "Ⅲ");
        EXPECT_EQ(lines[15], "Ⅲ");
        EXPECT_EQ(lines[16], c.topPoint);
        EXPECT_EQ(lines[17], c.topText);
        EXPECT_EQ(lines[16 + 2 * rows + 1], "1");
        EXPECT_EQ(lines.back(), c.lastBox);
    }
}

TEST(SumFigureGrid, SlotsBesideTheirLines) {
    const moments::SumGridLayout wall{900, 8};
    struct Case {
        int line, column, slot, x, y;
        const char* attributes;
    };
    // Left half: x = 500c + 325, y = 830 + 500i + 70k; right half:
    // x = 500c + 430 + 70k, y = 1110 + 500i (the side-wall figure).
    const Case cases[] = {
        {0, 0, 0, 325, 830, moments::kText70},
        {2, 2, 3, 1325, 2040, moments::kText70},
        {0, 3, 1, 2000, 1110, moments::kText70V},
        {8, 5, 2, 3070, 5110, moments::kText70V},
    };
    for (const Case& c : cases) {
        const moments::SumSlot s = moments::SumSlotAt(wall, c.line, c.column, c.slot);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        EXPECT_STREQ(s.attributes, c.attributes);
    }
    // The rebar results of a partition: left (255 + 500j, 600 + 500i) and
    // right (500 + 500j, 810 + 500i) are slot 1 of a grid from y 600.
    const moments::SumGridLayout partBars{600, 6, "水平", "鉛直", 900, 2400, 255};
    EXPECT_EQ(moments::SumSlotAt(partBars, 1, 1, 1).x, 755);
    EXPECT_EQ(moments::SumSlotAt(partBars, 1, 1, 1).y, 1100);
    EXPECT_EQ(moments::SumSlotAt(partBars, 1, 4, 1).x, 2500);
    EXPECT_EQ(moments::SumSlotAt(partBars, 1, 4, 1).y, 1310);
    EXPECT_EQ(moments::SumFigureSize(6), 44);
    EXPECT_EQ(moments::SumFigureSize(8), 54);
}

}  // namespace
