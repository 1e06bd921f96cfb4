#include "design_asd/section_figure.h"

#include "figures/fixed_figure.h"

namespace design_asd {

namespace {

// Page units, y downwards. The section b x h stands at x 300 .. 1300 with
// the bars at d = 1050 below its top; the neutral axis lies at kd = 420
// and C at kd / 3 below the top.
const figures::FigureCmd kDrawing[] = {
    {'Q', {300, 300, 1300, 1500, 0, 2}, nullptr},
    {'Q', {420, 1310, 500, 1390, 0, 2}, nullptr},
    {'Q', {760, 1310, 840, 1390, 0, 2}, nullptr},
    {'Q', {1100, 1310, 1180, 1390, 0, 2}, nullptr},
    {'L', {200, 720, 1400, 720, 3, 1}, nullptr},
    {'L', {1300, 300, 2000, 300, 2, 1}, nullptr},
    {'L', {1400, 720, 2000, 720, 2, 1}, nullptr},
    {'L', {1180, 1350, 2000, 1350, 2, 1}, nullptr},
    {'L', {2900, 1350, 3000, 1350, 2, 1}, nullptr},
    {'Y', {300, 200, 1300, 200, 40, 30, 2}, nullptr},
    {'K', {780, 170}, "b"},
    {'Y', {150, 300, 150, 1350, 40, 30, 2}, nullptr},
    {'K', {40, 860}, "d"},
    {'Y', {1500, 300, 1500, 720, 40, 30, 2}, nullptr},
    {'K', {1530, 540}, "x=kd"},
    {'K', {1200, 1380}, "As"},
    {'L', {2000, 300, 2000, 1350, 0, 1}, nullptr},
    {'L', {2000, 300, 2350, 300, 0, 2}, nullptr},
    {'L', {2350, 300, 2000, 720, 0, 2}, nullptr},
    {'K', {2380, 320}, "σc"},
    {'Y', {2400, 440, 2000, 440, 60, 40, 1}, nullptr},
    {'L', {2520, 440, 3000, 440, 2, 1}, nullptr},
    {'K', {2430, 470}, "C"},
    {'Y', {2000, 1350, 2400, 1350, 60, 40, 1}, nullptr},
    {'K', {2430, 1380}, "T=As・σs"},
    {'Y', {3000, 440, 3000, 1350, 40, 30, 2}, nullptr},
    {'K', {3030, 920}, "jd"},
    {'K', {300, 1650}, "b：幅 1m　d：有効高さ　x=kd：中立軸の深さ　jd：腕の長さ"},
};

}  // namespace

int WriteSectionFigure() {
    return figures::WriteFixedFigure(kSectionFigure, "応力度計算の断面", kDrawing);
}

}  // namespace design_asd
