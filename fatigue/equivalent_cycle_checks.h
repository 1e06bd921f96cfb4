// Equivalent-cycle fatigue checks of the concrete, the reinforcing bars and
// the footing shear, with their judgement pages in the fatigue section.
//
// The fatigue section fills a member row of FatRank (0 the outer footing,
// 1 .. rooms the bottom-slab rooms, rooms + 1 the inner footing, 11 the side
// wall) with the ranges and lives of the wave-height ranks, then calls the
// checks of that row. Each check converts the cycles n(k) = Cycles(k)·1000
// of ranks 1 .. Cnt into equivalent cycles at the design range Range(1),
// sums them (EqSum = Neq), takes the design fatigue strength at Neq and
// stores Ratio = γi·Range(1)/(Strength/γb); a ratio above 1.0 fails.
//
//   concrete  X = (1 - |Perm|/f'cd)·0.85·f'cd, f'cd = Fck/γc (0.1)
//             factor 10^((Range(k) - Range(1))·10/X),
//             strength X·(1 - log Neq / 10)
//   bars      fud = Fuk/γs (1); factor (Range(k)/Range(1))^(1/0.12),
//             strength 190·10^α/Neq^0.12·(1 - |Perm|/fud)/γs
//   shear     factor 10^((Range(k) - Range(1))·11/Cap),
//             strength Cap·(1 - Perm/Cap)·(1 - log Neq / 11)
//
// A rank whose cycle count is not above 0 takes no part: it is neither
// summed nor printed. A check without fatigue strength fails with
// Ratio = +infinity: before any conversion when X <= 0 (|Perm| >= f'cd),
// |Perm| >= fud, Range(1) <= 0 (bars), Cap <= 0 or Perm >= Cap (shear);
// after the conversion when Neq <= 0 or the strength at Neq is not above 0.
// Its page prints the values that exist and dashes for the others, with
// "＞ 1.0" and "OUT".
//
// Every check always computes and stores; the page is written to the current
// report section only when printFlag > 0. Returns 0, or -1 after a message
// when row (0 .. 11) or dirNo (0, 1) is out of range.
#pragma once

#include <string>

namespace fatigue {

// The concrete block of FatRank(row), with the cycles of FatInput(dirNo).
int ChkFatConc(int row, int printFlag, int dirNo);
// The bar block of FatRank(row), with the cycles of FatInput(dirNo).
int ChkFatBar(int row, int printFlag, int dirNo);
// The shear block of footing row `row`; the cycles always come from
// FatInput(0), the standard direction.
int ChkFatShear(int row, int printFlag);

// The member name of row `row` on the concrete and bar pages from the
// block's Dir and Part: the side wall (row 11), a bottom-slab room
// (1 .. rooms of dirNo) or a footing (0, rooms + 1); "" for any other row.
std::string FatMemberName(int row, int dirNo, int dir, int part);

}  // namespace fatigue
