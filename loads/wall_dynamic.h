// Dynamic water pressure on a side wall in the earthquake state (H19
// edition of the limit-state method): the report block of one wall. The
// pressure itself is core::CalcDynWater (core/dyn_water.h).
#pragma once

namespace loads {

// The inner loads of one wall in the seismic state (as WriteInnerWater, no
// wave) together with the dynamic water pressure and its resultant, and the
// design load of the seismic state in LoadWork(70) (top) and (71) (bottom).
// Arguments as for WriteInnerWater; frontLevel0 is the level of the check.
// Fills SideLdLevelA .. E (both states), SideLdLevelPdw and SideLdLevelF(0).
// Result 5, or -1 after a message when the acting width cannot carry the
// load (the design load is then 0).
int WriteDynWater(int wallNo, int kind, double frontLevel0, double frontLevel1, int dirNo);

}  // namespace loads
