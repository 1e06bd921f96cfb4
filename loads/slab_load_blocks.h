// Conversion of a bottom-slab segment whose combined load changes slope at a
// break point (the inner end of a partial bottom reaction) into one linear
// diagram per direction of load, and the report block ("完底変...") that shows
// the working.
//
// The segment runs from P0 at XFrom over Pb at XBreak to P1 at XTo. The plate
// moment calculation needs one linear diagram per segment, so the segment is
// replaced by a uniform or trapezoidal load of the same area, or by one of
// the convex-part (凸部分) treatments of the options SlabConvexSw (rooms) and
// FootConvexSw (footings); the part that acts in the opposite direction goes
// into the segment's alternative diagram OrdAlt, which AdjSlabLoad substitutes
// for the design of the other face.
#pragma once

#include "core/records.h"

namespace loads {

// Converts Seg(segNo) of rec in place and removes its break point
// (XBreak -10000, OrdBreak 0, rec.BreakSegNo -10000). Where the conversion
// yields an alternative diagram it is stored in OrdAlt and rec.DesigSegNo is
// set to segNo. With fileNo >= 1 the working is written to the current report
// section; with fileNo < 1 nothing is written. Returns the signed distance
// from the break point to the zero crossing of an opposite-sign part that the
// uniform rule converted (-Z when that part is at the start, +Z at the end),
// otherwise 0.
double WriteSlabLoadVar(core::SlabLoadRec& rec, int segNo, int fileNo, int dirNo);

// The uniform-load rule (L' rule) of one segment. A, B and C are the ordinates
// at the end, at the start and at the break point; XA and XB the lengths from
// the break to the end and from the start to the break; F1, F2 and Fsum the
// load areas right and left of the break and their sum. mode 0: no sign
// change; 1: the start has the opposite sign, its area becomes the triangle
// from the break to the zero crossing; 2: the same at the end. Sets Lp (L'),
// Z (distance from the break to the zero crossing, modes 1 and 2) and W.
// Returns 1 when W is the equivalent uniform load Fsum / L (L' < L/2), 0 when
// W is the largest ordinate kept as a uniform load.
int ConvToUniformLoad(double A, double B, double C, double XA, double XB, double L, double& F1,
                      double& F2, double& Fsum, double& Lp, double& Z, double& W, int mode);

// Distance from the point with value a to the zero crossing of the straight
// line to value b at `length` from it, rounded to 0.001; 0 when both values
// vanish.
double GetZeroCrossLen(double a, double b, double length);

}  // namespace loads
