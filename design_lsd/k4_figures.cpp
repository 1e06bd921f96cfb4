#include "design_lsd/k4_figures.h"

#include <cstring>
#include <span>
#include <vector>

#include "figures/fixed_figure.h"

namespace design_lsd {

namespace {

using figures::FigureCmd;

// Beside the section outline (page units, y downwards; the neutral axis
// at x = 420 below the top): the compression block of 0.85･f'cd reaching
// 0.8･x below the top, C', T at the bars and the lever arm d - 0.4x.
const FigureCmd kUltBlock[] = {
    {'Q', {2000, 300, 2300, 636, 0, 1}, nullptr},
    {'K', {2330, 320}, "0.85f'cd"},
    {'Y', {2000, 636, 2000, 300, 0, 0, 2}, nullptr},
    {'K', {1850, 500}, "0.8x"},
    {'Y', {2500, 468, 2000, 468, 60, 40, 1}, nullptr},
    {'K', {2530, 498}, "C'"},
    {'Y', {2000, 1350, 2500, 1350, 60, 40, 1}, nullptr},
    {'K', {2530, 1380}, "T=As･fyd"},
    {'Y', {2900, 468, 2900, 1350, 40, 30, 2}, nullptr},
    {'K', {2930, 920}, "d-0.4x"},
    {'K', {300, 1650}, "b：幅 1m　d：有効高さ　x：中立軸の深さ　f'cd=f'ck/γc　fyd=fyk/γs"},
};

// A cracked tension face: the cover c to the bar axis, the bar spacing cs,
// the bar diameter φ and the crack width w at the face.
const FigureCmd kCrackSketch[] = {
    {'L', {300, 300, 2300, 300, 0, 2}, nullptr},
    {'L', {300, 1100, 1250, 1100, 0, 2}, nullptr},
    {'L', {1350, 1100, 2300, 1100, 0, 2}, nullptr},
    {'L', {1250, 1100, 1290, 700, 0, 1}, nullptr},
    {'L', {1350, 1100, 1310, 700, 0, 1}, nullptr},
    {'Q', {560, 760, 640, 840, 0, 2}, nullptr},
    {'Q', {1260, 760, 1340, 840, 0, 2}, nullptr},
    {'Q', {1960, 760, 2040, 840, 0, 2}, nullptr},
    {'Y', {600, 640, 1300, 640, 40, 30, 2}, nullptr},
    {'K', {900, 610}, "cs"},
    {'Y', {2150, 800, 2150, 1100, 40, 30, 2}, nullptr},
    {'K', {2180, 980}, "c"},
    {'L', {2040, 800, 2200, 800, 2, 1}, nullptr},
    {'Y', {1960, 900, 2040, 900, 30, 30, 2}, nullptr},
    {'K', {1970, 960}, "φ"},
    {'Y', {1150, 1200, 1250, 1200, 0, 30, 2}, nullptr},
    {'Y', {1450, 1200, 1350, 1200, 0, 30, 2}, nullptr},
    {'K', {1270, 1280}, "w"},
};

const FigureCmd kCrackText2002[] = {
    {'K', {300, 1450}, "w=1.1･k1･k2･k3･{4c+0.7(cs-φ)}･(σse/Es+ε'csd)"},
    {'K', {300, 1580}, "w：ひび割れ幅　c：かぶり　cs：鉄筋の中心間隔　φ：鉄筋径"},
};

const FigureCmd kCrackText[] = {
    {'K', {300, 1450}, "w={4c+0.7(cs-φ)}･(σse/Es+ε'csd)"},
    {'K', {300, 1580}, "w：ひび割れ幅　c：かぶり　cs：鉄筋の中心間隔　φ：鉄筋径"},
};

// The concrete face with the surface concentration C0, the chloride
// content falling with the depth, and Cd at the depth of the bars.
const FigureCmd kChloride[] = {
    {'L', {300, 300, 300, 1300, 0, 2}, nullptr},
    {'L', {300, 1300, 2300, 1300, 0, 1}, nullptr},
    {'Q', {1260, 1210, 1340, 1290, 0, 2}, nullptr},
    {'L', {300, 400, 500, 620, 0, 2}, nullptr},
    {'L', {500, 620, 800, 880, 0, 2}, nullptr},
    {'L', {800, 880, 1300, 1100, 0, 2}, nullptr},
    {'L', {1300, 1100, 2200, 1260, 0, 2}, nullptr},
    {'K', {330, 380}, "C0"},
    {'L', {1300, 1100, 1300, 1210, 2, 1}, nullptr},
    {'K', {1330, 1080}, "Cd"},
    {'Y', {300, 1400, 1300, 1400, 40, 30, 2}, nullptr},
    {'K', {760, 1470}, "c"},
    {'K', {300, 1600}, "Cd=γcl･C0･{1-erf(0.1c/(2√(Dd･t)))}　γi･Cd/Clim≦1.0"},
};

const FigureCmd kChlorideDiffusion[] = {
    {'K', {300, 300}, "Dd=γc･Dk+(w/wa)^2･(w/l)･D0"},
    {'K', {300, 450}, "w/l=3･(σse/Es+ε'csd)"},
    {'K', {300, 650}, "Dd：設計拡散係数(cm2/年)　Dk：拡散係数の特性値(cm2/年)"},
    {'K', {300, 780}, "D0：ひび割れの影響を表す定数(cm2/年)　t：耐用年数(年)"},
    {'K', {300, 910}, "w：ひび割れ幅　wa：許容ひび割れ幅"},
};

struct K4Figure {
    const char* name;
    const char* caption;
    bool sectionOutline;  // the sketch begins with the section outline
    std::span<const FigureCmd> sketch;
    std::span<const FigureCmd> text;
};

const K4Figure kFigures[] = {
    {kUltSectionFigure, "終局時の断面", true, kUltBlock, {}},
    {kCrackFigure2002, "ひび割れ幅", false, kCrackSketch, kCrackText2002},
    {kCrackFigure, "ひび割れ幅", false, kCrackSketch, kCrackText},
    {kChlorideFigure, "塩化物イオンの浸透", false, kChloride, {}},
    {kChlorideDiffusionFigure, "設計拡散係数", false, kChlorideDiffusion, {}},
};

}  // namespace

int WriteK4Figure(const char* name) {
    for (const K4Figure& f : kFigures) {
        if (std::strcmp(f.name, name) != 0) continue;
        std::vector<FigureCmd> drawing;
        if (f.sectionOutline) drawing = figures::SectionOutline(figures::SectionSketch::LimitState);
        drawing.insert(drawing.end(), f.sketch.begin(), f.sketch.end());
        drawing.insert(drawing.end(), f.text.begin(), f.text.end());
        return figures::WriteFixedFigure(f.name, f.caption, drawing);
    }
    return -1;
}

}  // namespace design_lsd
