// The footing tables of the member-design section "K4.pdt" under the
// allowable-stress method: for every side of the footing a bending table
// (upper and lower bars), a shear table (τ at the shear section) and a
// shear-reinforcement table with its verdict.
#pragma once

namespace design_asd {

// Writes the tables of the sides that Footing(0).Kind selects (1 both, 2
// sea side, 3 land side) into the open report section core::CurrentReport(),
// from the results the location design left at rebar location 0. The
// shear-reinforcement table of a side is written when the side has shear
// bars or a layer leaves shear to them (Vs > 0); each of its rows ends with
// "NG" when Vs > 0 and the bars provide less than the required Aw (or none),
// else "OK".
void WriteFootingCheckKyo();

}  // namespace design_asd
