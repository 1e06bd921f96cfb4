// Bar arrangement texts: the short texts that show the engineer the bars
// chosen for a check cell, in the rebar-result figures and in the plan of
// the bottom slab.
#pragma once

#include <string>

namespace rebar {

// The bar text of a check cell (point, section, rebar location, direction
// table) as the rebar-result figures show it: "D" and the first diameter,
// then "," and the second diameter (no second "D") or three blanks, then "@"
// and the spacing in mm (BarPitch x 10) as a whole number. One bar of 22 mm
// at 25 cm gives "D22   @250", 25 + 22 mm at 12.5 cm "D25,22@125", a cell
// without bars "D0   @0". The spacing is shown as stored.
std::string CellBarText(int point, int section, int loc, int table);

// The diameter part of a cell's text in the bottom-slab plan: "D19,22" for
// two sizes, three blanks and "D19" for one, so that both forms are six
// characters wide for two-digit sizes.
std::string PlanBarText(int dia1, int dia2);

// Fills the bottom-slab plan grid SlabPlanCell for check case caseNo (1 .. 4)
// from the final bar arrangement:
//   table 0  the standard-direction strip (strip rows x 1..5, nodes y),
//   table 1  the head-direction strip (nodes x, strip rows y 1..5),
//   table 2  table 0 spread over the whole plan,
//   table 3  table 1 spread over the whole plan,
//   table 4  the larger of tables 2 and 3 at every node.
// Every node keeps the cell with the largest provided area met (the first
// one among equal areas), with its area, bar text and spacing text, and in
// the strips also its effective depth and, for cases 1 and 3, its required
// area. The grid must have been cleared at the start of the calculation;
// only the fields named here are written.
void MakeBarText(int caseNo);

}  // namespace rebar
