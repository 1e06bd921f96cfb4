// The bottom-slab moment summary: the governing moments of the four bar
// layers of every room for one case and direction of study, stored in
// MomSummary and MomSummaryLabel for the member design and the moment
// files, one summary figure per room in the open member-force section, the
// plan cells of the whole slab (SlabPlanCell) and the four plan figures.
#pragma once

namespace moments {

// caseNo 1 .. 4 (1 ultimate or allowable stress, 2 serviceability,
// 3 seismic, 4 serviceability compressive stress); dirNo 0 the standard
// direction (rooms A .. H), 1 the head direction (rooms 1 .. 8). Reads the
// grids MomSlab(slice, caseNo, dirNo) of CalcSlabMoment: room n's upward
// load at slice 4(n - 1) + 1, downward load + 2 and, for cases 1 and 2,
// the floating state + 3. For room n: location 50 + 4(n - 1) + 1 the
// largest positive MX, + 2 the magnitude of the most negative MX, + 3 and
// + 4 the same of MY. 0, or -1 when a figure could not be written.
int WriteSlabMomentSum(int caseNo, int dirNo);

}  // namespace moments
