// Choosing a bar combination for a required steel area, and small questions
// about bar sizes.
#pragma once

#include "core/bar_series.h"
#include "core/records.h"

#include <string>

namespace rebar {

// Index (1 .. count) of the first combination of spacing class classNo
// (1 .. 3, as RebarPitchSw) that carries reqArea (mm2/m; both areas rounded
// to 1 mm2 by the project rule) with both sizes within the project's limits
// BarSizeMin .. BarSizeMax and, when the pairing rule is on
// (AutoRebarRuleSw = 1), a second size at most two sizes from the first.
// 0 when none qualifies.
int SelectBarComb(double reqArea, int classNo);

// Area (mm2/m, as stored) of the first combination of class classNo whose
// sizes are dia1 and dia2 in either order (dia2 = 0: a single size); 0 when
// the class has no such pair.
double GetBarArea(int dia1, int dia2, int classNo);

// Position of a diameter in the series of a bar standard (0 JIS, otherwise
// TCVN): the smallest size not below dia; above the largest size the last
// position. 0 for a diameter of 0.
using core::GetDiaIndex;

// Maximum reinforcement ratio pmax = 0.75 pb of the limit-state method for
// the current materials.
double GetMaxBarRatio();

// Asks whether to go on with the largest bars when no combination carries
// the required area; returns the answer code (6 Yes, 7 No). locText names
// the check and the rebar location.
int AskBarOverflow(const std::string& locText);

// The combination that answers Yes to AskBarOverflow: the pair of two bars
// of the largest permitted size (BarSizeMax). When the class lacks that
// pair, the combination of largest area that SelectBarComb could choose
// (never the smallest one, as a lookup of area 0 would give). 0 when the
// class holds no permitted combination at all.
int SelectOverflowComb(int classNo);

// The combination record c (1 .. count) of spacing class classNo.
const core::RebarComboRec& GetBarComb(int c, int classNo);

// The over-capacity question of a search that found no combination for its
// area: AskBarOverflow(askText); on Yes SelectOverflowComb(classNo). Returns
// the combination; 0 when the engineer answered No (no further message, the
// search stops quietly); -1 when the class holds no permitted combination,
// after the message emptyText (OK, "!" icon).
int AskOverflowComb(const std::string& askText, const std::string& emptyText, int classNo);

}  // namespace rebar
