// The grid of the summary figures: the moment summaries of the side walls,
// the partition walls and the bottom-slab rooms, and the rebar results of
// the same members. Each shows one member as a table drawn on a grid: the
// horizontal lines are the member's points (the highest point at the top,
// point 1 at the bottom), the vertical lines its sections, Ⅲ Ⅱ Ⅰ on the left
// half and Ⅰ Ⅱ Ⅲ on the right half, with an open column between the halves.
// The figures differ only in where the grid starts, how many rows it has,
// the titles of the halves and which text slots they fill; these are the
// parameters here, and everything else is drawn the same way:
//
//   titles        (leftTitleX, top - 200), (rightTitleX, top - 200)
//   section labels (450 + 500c, top + 500 rows + 300), c = 0 .. 5
//   point labels   (200, top + 50 + 500i), rows + 1 - i, i = 0 .. rows
//   boxes          (500 + 500c, top + 500i) - (1000 + 500c, top + 500 + 500i),
//                  c = 0, 1, 3, 4, i = 0 .. rows - 1
//
// Texts of the values stand in slots beside the point line i of column
// line c (x = 500 + 500c): on the left half horizontally, slot k at
// (500c + leftTextX, top - 70 + 500i + 70k), so slot 0 is above the line,
// slot 1 on it and slots 2 and 3 below; on the right half turned by 90°,
// slot k at (500c + 430 + 70k, top + 210 + 500i), slot 1 just right of the
// line. Titles and labels are written in size 95, the slots in size 70.
#pragma once

#include <string>

#include "figures/figure_file.h"

namespace moments {

// Size, angle and code of the texts in the slots.
inline constexpr const char* kText70 = " 70 70 0 3";    // horizontal
inline constexpr const char* kText70V = " 70 70 90 3";  // turned by 90°

struct SumGridLayout {
    int top = 900;        // y of the top point line
    int rows = 8;         // grid rows: points rows + 1 (top) down to 1
    std::string leftTitle = "ＭＹ";
    std::string rightTitle = "ＭＸ";
    int leftTitleX = 900;
    int rightTitleX = 2400;
    int leftTextX = 325;  // x of the horizontal slot texts beyond 500c
};

// The number of the size line of a figure that grows with the divisions of
// a span: 44 below 8 divisions, 54 from 8 on.
int SumFigureSize(int divisions);

// The two titles.
void DrawSumGridTitles(figures::FigureFile& fig, const SumGridLayout& grid);
// The section labels, the point labels and the boxes, in this order.
void DrawSumGridFrame(figures::FigureFile& fig, const SumGridLayout& grid);
// Both, titles first, as most figures draw them.
void DrawSumGrid(figures::FigureFile& fig, const SumGridLayout& grid);

// Where slot `slot` of point line `line` (0 at the top) and column line
// `column` (0 .. 5) stands, with the attributes of its text.
struct SumSlot {
    int x = 0;
    int y = 0;
    const char* attributes = kText70;
};
SumSlot SumSlotAt(const SumGridLayout& grid, int line, int column, int slot);

// The text of that slot.
void DrawSumSlot(figures::FigureFile& fig, const SumGridLayout& grid, int line, int column,
                 int slot, const std::string& text);

}  // namespace moments
