// The moment check files of the program folder: "Chk_Mo_So.csv" (side walls
// and partition walls) and "Chk_Mo_Te.csv" (bottom slab). They let an
// engineer follow the bending moments outside the report; nothing in the
// program reads them back. Each routine appends one block of records
// (texts quoted, numbers bare) to its file; the calculation deletes both
// files before it starts, so they hold one calculation.
//
// Case numbers: 1 allowable-stress check or ultimate limit state ("許or終"),
// 2 serviceability ("使"), 3 seismic ("地"), 4 serviceability compressive
// stress ("使圧応"). A kind whose absolute value is 2 is the bottom slab.
//
// Every routine returns 0, or -1 after a message when the file could not be
// written (the file then keeps the blocks it had) or an argument has no
// block form.
#pragma once

#include <string>

#include "core/records.h"

namespace moments {

inline constexpr const char* kWallCheckFile = "Chk_Mo_So.csv";
inline constexpr const char* kSlabCheckFile = "Chk_Mo_Te.csv";

// The grid block of one plate calculation: title (case text-label), header,
// and rows Ⅰ to Ⅲ from the highest point down. twoGrids 0: MX, MY of grid1;
// otherwise MX of grid2, MX of grid1, MY of grid2, MY of grid1.
int WriteMomentGridCsv(int kind, const std::string& label, const core::MomentGridRec& grid1,
                       const core::MomentGridRec& grid2, int caseNo, int twoGrids);

// The block of one corrected corner ("Chk_Mo_So.csv"): MY of both grids on
// the corrected rows 'Ⅰ and 'Ⅲ. caseNo 1 to 3.
int WriteCornerMomentCsv(const std::string& label, const core::MomentGridRec& grid1,
                         const core::MomentGridRec& grid2, int caseNo);

// The moment summary of one rebar location: MomSummary on rows 1 to
// rowCount (1 to 5); component 1 is labelled MX, any other MY.
int WriteMomentSumCsv(int kind, int rowCount, int component, int rebarLoc, int caseNo, int dir);

// The summary blocks of every side-wall and bottom-slab rebar location,
// case 1 (and 2 under the limit-state method).
int WriteMomentCsvAll();

}  // namespace moments
