// The plate sketch: the figure beside every printed plate-moment
// calculation. Left to right it shows the load as a diagram split into its
// parts (the trapezoid, "＝", the uniform part, "＋", the triangular part;
// only the parts that exist), then the plate's division grid with its two
// spans, the names of the lines Ⅰ to Ⅲ and the point numbers.
//
// The sketch is written in two steps, because the report head of the
// calculation is printed between them:
//   1. OpenPlateSketch, right after the head's reference line
//      ("KM" & FigCnt & ".pzk"): name and size lines, FigCnt moves on;
//   2. DrawPlateSketch, after the head: the drawing, and the file is closed.
#pragma once

#include <string>

#include "figures/figure_file.h"

namespace moments {

// What the plate calculation hands to the sketch.
struct PlateSketchLoad {
    int plateType = 1;  // 1 or 3 three edges fixed, 2 four edges in quarters, 4 four edges
    double LX = 0;      // span along the division points (m)
    double LY = 0;      // the other span (m)
    double P1 = 0;      // load at the edge of point n + 1 (kN/m2)
    double P2 = 0;      // load at the edge of point 1
    int split = 1;      // 1 uniform part only, 2 triangular part only, 3 both
    double uni = 0;     // uniform part
    double tri = 0;     // triangular part (zero at the edge of the uniform value)
    int n = 4;          // divisions along LX
};

// The name of the next plate sketch: "KM" & FigCnt & ".pzk".
std::string PlateSketchName();

// What a message that stops the calculation calls a plate's sketch: every
// sketch has the same name line, so the title says which plate it shows,
// where it lies (member, wall or room, section direction) and under which
// load case: "法線平行方向側壁港内側のモーメント計算（内部荷重）". The two
// texts may be report texts: the blanks that pad them (ASCII and
// ideographic) are left out.
std::string PlateTitle(const std::string& place, const std::string& loadCase);

// Step 1: creates the next plate sketch in the program folder with its name
// line "  モーメント計算" and size line "46 9", and moves FigCnt on by one.
// `title` (PlateTitle) names the sketch in the messages; an empty one
// leaves the name line's "モーメント計算". 0, or -1 after the figure
// writer's failure handling.
int OpenPlateSketch(figures::FigureFile& fig, const std::string& title);

// Step 2: draws the sketch of `load` and closes the file. 0 or -1.
int DrawPlateSketch(figures::FigureFile& fig, const PlateSketchLoad& load);

}  // namespace moments
