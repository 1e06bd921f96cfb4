// The side-wall moment summary: the governing moment of every grid point of
// every side-wall rebar location for one design case, stored in MomSummary
// and MomSummaryLabel (direction 0) for the member design, the moment files
// and the rebar editor, with one block per printed wall part in the open
// member-force section (heading, figure reference, summary figure, legend).
//
// A wall part is one end b of one wall a, with its four rebar locations
// base .. base + 3: horizontal bars inside (positive MY), outside (negative
// MY), vertical bars inside (positive MX), outside (negative MX).
#pragma once

#include <span>
#include <string>

#include "core/records.h"

namespace moments {

// The summary of one wall part over the grids given: the first ownCount
// are the part's own load cases, the others grids of the adjoining wall at
// the shared corner. For every point 1 .. MomDivCnt + 1 and row 1 .. 5, MY
// into m1 (largest positive) and m2 (magnitude of the most negative), MX
// into m3 and m4, each with the case label of its cell ("" and 0 when no
// value of that sign exists). Positives come from the own grids only; the
// corner grids compete for the negatives of row 5 ('Ⅲ) alone, and only
// while CornerWaveSw is not 2. Comparisons are strict: on equal values the
// earlier grid keeps its label.
void BuildMomentSum(std::span<const core::MomentGridRec> grids, int ownCount, int m1, int m2,
                    int m3, int m4, int caseNo);

// The same over the six grids of a part: G0 .. G3 its own, G4 and G5 the
// corner grids.
void BuildWallMomentSum(const core::MomentGridRec& G0, const core::MomentGridRec& G1,
                        const core::MomentGridRec& G2, const core::MomentGridRec& G3,
                        const core::MomentGridRec& G4, const core::MomentGridRec& G5, int m1,
                        int m2, int m3, int m4, int caseNo);

// The same over the seven grids of a part under the H19 edition: G0 .. G4
// its own, G5 and G6 the corner grids.
void BuildWallMomentSum2007(const core::MomentGridRec& G0, const core::MomentGridRec& G1,
                            const core::MomentGridRec& G2, const core::MomentGridRec& G3,
                            const core::MomentGridRec& G4, const core::MomentGridRec& G5,
                            const core::MomentGridRec& G6, int m1, int m2, int m3, int m4,
                            int caseNo);

// The name of wall part partNo (1 .. 8 in the order of the summary) in its
// heading, for the layout pattern given: with separate head and trunk
// halves (layout 2 and more) the name tells the half and the end.
std::string WallPartName(int partNo, int layout);

// All wall parts of design case caseNo (1 ultimate or allowable stress,
// 2 serviceability, 3 seismic), from WallGrids(caseNo). 0, or -1 when a
// figure could not be written.
int WriteWallMomentSum(int caseNo);

// All wall parts of design case caseNo under the H19 edition of the
// limit-state method, from the grids of the side-wall blocks
// (member_force_2007.h): 1 ultimate and 2 serviceability over the
// floating, trough, crest and calm grids of MomWallHead or MomWallTrunk
// with the crest grids of the adjoining wall end at the corner; 3 the
// earthquake grid (MomWallHead, load case 7) and 4 the calm grid
// (MomWallTrunk, load case 6) alone. Unlike WriteWallMomentSum the parts of
// separate halves exist in every case when the layout has them. 0, or -1
// when a figure could not be written.
int WriteMomentSum2007(int caseNo);

}  // namespace moments
