// The fatigue group ST6 of breakwaters under the limit-state method: the
// maximum wave of the standard direction (page 0) and of the head
// direction (page 2), and every other wave-height rank in the grids
// FLG_V(0) (page 1) and FLG_V(1) (page 3).
//
// Which control shows which field of core::D().Inp.FatInput(i):
//
//   field               standard   head       rounding on store
//   TideLevel           HiT(30)    HiT(33)    0.001
//   HD(1)               HiT(31)    HiT(34)    0.001
//   Cycles(1)           HiT(0)     HiT(32)    0.001
//   Surch               HiT(27)    (copied)   load unit
//   FootSurch(1..4)     HiT(21..24)  -        load unit
//   WavePos(1, k)       HiT(k)     HiT(40+k)  0.001, or -999 (no point)
//   WaveForce(1, k)     HiT(10+k)  HiT(50+k)  load unit
//   CrestUplift(1)      HiT(25)    HiT(28)    load unit
//   TroughUplift(1)     HiT(26)    HiT(29)    load unit
//   calm reactions      T反外/T反内/T反幅(24)  (27)
//   crest reactions     (25)                   (28)
//   trough reactions    (26)                   (29)
//
// Grid column r (2..15) holds rank r; its rows: 2k-2 position and 2k-1
// intensity of point k (1..10), 20 crest uplift, 21/22 crest reactions of
// the first and the second side, 23 crest width, 24 cycles n, 25 HD, 26
// trough uplift, 27/28 trough reactions, 29 trough width. Column 16 is
// shown but never edited, stored or filled.
//
// A reaction pair is stored as the larger value (React1, CrestReact1,
// TroughReact1), the smaller one and the side of the larger: 1 the second
// side (港内側, 堤幹側), 2 the first side, also when both are equal. A rank
// whose crest width, rounded, is not above 1e-7 is deleted on store.
#pragma once

#include <string>

namespace screens {

class FlexGrid;
class InputScreens;

// Builds the four pages onto the page frames FFF(25), (24), (82), (83),
// lays out both grids and hangs the handlers on the controls.
void BuildFatiguePages(InputScreens& screens);

// The grid of a direction (0 standard, 1 head): FLG_V(index).
FlexGrid& FatGrid(InputScreens& screens, int index);

// Titles, colours, merging and widths of grid FLG_V(index); the standard
// grid's reaction rows take the side names of txtSName(4) and (5).
void InitFatGrid(InputScreens& screens, int index);

// The pages and the grid of direction `index` into FatInput(index). Run
// index 0 before 1: the head direction takes the room surcharge of the
// standard direction. An open grid edit is committed first.
void GetFatInput(InputScreens& screens, int index);

// FatInput(index) shown on the pages and in the grid of the direction.
void SetFatInput(InputScreens& screens, int index);

// The text a box HiT(index) shows after leaving it: positions (1..10,
// 41..50) empty for a blank text or a value below -990; single values
// (21..39) always a number; cycles and intensities (0, 11..20, 51..60)
// stay empty when empty.
std::string HiTLeaveText(int index, const std::string& typed);

// Whether a position text means "no point": blank, or below -990.
bool IsAbsentPointText(const std::string& text);

}  // namespace screens
