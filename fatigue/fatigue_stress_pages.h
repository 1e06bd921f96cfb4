// The pages that follow the plate moments of the side wall or a bottom-slab
// room in the fatigue section: the moment summary, the stress calculation
// of every check point as a doubly reinforced section, and the fatigue
// strengths and lives of the concrete and the bars.
#pragma once

namespace fatigue {

// Prints FatMomDesign, FatMomRes and FatLife of member memberNo (11 the side
// wall, 1 to the room count a bottom-slab room) of direction dirNo into the
// current report section. Writes only what CalcFatigueMoment and
// CalcFatigueLife stored for the same member.
void WriteFatigueStressPages(int memberNo, int dirNo);

}  // namespace fatigue
