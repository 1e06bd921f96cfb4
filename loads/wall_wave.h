// Wave pressure on a breakwater side wall after completion: the entered
// wave-pressure diagram of one case against the fill pressure behind the
// wall, reduced to the design load over the acting width.
#pragma once

namespace loads {

// One wave case (kind 1 allowable-stress method: cases 1..3; kind 2
// limit-state method: 1..3 ultimate, 5..7 serviceability) or, with kind 3,
// one wave-height rank of the fatigue input of direction table dirNo.
// A negative kind computes the same and prints nothing.
// Leaves the fill pressure in LoadWork 1, 2, 11, 12, the acting width in 9,
// the net design total in 16 and the design load in 70 (top) and 71
// (bottom); the cut diagram stays in WallLoadLevel / WallLoadOrd.
// 0, or -1 after a message when the acting width cannot carry the load
// (the design load is then 0). A reserve case (4, 8) carries no load.
int WriteWavePressure(int caseNo, int kind, int dirNo);

}  // namespace loads
