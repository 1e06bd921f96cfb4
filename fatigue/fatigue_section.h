// The body of the fatigue section "K5.pdt" of a breakwater designed by the
// limit-state method, for one direction.
//
// Screening: the side wall (member 11), the bottom-slab rooms (1 .. n) and
// the footings (0 outer, n + 1 inner) are calculated at the largest wave
// height (rank 1) for the wave crest, the wave trough and the calm sea. A
// class (concrete, bars, footing shear) whose governing life is above 0 and
// at most 2×10^6 cycles is flagged: FatJudgeMain(m, dirNo) = 1.
// Rank check: the flagged members are calculated again for the wave-height
// ranks 2 to 15 that take part (a cycle count above 0) until every flagged
// class has passed; the ranks go to FatRank(m) (Cnt the last counted rank,
// Rows 0 or the first taking-part rank after it that passed) and the
// equivalent-cycle checks set FatJudgeSub(m, dirNo): 0 "OK", 1 "OUT",
// 2 "---" when no rank check was made.
#pragma once

#include "core/records.h"

namespace fatigue {

using FatLifeArr = core::Arr2<core::FatLifeRec, 2, 2>;
using FatShearArr = core::Arr2<core::FatShearResRec, 2, 2>;

// dirNo 0 the standard direction, 1 the head direction of a head caisson.
// The section must be open (core::CurrentReport()). The call for direction 0
// sets column 1 of both judgement arrays to 2 ("---"), so that no earlier
// head verdict survives a calculation without a head direction; the column
// of dirNo holds 2 until the screening judgement is made.
// Returns 0, or -1 at the first routine that fails (after its message); the
// section writer then drops the section.
int WriteFatigueBody(int dirNo);

// The rules the body keeps its rank records by.
//
// Screening of bending lives life(i, j) for i = 1 .. iLast, j = jFrom ..
// jTo, items 1 .. 4 in this order (1, 2 concrete, 3, 4 bars): per class the
// smallest life above 0 and at most 2×10^6 governs, an equal life replacing
// the one before it; the class block gets Cnt 1, Dir i, Part j, Pos k and
// Range(1), Perm, Life(1) (and Alpha for the bars) of the entry. A life of 1
// (a section that fails under its permanent stress) is flagged like any
// other; -1 (no stress range) never is.
void ScreenBendingLives(core::FatRankRec& rank, const FatLifeArr& life, int iLast, int jFrom,
                        int jTo);
// Screening of the shear of footing f: a side counts when its concrete life
// LifeC or its shear-bar life LifeW is above 0 and at most 2×10^6; of the
// sides that count, the one with the smaller LifeC governs (the later on a
// tie). The block gets Cnt 1, Dir 1, Part f, Pos the side, Range(1) Vrd,
// Perm Vpd, Cap Vcd and Life(1) LifeC.
void ScreenShearLives(core::FatRankBlockRec& blk, const FatShearArr& res, int f);
// Rank r of the rank check for one flagged class: a life above 0 and at most
// 2×10^6 counts (Cnt = r, Rows = 0); any other life is a pass (passed set;
// Rows = r unless a pass is already kept after Cnt). Range(r) and Life(r)
// are stored for a count and for the kept pass. With latch, a class that
// has passed takes no further rank.
void UpdateRankBlock(core::FatRankBlockRec& blk, int r, double range, double life, bool latch,
                     bool& passed);

}  // namespace fatigue
