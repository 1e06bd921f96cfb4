#include "design_asd/section_figure.h"

#include <iterator>
#include <vector>

#include "figures/fixed_figure.h"

namespace design_asd {

namespace {

// Beside the section outline (page units, y downwards; the neutral axis
// at kd = 420 below the top): the triangular concrete stress up to σc, C
// at kd / 3 below the top, T at the bars and the lever arm jd.
const figures::FigureCmd kStressDiagram[] = {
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
    std::vector<figures::FigureCmd> drawing = figures::SectionOutline(figures::SectionSketch::AllowableStress);
    drawing.insert(drawing.end(), std::begin(kStressDiagram), std::end(kStressDiagram));
    return figures::WriteFixedFigure(kSectionFigure, "応力度計算の断面", drawing);
}

}  // namespace design_asd
