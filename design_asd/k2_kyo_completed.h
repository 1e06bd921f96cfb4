// The completed stage (完成後) of the design-load section "K2.pdt" of the
// allowable-stress method: the side-wall loads with their summary, the
// bottom-slab and footing loads by section direction, and the partition-wall
// pull-out. It runs inside WriteK2Kyo on the open section, right after the
// completed-stage heading lines, and fills the design-load tables that the
// later stages read:
//   DesignLoadTbl 10/11, 14/15, 18/19   internal loads of walls 0, 1, 2
//   DesignLoadTbl 22/23, 40/41 and DesignLoadAux(1)/(2)   governing wave
//     pressure (a head caisson: of the head-side wall, which is written last)
//   DesignLoadTbl 26/27, 30/31   governing earth pressure of a quay wall
//   WallLoadSum(1)   inner loads and wave pressures of every wall
//   SlabCaseCaption(1..19), SlabLoadPerp/SlabLoadPara   the slab load cases
//     and, in 21 to 24, the governing upward and downward loads per segment
#pragma once

#include <utility>
#include <vector>

#include "core/records.h"

namespace design_asd {

// 0, or -1 after a message (the section is then dropped by the caller).
int WriteK2KyoCompleted();

// The governing active earth pressure of the land-side wall among the four
// combinations e (upper, lower; normal without and with surcharge, seismic
// without and with surcharge) into DesignLoadTbl 26/27 (combinations with a
// positive end) and 30/31 (the absolute values of wholly negative ones), by
// the rule of WallLoadCompSw. Ties keep the earlier combination.
void StoreGovEarthLoad(const core::LoadPairRec (&e)[4]);

// The governing upward (21, 22) and downward (23, 24) loads of every segment
// of section dirNo among the cases given (case number, its design load, in
// ascending order), by the rule of SlabLoadCompSw; each segment's CaseLabel
// names its case from SlabCaseCaption. Only the end ordinates are kept.
void StoreGovSlabLoad(core::Arr<core::SlabLoadRec, 36>& table,
                      const std::vector<std::pair<int, const core::SlabLoadRec*>>& cases,
                      int dirNo);

}  // namespace design_asd
