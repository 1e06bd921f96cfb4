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

#include <string>

#include "core/records.h"

namespace moments {

// The notes before the plates of an outside load on a side wall (the
// method by FourEdgeSw): templateKind 1 writes them under "$1" with field
// ids from 01 and the part label first when withLabel is set; templateKind
// 0 under "$0" with ids from 00, the label (empty or not) always first.
struct PlateNotes {
    int templateKind = 1;
    bool withLabel = true;
    std::string label;
};

// The plates of an outside load by FourEdgeSw: the three-edge plate, the
// four-edge plate, or both with the larger value adopted at every point
// (SelectAdoptMoment, its table included). adopted takes the result,
// residual the values of the other sign where both plates were computed
// (blank otherwise). caseLabel marks every moment; plateTitle names the
// plate in the messages of its sketches (PlateTitle). 0, or -1 when a plate
// could not be computed.
int OutsidePlates(double LX, double LY, double P1, double P2, const PlateNotes& notes,
                  const std::string& caseLabel, const std::string& plateTitle,
                  core::MomentGridRec& adopted, core::MomentGridRec& residual);

// Rows 'Ⅰ and 'Ⅲ (MY) take rows Ⅰ and Ⅲ at points 1 to MomDivCnt + 1,
// ready for the corner correction or, where none follows, as they are.
void CopyCornerRows(core::MomentGridRec& g);

// The grid array of a design state: 1 ultimate (or allowable stress)
// MomWallHead, 2 serviceability MomWallTrunk, 3 seismic MomWallQuake;
// indexes (wall 0..3, end 0..1, case 0..7).
core::Arr3<core::MomentGridRec, 3, 1, 7>& WallGrids(int stateNo);

// stateNo 1 ultimate (or the allowable-stress method), 2 serviceability,
// 3 seismic. The loads come from WallLoadSum(stateNo). 0, or -1 after a
// message when a plate could not be computed or the check file not written.
int CalcWallMoment(int stateNo);

}  // namespace moments
