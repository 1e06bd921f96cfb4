// The fatigue design moments of the side wall under wave action or of one
// bottom-slab room, for the wave crest, the wave trough and the calm sea.
#pragma once

#include "core/records.h"

namespace fatigue {

// The check-point moments of group g (1 side wall, 2 bottom slab) of two
// grids into FatMomDesign(kind, point, s): a positive and a negative design
// moment stay apart, a pair of one sign keeps its larger magnitude, and
// ties go to gridA (the three-edge plate, or the upward load).
void SortFatigueMoments(const core::MomentGridRec& gridA, const core::MomentGridRec& gridB, int s,
                        int g);

// Runs the plate engine on the member's plate with its fatigue design loads
// (FatMomGrid) and sorts the moments at the fatigue check points into
// FatMomDesign(kind, point, state): kind 1 positive MX, 2 positive MY,
// 3 negative MX, 4 negative MY. memberNo 11 is the side wall, 1 to the room
// count of direction dirNo (0 standard, 1 head) a bottom-slab room; any
// other member leaves FatMomDesign cleared. printSw 1 writes the headings
// and the engine's tables into the current report section, −1 computes
// silently with the same result. 0, or -1 when the engine fails (its
// message is shown; FatMomDesign then holds what was sorted so far).
int CalcFatigueMoment(int memberNo, int printSw, int dirNo);

}  // namespace fatigue
