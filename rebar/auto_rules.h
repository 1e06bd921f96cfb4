// Regular bar arrangements by rule: the step of the rules command
// (自動配筋ルール付加) between its automatic and its modified calculation
// pass.
//
// The automatic pass leaves every check cell with the smallest combination
// that passes its own checks. SetAutoBarRule then makes the bars of one
// rebar location regular, by the rule class of the location:
//   H   side-wall horizontal bars (f, f+1 of each group of four): per check
//       point one first size for rows 2, 3, 5; rows 1 and 4 at least as large
//   V   side-wall vertical bars (f+2, f+3): one first size for the location
//   PH  partition horizontal bars 43, 45: the largest arrangement everywhere
//   PV  partition vertical bars 44, 46: the first size fixed at point 1
//   SO  bottom-slab bars of the section's own direction (51+4r, 52+4r): per
//       point one first size for rows 2, 3; row 1 at least as large
//   SX  bottom-slab bars of the other direction (53+4r, 54+4r): per row one
//       first size for points 1, 2, 4, 5; point 3 at least as large
// A second size never lies more than two sizes from the first. The rules
// start at the lower bar-size limit (BarSizeMin) and may go above the upper
// limit, up to the largest size of the series.
//
// A cell is checked through the cell checks in force (rebar/cell_checks.h).
#pragma once

#include <string>

namespace rebar {

// The text of the failure message, followed by the location number.
inline const std::string kRuleFailMessage = "ルール付加の配筋不能です。BNo = ";

enum class RuleClass { None, H, V, PH, PV, SO, SX };

// The rule class of a rebar location by its number alone (0, 33 .. 42,
// 47 .. 50 and anything outside 0 .. 82 have none).
RuleClass GetRuleClass(int loc);

// Applies the rule of location loc in direction table `table`, or does
// nothing when the location is not in use for the rules (the footing, the
// unused numbers, a wall part the layout pattern does not have, the head
// table of a standard caisson, a partition wall of a single room).
void SetAutoBarRule(int loc, int table);

// Makes one cell pass its checks by raising its bar sizes. mode 2 may raise
// the first size, mode 1 only the second. Results:
//   1   the cell passes with its first size unchanged;
//   2   the cell passes after its first size was raised;
//  -1   mode 1 and the second size cannot be raised further: the cell gets
//       back the sizes and the area it had when called;
//  -2   the first size cannot be raised further.
// On success BarAs is the pair's area (GetBarArea in the pitch class, rounded
// to 1 mm2 by the project rule) in cm2.
int ArrangeRuleCell(int k, int l, int loc, int mode, int table);

// The next size of the raised bar: d1 for step "F" or "f", d2 for any other
// step ("R"). Below the lower limit the bar enters at the lower limit, else
// it takes the next larger size of the series, until it lies within two
// sizes of the other bar (no condition for "F" when the other bar is 0).
// -2 ("F") or -1 ("R") when the raised bar is already the largest size.
int NextBarSize(int d1, int d2, const std::string& step);

// 1 when the cell's BarDia1 / BarDia2 pass the checks of the design method
// in force (limit state: Get_Mud1 and Get_W1, both always run; allowable
// stress: Get_σ1), else -1.
int CheckRuleCell(int k, int l, int loc, int table);

// The provided area (cm2) the rules store for a pair of sizes.
double RuleBarAs(int dia1, int dia2);

}  // namespace rebar
