// Plan of the bottom slab for the pull-out section of the design-load
// report: one corner of the caisson (the end room, the next room in each
// direction and the room diagonally beyond), the wall centre lines, the
// centre-line spans and the 45-degree load-distribution lines of the room
// that governs the slab pull-out.
#pragma once

namespace figures {

// Name of the plan figure, fixed: every calculation replaces it.
inline constexpr const char* kSlabPlanName = "K底版平面図.pzk";

// Writes the reference line "$0  " + 17 blanks + kSlabPlanName into the
// current report section and the plan in the program folder. A caisson of
// one room writes nothing (an older plan file stays). 0, or -1 after a
// message when the figure fails (no width along the face line to scale by,
// a coordinate the figure cannot hold).
int DrawSlabPlan();

}  // namespace figures
