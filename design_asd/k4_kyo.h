// The member design of the allowable-stress method: every rebar location
// of the caisson designed in a fixed order, then the member-design section
// "K4.pdt" (effective depths, the stress table of every location, the
// footing checks, the rebar results, the bottom-slab summaries), the rows
// of "Chk_SyousaKyoN.csv" and the check table "ChkK4.csv".
#pragma once

#include <cstdint>
#include <string>

namespace design_asd {

// The routines DesignMemberKyo calls for the locations and the summary
// figures, in one table so that a test can put recorders in their place
// and read the order of the calls. The table starts with the real ones.
// The rebar results (moments::WriteRebarResults) are always the real ones.
struct K4Calls {
    std::int16_t (*designRebarLoc)(std::int16_t mode, std::int16_t location,
                                   std::int16_t direction);
    void (*writeRebarTable)(std::int16_t location, std::int16_t direction);
    int (*writeCheckCsv)(std::int16_t location, std::int16_t direction);
    void (*writeFootingCheck)();
    void (*makeBarText)(int caseNo);
    int (*drawSlabSummary)(int figKind, int roomCnt1, int roomCnt2, const std::string& caption,
                           int dirNo, int layout, int layerNo, int caseNo);
    int (*writeCheckTable)();
};
K4Calls& K4CallTable();

// The haunch allowance of the effective-depth table: a third of the
// haunch Dims(5) in cm, rounded down to 0.1 cm.
double HaunchAllowance();

// Clears what the allowable-stress design computes at every check cell
// (σs, σc, j, p, the required area of case 1, the pull-out stresses, the
// footing shear values τ, Vs, Vc, Aw and the provided shear area), so that
// a location this calculation does not design shows zeros rather than the
// values of an earlier one. The bars, the moments and the shear forces S
// of the member forces stay.
void ClearAsdResults();

// mode 1 (自動配筋) chooses the bars, mode 2 (修正配筋) re-checks the bars
// held in the result arrays; both write the same report. Returns 0, or -1
// when the calculation stops: the pitch is not positive (a message), a
// location design stopped (the engineer declined to go on with the largest
// bars, or it showed why), or a file or figure could not be written (a
// message). After a stop no "K4.pdt" and no new "ChkK4.csv" exist. A stress
// above its allowable value is a result, not a stop.
int DesignMemberKyo(int mode);

}  // namespace design_asd
