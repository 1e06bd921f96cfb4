// Earth and residual water pressure on the land-side parallel wall of a
// quay wall after completion: fill and internal water from inside, the
// entered active earth-pressure diagram and the residual water pressure
// from outside, their factored totals and the design load of each state.
#pragma once

namespace loads {

// One earth-pressure case: surchNo 1 without, 2 with surcharge on the
// backfill; stateNo 1 normal, 2 seismic state; frontLevel the water level
// in front of the wall (the L.W.L, or the R.W.L by the project's option).
// Always prints. Leaves its values in LoadWork (1..4, 7, 9..13, 23, 24,
// 27, 33, 40, 41, 50..53) and the design loads of state k in
// LoadWork(68 + 2k) (top) and LoadWork(69 + 2k) (bottom); two states only
// under the limit-state method in the normal state.
// 0, or -1 after a message when the acting width cannot carry the load
// (that design load is then 0).
int WriteEarthPressure(int surchNo, int stateNo, double frontLevel);

}  // namespace loads
