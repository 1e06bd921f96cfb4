// Set-up of one calculation: the two bottom-slab sections as chains of
// segments with coordinates, the blank load records of both sections, the
// range over which uplift acts, the centre-line spans and the side-wall plate
// height of the moment calculation, the text size of the figures; and the
// drawing scales of the load figures.
//
// Section coordinates (SlabCoordPerp, SlabCoordPara), with n rooms along the
// section:
//   0          0, the outer end (tip of the sea-side footing, or the outer
//              face of the first wall)
//   1 .. n+1   wall centre lines: first outer wall, partitions, last wall
//   n+2        total length of the section (also SlabSectionLen)
//   n+3        inner end of the sea-side footing, else element 1
//   n+4        start of the land-side footing, else element n+1
// The section parallel to the face line has no footings.
#pragma once

#include "core/records.h"
#include "rebar/screen_values.h"

namespace rebar {

// Lays out one section from the dimension controls: dir = 1 the section
// perpendicular to the face line, any other value the parallel section.
// coords must be cleared by the caller. Returns the total section length.
// The room count must be 1 .. 8 (see ScreenRoomCnt).
double ReadScreenDims(const ScreenValues& screen, int dir, core::Arr<double, 40>& coords);

// The room count of a section as the combo box shows it (dir = 1 cbo_T2,
// otherwise cbo_T1).
int ScreenRoomCnt(const ScreenValues& screen, int dir);

// Once per calculation, after the effective depths and before any report
// writer: section coordinates and blanks, SlabLoadPerp/SlabLoadPara reset
// from the blanks, FootAdjA/FootAdjB, Level(4), Dims(21..24, 26),
// FigTextSize, DesignLoadTbl and LoadWork cleared. Reads the inputs, never
// changes them. A room count outside 1 .. 8 (on the screen or in the data)
// shows a message and returns -1; otherwise 0.
int InitCalc(const ScreenValues& screen);

// Drawing scales WallFigScale and SlabFigScale (figure units per kN/m2) from
// the largest pressures and loads of the input, once per design-load
// section. When every side-wall pressure and the water-level difference are
// zero there is no scale: a message is shown and the result is -1.
int CalcLoadFigScales();

}  // namespace rebar
