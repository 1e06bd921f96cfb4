// The unbalanced horizontal moment where a side wall across the face line
// meets a wall along it (the front wall 港外側 or the rear wall 港内側).
//
// The two plates are computed as if each were fixed at the common edge, so
// their horizontal moments MY on that edge (row Ⅲ) differ. One step of
// moment distribution balances the joint: each wall takes its share e1 or e2
// (by stiffness t³/L) of the difference at the corner edge. Half of that
// change is added to the mid-span line Ⅰ with the same sign: the moment
// diagram of an end-moment change is linear, so with the other end of the
// span held, the middle of the span moves by half the change at the corner
// (a relieved corner raises the span moment). Rows 'Ⅰ (4) and 'Ⅲ (5) of
// the grids receive the corrected values; rows Ⅰ and Ⅲ stay as computed.
#pragma once

#include <string>

#include "core/records.h"

namespace moments {

// The distribution factors of one corner pair: e1 the share of the side
// wall across the face line (span Lw, thickness tS), e2 that of the wall
// along it (span Lp, thickness tP). Equal thicknesses give
// e1 = Lp / (Lp + Lw); otherwise e1 = kw / (kw + kp) with k = t³ / L rounded
// to 0.0001. e1 is rounded to 0.001 and e2 = 1 - e1, rounded as well.
struct CornerFactors {
    bool stiffnessPage = false;  // the thicknesses differ
    double kw = 0;
    double kp = 0;
    double e1 = 0;
    double e2 = 0;
};
CornerFactors CalcCornerFactors(double Lw, double Lp, double tS, double tP);

// Computes DistFactor1 and DistFactor2 of the front corner (0) and the rear
// corner (1) from WallThick and the spans Dims(21), Dims(22), Dims(26), and
// writes the explanatory pages of the correction into the current report
// section.
void WriteMomentCorrNote();

// Corrects one corner in place: gridA the side wall across the face line,
// gridB the wall along it; corner 1 the front corner, 2 the rear corner
// (the factor pair). nameA and nameB head the tables, title names the
// state ("  浮遊時", "  完成後"). Writes the correction table and the table
// of the corrected moments into the current report section.
void CorrectCornerMoment(core::MomentGridRec& gridA, core::MomentGridRec& gridB,
                         const std::string& nameA, const std::string& nameB,
                         const std::string& title, int corner);

}  // namespace moments
