// The pieces that every side-wall load figure is built from: the section
// through one cell of the caisson on the left, its level marks, the water
// level in front of the wall, and the row of load diagrams to its right,
// each on a vertical axis of its own with a title block under the section.
//
// Page units, x to the right and y downwards. The outer face of the near
// wall stands at x 400 and the caisson top at y 300 in the inner and the
// seismic figures, at (500, 500) in the outer ones; the helpers take the
// positions they need as arguments so that all of them draw with the same
// code. A coordinate the
// caller works out as a real number is rounded half to even (FigRound)
// before it takes part in a sum, as the figures have always done; sums of
// coordinates are then whole numbers. A coordinate outside the 16-bit page
// range is refused by the figure file and fails the figure.
#pragma once

#include <string>

#include "figures/figure_file.h"

namespace figures::wall {

inline constexpr double kSectionX = 400;  // outer face of the near wall
inline constexpr double kSectionTopY = 300;  // caisson top
inline constexpr double kTickGap = 10;    // gap between a line of the figure and a level mark
inline constexpr double kMarkLen = 200;   // length of a level-mark line

// ---- Values of a wall -------------------------------------------------

// True for the side walls 0 to 3; otherwise false after a message.
bool CheckWallNo(int wallNo);
// Clear span of the cell behind the wall: Dims(1) for the walls 0 and 3
// (perpendicular to the face line), Dims(2) for the front (1) and rear (2)
// wall.
double CellSpan(int wallNo);
// Thickness of the wall (Side, Front or Rear); the far wall of the section
// is drawn with the same thickness.
double CellWallThick(int wallNo);
// Depth below the internal water level Level(14) over which the internal
// earth pressure grows: the span, or, when the water stands less than the
// span above the bottom-slab mid-plane, that height rounded to 0.001 m
// (cut = 1 then, else 0).
void EarthGrowthDepth(double span, double& depth, int& cut);
// Page units per metre: 1500 over 1.5 × span or over the caisson height,
// whichever is larger (a tie goes to the span), rounded to 0.001.
double SectionScale(double span);
// What the two scales of a side-wall figure are worked out from, as the
// messages of a figure that cannot be drawn name them: the section scale
// (SectionScale) and the load scale (WallFigScale).
inline constexpr const char* kSectionScaleInputs = "側壁のスパンまたはケーソンの高さ";
inline constexpr const char* kLoadScaleInputs = "側壁に作用する荷重";

// The drop of the water level in front of the wall at the wave trough and
// the fraction written beside it: HD / 3 ("Hmax" over "  3  ") when the
// switch chooses the highest wave under the H19 edition, else HD / 2
// ("H1/3" over "  2  " under H19, " HD" over "  2  " under H11). heightSw is
// WaveHeightSw, or WaveHeightFatSw for the fatigue figure.
struct WaveDrop {
    double dH = 0;
    std::string label;
    std::string divisor;
};
WaveDrop GetWaveDrop(double waveHD, int heightSw);

// Elevation text: sign mark and three decimals ("＋3.500", "±0.000").
std::string ElevText(double level);
// A load value with the load mask LoadFmt.
std::string LoadText(double value);

// ---- Starting a figure --------------------------------------------------

// Names the figure prefix & FigCnt & ".pzk", writes its reference line into
// the current report section, creates the figure with its name line
// (name & "  β版") and the size line "46 " & size, and moves FigCnt on.
// `title` is the figure's title in the messages. 0, or -1 after the failure
// handling of the figure file.
int StartWallFigure(FigureFile& fig, const std::string& prefix, int size, const std::string& title,
                    std::string& name);

// ---- Drawing ----------------------------------------------------------

// The figure file with the text size of the figure (FigTextSize): every
// text is written with the tail " ts ts 0 3".
class WallPen {
public:
    WallPen(FigureFile& fig, int textSize);
    int Ts() const { return ts_; }
    void Line(double x1, double y1, double x2, double y2) { fig_.Line(x1, y1, x2, y2, 0, 1); }
    void Box(double x1, double y1, double x2, double y2) { fig_.Box(x1, y1, x2, y2, 0, 1); }
    void Text(double x, double y, const std::string& text) { fig_.Text(x, y, attr_, text); }
    // A diagram caption, one and a half times the text size.
    void Caption(double x, double y, const std::string& text) { fig_.Text(x, y, captionAttr_, text); }
    // Load arrow, head at (x2, y2).
    void LoadArrow(double x1, double y1, double x2, double y2) { fig_.Arrow(x1, y1, x2, y2, 25, 25, 1); }
    // Dimension arrow between the two points.
    void DimArrow(double x1, double y1, double x2, double y2) { fig_.Arrow(x1, y1, x2, y2, 25, 50, 2); }

private:
    FigureFile& fig_;
    int ts_;
    std::string attr_;
    std::string captionAttr_;
};

// The section through one cell: the near wall with its outer face at x0,
// the room, the far wall of the same thickness, the bottom slab with its
// haunches (hh long) and the lid (from yIW up to yLid), and the 45° line
// from the near wall's inner face at the internal water level down to
// (xEffEnd, yEff), where the growth of the internal earth pressure ends.
// Twelve commands, always in this order.
struct CellSection {
    double x0 = kSectionX, xInL = 0, xInR = 0, xOutR = 0;
    double yTop = kSectionTopY, ySlabTop = 0, yBot = 0;
    double yIW = 0, yLid = 0;
    double hh = 0;
    double xEffEnd = 0, yEff = 0;
};
void DrawCellSection(WallPen& pen, const CellSection& s);

// A level mark to the right of x: the line from (x, y) to (x + 200, y) and
// the elevation text at (x, yText), at the near end of the line.
void RightLevelMark(WallPen& pen, double x, double y, double yText, double level);
// A level mark to the left of x: the line from (x, y) to (x - 200, y) and,
// when withText, the elevation text at its far end (x - 200, y).
void LeftLevelMark(WallPen& pen, double x, double y, double level, bool withText = true);

// The water level in front of the wall at y, left of the outer face x0:
// the level line with its elevation text, the line drawn on 100 further,
// the downward triangle (apex at x0 - 250) and three shorter bars under it.
void DrawWaterLevelSymbol(WallPen& pen, double x0, double y, double level);

// The wave trough below the water level: the trough line at yTrough with
// its elevation text below, the dimension arrow (x0 - 150) and the line on
// the wall's outer face from the trough up to the water level, and the
// fraction of the wave height beside them. The fraction stands under the
// water-level symbol when the two levels are close, else half-way.
void DrawWaveTroughMark(WallPen& pen, double x0, double yWater, double yTrough,
                        double troughLevel, const WaveDrop& drop);

// The clear width of the room above the section: extension lines at the
// two inner faces from yTop + 10 up by extLen (100 in the inner and the
// seismic figures, 200 in the outer ones), the dimension arrow 25 below
// their upper ends and the width (no sign) centred over it.
void DrawRoomWidth(WallPen& pen, double xInL, double xInR, double yTop, double width,
                   double extLen = 100);

// ---- Load diagrams ----------------------------------------------------

// Up to three title rows under the section at yTitle, yTitle + ts and
// yTitle + 2 ts (yTitle = the caisson bottom's y + 200); a null row is
// left out and the others keep their places.
void DrawTitleBlock(WallPen& pen, double dx, double yTitle, const char* row1, const char* row2,
                    const char* row3);
// Load arrow from the ordinate (dx + v, y) to the axis.
void ValueArrow(WallPen& pen, double dx, double y, double v);
// x of the value label of an axis at dx: half a text size right of it.
double LabelX(const WallPen& pen, double dx);
// y of the label under the arrow at the slab mid-plane.
double LabelYBelow(const WallPen& pen, double yMid);
// The axis position after a diagram drawn v long: at least 3.5 text sizes
// further, so that the next diagram's marks stay clear of this one.
double AdvancePast(const WallPen& pen, double dx, double v);

// The internal earth pressure D on the axis dx from yMid up to yIW: the
// value top at the internal water level, rising to deep at yEff and
// constant down to the mid-plane, with an arrow and a label at each of the
// three levels (the label at yEff left out when cut, because that level is
// the mid-plane then). Values at or below 0 leave out their parts.
struct EarthDiagram {
    double yIW = 0, yEff = 0, yMid = 0;
    double top = 0, deep = 0;    // kN/m2
    double vTop = 0, vDeep = 0;  // page lengths
    int cut = 0;
};
void DrawEarthDiagram(WallPen& pen, double dx, double yTitle, const EarthDiagram& e);
// The same diagram without its title block.
void DrawEarthShape(WallPen& pen, double dx, const EarthDiagram& e);

// A water-pressure shape on the axis dx from yAxisTop to yMid: zero at
// yStart, growing to value at yFull, constant below; arrows and labels at
// yFull and yMid. Only the axis is drawn when value is not above 0.
struct WaterShape {
    double yAxisTop = 0, yStart = 0, yFull = 0, yMid = 0;
    double value = 0, v = 0;
};
void DrawWaterShape(WallPen& pen, double dx, const WaterShape& w);

// The design load W: a straight line from top at yTop to bottom at yMid.
// The title block stays at dx; when bottom is negative the axis moves right
// by its length so that the part drawn left of it stays clear of the
// previous diagram, and the level marks go to the right of the axis. The
// axis position is returned. Values within ±0.00001 get no arrow and no
// label. levelTop is the elevation of yTop.
struct DesignLoadDiagram {
    const char* titles[3] = {"", "設計荷重", "   W"};
    double yTitle = 0, yTop = 0, yMid = 0;
    double top = 0, bottom = 0;
    double vTop = 0, vBottom = 0;
    double levelTop = 0, levelMid = 0;
};
double DrawDesignLoadDiagram(WallPen& pen, double dx, const DesignLoadDiagram& w);

}  // namespace figures::wall
