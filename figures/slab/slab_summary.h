// The whole-page summary figure of the bottom slab: a plan of all rooms
// with the values of one bar layer at the grid points of SlabPlanCell.
#pragma once

#include <string>

namespace figures {

// figKind 1 .. 7 (1, 2 moment summaries of the two directions of study,
// 3, 4 member checks, 5 .. 7 rebar results); roomCnt1, roomCnt2 the room
// counts RoomCnt(1), RoomCnt(2); caption the figure's caption; dirNo 0, 1
// or 2 (combined); layout 2 lets the figure choose its orientation;
// layerNo 1 .. 4 the bar layer; caseNo 0 .. 4 the case slot of the plan
// cells. 0, or -1 when the figure could not be written.
//
// Not drawn yet: the figure is still to be built, and until then it writes
// nothing and returns 0. A calculation that needs it is refused up front
// as one with a missing part.
int DrawSlabSummary(int figKind, int roomCnt1, int roomCnt2, const std::string& caption,
                    int dirNo, int layout, int layerNo, int caseNo);

}  // namespace figures
