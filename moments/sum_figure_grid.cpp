/*
 * Draws the grid shared by the moment-summary and rebar-result figures: the two titles, then the
 * section labels, point labels and boxes, and places each value text in a slot beside a point
 * line, horizontal on the left half and turned on the right.
 */
#include "moments/sum_figure_grid.h"

#include "core/format.h"

namespace moments {

namespace {

const char* const kSectionLabel[6] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅰ", "Ⅱ", "Ⅲ"};

}  // namespace

// For example, 7 divisions give 44 and 8 give 54.
int SumFigureSize(int divisions) { return divisions < 8 ? 44 : 54; }

void DrawSumGridTitles(figures::FigureFile& fig, const SumGridLayout& grid) {
    fig.Text(grid.leftTitleX, grid.top - 200, figures::kText95, grid.leftTitle);
    fig.Text(grid.rightTitleX, grid.top - 200, figures::kText95, grid.rightTitle);
}

void DrawSumGridFrame(figures::FigureFile& fig, const SumGridLayout& grid) {
    // The labels sit 300 below the bottom point line; with top 900 and 8 rows that is y 5200.
    const int labelY = grid.top + 500 * grid.rows + 300;
    for (int c = 0; c <= 5; ++c) {
        fig.Text(450 + 500 * c, labelY, figures::kText95, kSectionLabel[c]);
    }
    for (int i = 0; i <= grid.rows; ++i) {
        fig.Text(200, grid.top + 50 + 500 * i, figures::kText95,
                 core::Format(grid.rows + 1 - i, "0"));
    }
    for (int i = 0; i < grid.rows; ++i) {
        // Column 2 gets no boxes, which leaves the open gap between the halves.
        for (int c : {0, 1, 3, 4}) {
            fig.Box(500 + 500 * c, grid.top + 500 * i, 1000 + 500 * c, grid.top + 500 + 500 * i,
                    0, 1);
        }
    }
}

void DrawSumGrid(figures::FigureFile& fig, const SumGridLayout& grid) {
    DrawSumGridTitles(fig, grid);
    DrawSumGridFrame(fig, grid);
}

SumSlot SumSlotAt(const SumGridLayout& grid, int line, int column, int slot) {
    SumSlot s;
    // Columns 0 .. 2 belong to the left half; any larger column is treated as the right half.
    if (column <= 2) {
        s.x = 500 * column + grid.leftTextX;
        s.y = grid.top - 70 + 500 * line + 70 * slot;
        s.attributes = kText70;
    } else {
        s.x = 500 * column + 430 + 70 * slot;
        s.y = grid.top + 210 + 500 * line;
        s.attributes = kText70V;
    }
    return s;
}

void DrawSumSlot(figures::FigureFile& fig, const SumGridLayout& grid, int line, int column,
                 int slot, const std::string& text) {
    const SumSlot s = SumSlotAt(grid, line, column, slot);
    fig.Text(s.x, s.y, s.attributes, text);
}

}  // namespace moments
