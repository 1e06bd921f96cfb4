// The plate engine: the bending moments of one rectangular plate panel
// under one load case, from the coefficient tables, and the report blocks
// that show them.
//
// Plate types (the sign chooses whether the calculation is printed):
//   1, 3  fixed on three edges, free on one; MomDivCnt divisions
//   2     fixed on four edges, divided in quarters
//   4     fixed on four edges, MomDivCnt divisions
// A type above 0 writes the calculation into the current report section
// with a plate sketch; a type below 0 (-1 ... -4) computes the same grids
// and writes nothing.
#pragma once

#include <string>

#include "core/records.h"

namespace moments {

// Divisions n of a plate type along LX: 4 for the four-edge plate in
// quarters, else MomDivCnt (8 whenever it is above 6, otherwise 6).
int PlateDivisions(int plateType);
// The points of a plate type's grid that are reported and summed: n + 1.
int GridPointCount(int plateType);

// The moments of one plate: LX the span along the division points, LY the
// other span (m); P1 the load at the edge of point n + 1, P2 at the edge of
// point 1 (kN/m2); label the load case stored with every moment; plateTitle
// (PlateTitle of plate_sketch.h) what a message calls the sketch of a
// printed calculation, naming the plate and its load case.
// Leaves in MomWork(0) the moments of the whole load (rows 1 to 3) with the
// coefficients of the last part computed and the label on rows 1 to 5, and
// in MomWork(1) the uniform part alone. A load below 0.001 at both edges
// only clears MomWork(0).
// 0, or -1 after a message (no coefficient table for the plate, or the
// report figure could not be written).
int CalcPlateMoment(int plateType, double LX, double LY, double P1, double P2,
                    const std::string& label, const std::string& plateTitle);

// The moment table block of MomWork(0) in the current report section.
void WriteMomentTable(int plateType);

// gridA := gridB + gridA (MX and MY, rows 1 to 3, the reported points),
// rounded to MomRoundUnit; with plateType above 0 the provisional sum table
// follows in the report, under a head of lineCount lines.
void SumMomentGrids(int plateType, core::MomentGridRec& gridA, const core::MomentGridRec& gridB,
                    int lineCount);

// The provisional sum table of `grid` (table head, rows Ⅰ to Ⅲ from point
// `pointCount` down to 1, table end), under the head its writer printed.
// With `residual` given, the table shows adopted values: the rows carry an
// empty row name where the sum table writes two blanks, and a residual
// value above 0.0001 in magnitude follows its adopted value (ids 03 and 04,
// with a comma after the number).
void WriteSumTable(int pointCount, const core::MomentGridRec& grid,
                   const core::MomentGridRec* residual = nullptr);

}  // namespace moments
