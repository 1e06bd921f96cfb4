// The plate moments of the bottom-slab rooms of one section direction and
// one design state: every room a plate fixed on four edges, divided in
// quarters, under the floating-state load, the upward and the downward loads
// of the completed caisson, with their blocks in the member-force section
// and the bottom-slab moment check file.
#pragma once

#include <string>

namespace moments {

// Room r (1 to 8) of direction dirNo: "    Ａ室" ... across the face line
// (dirNo 0), "    １室" ... along it (any other dirNo).
std::string SlabRoomName(int roomNo, int dirNo);

// The plate of room r as a message names it: "底版Ａ室（法線直角方向断面）",
// "底版１室（法線平行方向断面）".
std::string SlabPlateName(int roomNo, int dirNo);

// stateNo 1 to 4; dirNo 0 the section across the face line (SlabLoadPerp),
// any other value the section along it (SlabLoadPara). Room r keeps its
// grids in MomSlab(slice, stateNo, direction): slice 4(r - 1) + 1 the upward
// loads, + 2 the downward loads, + 3 the floating state.
// templateFlag: 0 until the first template line of the call has been
// written with "$0  ", then 1. Returns 0 (the writers store it back into
// the flag they pass), or -1 after a message when a plate could not be
// computed or the check file not written.
int CalcSlabMoment(int stateNo, int dirNo, int& templateFlag);

}  // namespace moments
