// The plate moments of the four side walls for one design state, with
// their blocks in the member-force section and the moment check file.
//
// Walls: 0 across the face line at the head side, 1 along it on the sea
// side, 2 along it on the land side, 3 across it at the trunk side. Every
// grid is kept for both ends of its wall (end 0 the corner with wall 1 for
// walls 0 and 3, with wall 0 for walls 1 and 2), so that the corner
// correction can adjust each end on its own. Cases: 0 floating state,
// 1 internal load (dynamic water pressure in the seismic state), 2 and 3
// adopted and residual grid of the wave pressure, 4 and 5 those of the
// earth pressure. Grids that the corner correction never touches (outside
// loads, and the seismic internal load) carry rows Ⅰ and Ⅲ into 'Ⅰ and 'Ⅲ.
#pragma once

#include "core/records.h"

namespace moments {

// The grid array of a design state: 1 ultimate (or allowable stress)
// MomWallHead, 2 serviceability MomWallTrunk, 3 seismic MomWallQuake;
// indexes (wall 0..3, end 0..1, case 0..7).
core::Arr3<core::MomentGridRec, 3, 1, 7>& WallGrids(int stateNo);

// stateNo 1 ultimate (or the allowable-stress method), 2 serviceability,
// 3 seismic. The loads come from WallLoadSum(stateNo). 0, or -1 after a
// message when a plate could not be computed or the check file not written.
int CalcWallMoment(int stateNo);

}  // namespace moments
