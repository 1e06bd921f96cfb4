// The member-force section "K3.pdt" of the allowable-stress method: the
// plate moments of the side walls, their correction where the walls meet
// at the corners, the side-wall summary, the bottom slab in one or two
// section directions with its summary, the footing and the partition
// walls. The moment drivers write their own pages; this routine decides
// what runs, in which order, under which heading, and leaves the corrected
// grids in MomWallHead for the member design and the moment files.
#pragma once

#include <string>

#include "core/records.h"

namespace design_asd {

// The routines WriteK3Kyo calls, in one table so that a test can put
// recorders in their place and read the order of the calls. The table
// starts with the real routines of moments/.
struct K3Calls {
    int (*calcWallMoment)(int stateNo);
    void (*writeMomentCorrNote)();
    void (*correctCornerMoment)(core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                                const std::string& nameA, const std::string& nameB,
                                const std::string& title, int corner);
    void (*copyEdgeMoment)(const core::MomentGridRec& gridFrom, core::MomentGridRec& gridTo);
    int (*writeWallMomentSum)(int caseNo);
    int (*calcSlabMoment)(int stateNo, int dirNo, int& templateFlag);
    int (*writeSlabMomentSum)(int caseNo, int dirNo);
    void (*calcFootingMoment)(const core::SlabLoadRec& down1, const core::SlabLoadRec& down2,
                              const core::SlabLoadRec& up1, const core::SlabLoadRec& up2,
                              int stateNo);
    int (*calcPartitionMoment)(int stateNo);
};
K3Calls& K3CallTable();

// Resets the moment grids of this method and the distribution factors,
// then writes "K3.pdt" into the program folder. The floating state is
// corrected only when the floating stage is examined; with a symmetric
// layout (GetLayoutPattern(1) <= 1) the far side wall and the far ends of
// the front and rear walls are copies of the corrected near ones, otherwise
// all four corners are corrected. 0, or -1 when a driver or a figure has
// failed (it has shown why); the section is then dropped.
int WriteK3Kyo();

}  // namespace design_asd
