// The figure of the pull-out check between partition walls and side walls
// ("   a) 隔壁と側壁の抜け出し" of the design-load report): a vertical section
// through one row of rooms, drawn from left to right, and to its right the
// composite load 合成荷重 of the side wall that governs the check.
//
// The section shows the first-drawn outer wall with its footing, the near
// end room, up to two centre rooms with their partition walls and the far
// end room with the far outer wall; with four or more rooms it is cut after
// the third partition wall. Each room carries its centre-line span below the
// section. The tributary width of the governing partition wall is marked in
// its two rooms by 45° lines from the wall's centre line on the bottom-slab
// mid-plane to the middle of each room, with a width arrow into each room
// and the width written once above the wall.
//
// The composite ordinates are the ones the side-wall load writers left in
// SideLdLevelA(0) (elevations) and SideLdLevelF(0) (kN/m2): the figure only
// scales and draws them.
#pragma once

namespace figures {

// dirNo    1 the section along the face line (RoomCnt(1) rooms between the
//          side walls, no footing); any other value the section across it
//          (RoomCnt(2) rooms between the front and the rear wall, with the
//          footings)
// caseNo   the level case (the pull-out section passes 1): 3 takes the
//          fatigue tide level, 2 point 4 from the second level record
// combCode the combination code of the side-wall load that governs: 1, 2
//          allowable stress (2 with the internal water-pressure variation),
//          3, 4 limit state (4 with the variation), 5 dynamic water
// unused   kept for the callers, never read
// Writes the reference line "K側Uti" & FigCnt & ".pzk" into the current
// report section and the figure in the program folder, and moves FigCnt
// on. 0, or -1 after the failure handling of the figure file (no height or
// width to scale by, a coordinate the figure cannot hold).
int DrawCompositeLoad(int dirNo, int caseNo, int combCode, int unused);

}  // namespace figures
