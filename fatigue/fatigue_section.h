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

namespace fatigue {

// dirNo 0 the standard direction, 1 the head direction of a head caisson.
// The section must be open (core::CurrentReport()). The call for direction 0
// sets column 1 of both judgement arrays to 2 ("---"), so that no earlier
// head verdict survives a calculation without a head direction; the column
// of dirNo holds 2 until the screening judgement is made.
// Returns 0, or -1 at the first routine that fails (after its message); the
// section writer then drops the section.
int WriteFatigueBody(int dirNo);

}  // namespace fatigue
