/*
 * Builds the pieces shared by the side-wall load figures: wall values read from the design data,
 * the start of a figure that names it, references it in the report and counts it, and drawing
 * helpers that all write through a WallPen. A figure is started with StartWallFigure. The section,
 * its level marks and the water symbols follow, then each load diagram on its own axis, with
 * AdvancePast giving the next axis. Callers work out the positions and pass them in; the helpers
 * only add fixed offsets such as kTickGap and kMarkLen. Each load diagram takes a value, used for
 * labels and sign tests, and a page length, used for the geometry.
 */
#include "figures/wall/wall_section.h"

#include <cmath>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "platform/platform.h"

namespace figures::wall {

namespace {

// Values within this of zero draw no arrow and no label in a design-load
// diagram: the trapezoid of a uniform load can leave tiny remainders.
constexpr double kDesignLoadZero = 0.00001;

}  // namespace

bool CheckWallNo(int wallNo) {
    if (wallNo >= 0 && wallNo <= 3) return true;
    plat::MsgBox("側壁の荷重図：側壁番号 " + core::Format(wallNo, "0") + " は 0～3 の範囲にありません",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

// Any number other than 0 and 3 falls to Dims(2), so only CheckWallNo keeps out invalid walls.
double CellSpan(int wallNo) {
    const auto& dims = core::D().Inp.Dims;
    return (wallNo == 0 || wallNo == 3) ? dims[1] : dims[2];
}

// Walls 0 and 3, and any other number than 1 or 2, get the side thickness.
double CellWallThick(int wallNo) {
    const auto& t = core::D().Inp.WallThick;
    if (wallNo == 1) return t.Front;
    if (wallNo == 2) return t.Rear;
    return t.Side;
}

void EarthGrowthDepth(double span, double& depth, int& cut) {
    const auto& in = core::D().Inp;
    // Height of the internal water level above the slab mid-plane, which lies half the slab
    // thickness Dims(13) above Level(3). Example: Level(14) 5.0, Level(3) 0.0 and Dims(13) 1.0
    // give h 4.5; with a span of 6.0 the depth is 4.5 and cut is 1.
    const double h = in.Level[14] - (in.Dims[13] * 0.5 + in.Level[3]);
    // A tie keeps the span unrounded, with cut 0.
    if (h >= span) {
        depth = span;
        cut = 0;
    } else {
        depth = core::RoundValue(h, 0.001, 0);
        cut = 1;
    }
}

double SectionScale(double span) {
    const auto& in = core::D().Inp;
    // Caisson height from Level(2) down to Level(3). Example: span 4.0 and height 10.0 give hm
    // 10.0 and 150 units per metre; span 8.0 gives hm 12.0 and 125.
    const double height = in.Level[2] - in.Level[3];
    const double hm = 1.5 * span >= height ? 1.5 * span : height;
    return core::RoundValue(1500 / hm, 0.001, 0);
}

WaveDrop GetWaveDrop(double waveHD, int heightSw) {
    const int h19 = core::D().Opt.H19Flg;
    // Thirds need both the switch and H19Flg nonzero. Example: HD 4.0 gives dH 2.0 by halves and
    // 1.333 by thirds.
    const bool third = heightSw != 0 && h19 != 0;
    WaveDrop drop;
    drop.dH = core::RoundValue(waveHD / (third ? 3 : 2), 0.001, 0);
    if (h19 == 1 && heightSw == 0) {
        drop.label = "H1/3";
    } else if (h19 == 1 && heightSw == 1) {
        drop.label = "Hmax";
    } else {
        drop.label = " HD";
    }
    drop.divisor = third ? "  3  " : "  2  ";
    return drop;
}

// The sign goes into the mark, so the number is always formatted as a magnitude.
std::string ElevText(double level) { return core::GetSignMark(level) + core::Format(std::fabs(level), "0.000"); }

std::string LoadText(double value) { return core::Format(value, core::D().Pres.LoadFmt); }

int StartWallFigure(FigureFile& fig, const std::string& prefix, int size, const std::string& title,
                    std::string& name) {
    auto& pres = core::D().Pres;
    // FigCnt is read before IncrementFigCounter moves it on, so the name and the reference line
    // carry the same number.
    name = prefix + core::Format(pres.FigCnt, "0") + ".pzk";
    // The reference line goes into the report before Create is tried, so a failed Create leaves it
    // written.
    core::CurrentReport().FigureOnly(name);
    if (fig.Create(name, name + "  β版", size) != 0) return -1;
    fig.SetTitle(title);
    // When the counter cannot move on, the figure already created is abandoned before -1 is
    // returned.
    if (IncrementFigCounter(pres.FigCnt) != 0) {
        fig.Abandon();
        return -1;
    }
    return 0;
}

// Both text tails are built once here. Example: text size 30 gives " 30 30 0 3" and the caption
// tail " 45 45 0 3".
WallPen::WallPen(FigureFile& fig, int textSize)
    : fig_(fig), ts_(textSize),
      attr_(" " + core::Format(textSize, "0") + " " + core::Format(textSize, "0") + " 0 3"),
      captionAttr_(" " + core::Format(textSize * 1.5, "0") + " " + core::Format(textSize * 1.5, "0") +
                   " 0 3") {}

// The ten lines trace the outline as one closed path, from the near wall's outer face round the
// far wall and back along the inner surfaces. Each haunch cuts a corner at 45°, hh along the slab
// top and hh up the inner face.
void DrawCellSection(WallPen& pen, const CellSection& s) {
    pen.Line(s.x0, s.yTop, s.x0, s.yBot);                                // outer face of the wall
    pen.Line(s.xOutR, s.yBot, s.x0, s.yBot);                             // caisson bottom
    pen.Line(s.xOutR, s.yBot, s.xOutR, s.yTop);                          // outer face of the far wall
    pen.Line(s.xInR, s.yTop, s.xOutR, s.yTop);                           // top of the far wall
    pen.Line(s.xInR, s.yTop, s.xInR, s.ySlabTop - s.hh);                 // its inner face
    pen.Line(s.xInR - s.hh, s.ySlabTop, s.xInR, s.ySlabTop - s.hh);      // far haunch
    pen.Line(s.xInR - s.hh, s.ySlabTop, s.xInL + s.hh, s.ySlabTop);      // top of the slab
    pen.Line(s.xInL, s.ySlabTop - s.hh, s.xInL + s.hh, s.ySlabTop);      // near haunch
    pen.Line(s.xInL, s.ySlabTop - s.hh, s.xInL, s.yTop);                 // inner face of the wall
    pen.Line(s.x0, s.yTop, s.xInL, s.yTop);                              // top of the wall
    pen.Box(s.xInL, s.yIW, s.xInR, s.yLid);                              // the lid
    pen.Line(s.xInL, s.yIW, s.xEffEnd, s.yEff);                          // growth of the earth pressure
}

void RightLevelMark(WallPen& pen, double x, double y, double yText, double level) {
    pen.Line(x, y, core::FigRound(x + kMarkLen), y);
    pen.Text(x, yText, ElevText(level));
}

void LeftLevelMark(WallPen& pen, double x, double y, double level, bool withText) {
    // The text starts at the far end, 200 left of x.
    const double far = core::FigRound(x - kMarkLen);
    pen.Line(x, y, far, y);
    if (withText) pen.Text(far, y, ElevText(level));
}

void DrawWaterLevelSymbol(WallPen& pen, double x0, double y, double level) {
    const double x = x0 - kTickGap;
    pen.Line(x, y, x - 200, y);
    pen.Text(x - 175, y, ElevText(level));
    // This second, 300-long line overlaps the first and carries the mark past the triangle and the
    // bars, which lie between x0 - 300 and x0 - 200. Those parts are placed from x0, without the
    // kTickGap offset.
    pen.Line(x, y, x - 300, y);
    // the triangle, apex on the line, 50 wide and 25 high
    pen.Line(x0 - 250, y, x0 - 275, y - 25);
    pen.Line(x0 - 225, y - 25, x0 - 275, y - 25);
    pen.Line(x0 - 225, y - 25, x0 - 250, y);
    // three bars under the line, 100, 70 and 50 long
    pen.Line(x0 - 300, y + 10, x0 - 200, y + 10);
    pen.Line(x0 - 285, y + 20, x0 - 215, y + 20);
    pen.Line(x0 - 275, y + 30, x0 - 225, y + 30);
}

void DrawWaveTroughMark(WallPen& pen, double x0, double yWater, double yTrough,
                        double troughLevel, const WaveDrop& drop) {
    const int ts = pen.Ts();
    const double x = x0 - kTickGap;
    pen.Line(x, yTrough, x - 200, yTrough);
    // The text sits 1.1 text sizes below the trough line: 33 lower with ts 30.
    pen.Text(x - 175, core::FigRound((yTrough + ts) + 0.1 * ts), ElevText(troughLevel));
    pen.DimArrow(x0 - 150, yTrough, x0 - 150, yWater);
    pen.Line(x0, yTrough, x0, yWater);
    // The fraction goes under the water-level symbol when there is too
    // little room between the two levels, else half-way between them.
    const double under = yWater + 30 + ts;
    const double halfWay = (yTrough + yWater) / 2;
    // Example with ts 30 and yWater 500, so under is 560: a trough at 600 gives halfWay 550 and
    // 560 ≥ 520, so the fraction goes to 560; a trough at 800 gives halfWay 650 and 560 < 620, so
    // it goes to 650.
    const double yL = under >= halfWay - ts ? core::FigRound(under) : core::FigRound(halfWay);
    // The fraction bar ends 10 left of the trough line's left end at x0 - 210.
    const double xBar = x0 - 200 - 2 * kTickGap;
    pen.Line(xBar, yL, xBar - 100, yL);
    pen.Text(xBar - 100, yL, drop.label);
    pen.Text(xBar - 100, yL + ts, drop.divisor);
}

void DrawRoomWidth(WallPen& pen, double xInL, double xInR, double yTop, double width,
                   double extLen) {
    const double yLow = yTop + kTickGap;
    const double yHigh = core::FigRound(yLow - extLen);
    const double yArrow = core::FigRound(yHigh + 25);
    pen.Line(xInL, yLow, xInL, yHigh);
    pen.Line(xInR, yLow, xInR, yHigh);
    pen.DimArrow(xInL, yArrow, xInR, yArrow);
    // A five-character width such as "4.500" is 2.5 ts wide at half a text size per character, so
    // shifting it 1.25 ts left of the midpoint centres it.
    pen.Text(core::FigRound((xInR + xInL) / 2 - pen.Ts() * 2.5 * 0.5), yArrow, core::Format(width, "0.000"));
}

void DrawTitleBlock(WallPen& pen, double dx, double yTitle, const char* row1, const char* row2,
                    const char* row3) {
    const char* rows[3] = {row1, row2, row3};
    for (int i = 0; i < 3; ++i) {
        if (rows[i] != nullptr) pen.Text(dx, yTitle + i * pen.Ts(), rows[i]);
    }
}

// The head lands on the axis, so a negative v draws the arrow from the left.
void ValueArrow(WallPen& pen, double dx, double y, double v) { pen.LoadArrow(dx + v, y, dx, y); }

double LabelX(const WallPen& pen, double dx) { return core::FigRound(0.5 * pen.Ts() + dx); }

double LabelYBelow(const WallPen& pen, double yMid) { return core::FigRound(1.1 * pen.Ts() + yMid); }

double AdvancePast(const WallPen& pen, double dx, double v) {
    // Example with ts 30: a diagram 80 long moves the axis 105 on, and one 150 long moves it 150
    // on.
    return 3.5 * pen.Ts() >= v ? core::FigRound(dx + 3.5 * pen.Ts()) : dx + v;
}

void DrawEarthDiagram(WallPen& pen, double dx, double yTitle, const EarthDiagram& e) {
    DrawTitleBlock(pen, dx, yTitle, nullptr, "内部土圧", "   D");
    DrawEarthShape(pen, dx, e);
}

void DrawEarthShape(WallPen& pen, double dx, const EarthDiagram& e) {
    pen.Line(dx, e.yMid, dx, e.yIW);
    if (e.top > 0) {
        ValueArrow(pen, dx, e.yIW, e.vTop);
        pen.Text(LabelX(pen, dx), e.yIW, LoadText(e.top));
    }
    if (e.deep > 0) {
        // With a top value at or below zero the rise still starts at it.
        pen.Line(dx + e.vTop, e.yIW, dx + e.vDeep, e.yEff);
        ValueArrow(pen, dx, e.yEff, e.vDeep);
        // With cut 1, yEff is the mid-plane, whose value is labelled below its arrow further down,
        // and the vertical line that follows has zero length.
        if (e.cut == 0) pen.Text(LabelX(pen, dx), e.yEff, LoadText(e.deep));
        pen.Line(dx + e.vDeep, e.yEff, dx + e.vDeep, e.yMid);
        ValueArrow(pen, dx, e.yMid, e.vDeep);
        pen.Text(LabelX(pen, dx), LabelYBelow(pen, e.yMid), LoadText(e.deep));
    }
}

void DrawWaterShape(WallPen& pen, double dx, const WaterShape& w) {
    pen.Line(dx, w.yAxisTop, dx, w.yMid);
    // The sloping line starts on the axis at yStart, so the pressure is zero above that level.
    if (w.value <= 0) return;
    pen.Line(dx, w.yStart, dx + w.v, w.yFull);
    pen.Line(dx + w.v, w.yFull, dx + w.v, w.yMid);
    ValueArrow(pen, dx, w.yFull, w.v);
    pen.Text(LabelX(pen, dx), w.yFull, LoadText(w.value));
    ValueArrow(pen, dx, w.yMid, w.v);
    pen.Text(LabelX(pen, dx), LabelYBelow(pen, w.yMid), LoadText(w.value));
}

double DrawDesignLoadDiagram(WallPen& pen, double dx, const DesignLoadDiagram& w) {
    const int ts = pen.Ts();
    DrawTitleBlock(pen, dx, w.yTitle, w.titles[0], w.titles[1], w.titles[2]);
    const bool negativeBottom = w.bottom < 0;
    // Example: dx 1000 and vBottom -120 put the axis at 1120, so the bottom ordinate ends back at
    // 1000.
    if (negativeBottom) dx += std::fabs(w.vBottom);
    pen.Line(dx, w.yTop, dx, w.yMid);
    if (std::fabs(w.top) > kDesignLoadZero) {
        ValueArrow(pen, dx, w.yTop, w.vTop);
        const std::string text = LoadText(w.top);
        // A negative value ends at the axis, half a text size per character.
        const double x = w.top > kDesignLoadZero
                             ? LabelX(pen, dx)
                             : core::FigRound(dx - core::CharLength(text) * ts * 0.5);
        pen.Text(x, w.yTop, text);
    }
    if (std::fabs(w.bottom) > kDesignLoadZero) {
        ValueArrow(pen, dx, w.yMid, w.vBottom);
        // A negative bottom label starts at the ordinate's end, which after the shift is the
        // original dx.
        const double x = w.bottom > kDesignLoadZero ? LabelX(pen, dx) : dx + w.vBottom;
        pen.Text(x, LabelYBelow(pen, w.yMid), LoadText(w.bottom));
    }
    // The load line joins both ordinates even when one of them is near zero and got no arrow.
    pen.Line(dx + w.vTop, w.yTop, dx + w.vBottom, w.yMid);
    // With a negative bottom the area left of the axis holds the diagram, so the level marks go to
    // its right.
    if (negativeBottom) {
        RightLevelMark(pen, dx + kTickGap, w.yTop, w.yTop, w.levelTop);
        RightLevelMark(pen, dx + kTickGap, w.yMid, w.yMid, w.levelMid);
    } else {
        LeftLevelMark(pen, dx - kTickGap, w.yTop, w.levelTop);
        LeftLevelMark(pen, dx - kTickGap, w.yMid, w.levelMid);
    }
    return dx;
}

}  // namespace figures::wall
