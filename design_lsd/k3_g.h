// The member-force section "K3.pdt" of the limit-state method: the plate
// moments of the side walls, the correction of the unbalanced moments at
// their corners, the side-wall summaries, the bottom slab in both section
// directions, the footing and the partition walls, first at the ultimate
// and then at the serviceability limit state. It computes no moment
// itself: the moment drivers (moments/) print their blocks into the open
// section and leave their grids and the design moments of every rebar
// location (MomSummary) for the member design. This writer fixes the order
// of the blocks, their headings and the arguments of every call.
//
// Under the H19 edition the side walls are written one load state at a time
// (moments/member_force_2007.h) and summarised over seven grids per wall
// part; under the H11 edition by the drivers of the allowable-stress
// method's form (moments/wall_moments.h, moments/wall_moment_sum.h).
#pragma once

namespace design_lsd {

// Writes "K3.pdt" into the program folder. 0, or -1 after the message of
// the step that failed (no coefficient table for a plate, a figure or a
// check file that cannot be written, the section file itself); no
// "K3.pdt" is left behind then.
int WriteK3G();

}  // namespace design_lsd
