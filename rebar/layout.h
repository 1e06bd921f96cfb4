// The caisson's layout and its rebar locations.
//
// Every member result is held per rebar location 0 .. 82 and direction table
// (0 standard, 1 head direction):
//    0       footing, upper and lower bars
//    1 .. 32 side walls, groups of four from f = 1, 5, .. 29: f horizontal
//            inner, f+1 horizontal outer, f+2 vertical inner, f+3 vertical outer
//            1-4 wall 0 sea side, 5-8 wall 0 land side, 9-12 wall 1 head side,
//            13-16 wall 1 trunk side, 17-20 wall 2 head side, 21-24 wall 2
//            trunk side, 25-28 wall 3 sea side, 29-32 wall 3 land side
//   43 .. 46 partition walls (perpendicular horizontal, vertical; parallel
//            horizontal, vertical)
//   51 .. 82 bottom-slab room r at 51 + 4r: upper and lower bars of the
//            section's own direction, then of the other direction
// 33-42 and 47-50 are not used.
#pragma once

#include <initializer_list>
#include <string>

namespace rebar {

// Rooms along the section of a direction: RoomCnt(2) for dir 0 (standard),
// RoomCnt(1) for any other value (head direction).
int GetRoomCnt(int dir);

// GetRoomCnt kept within 0 .. 8, the rooms the per-room result arrays and
// the bottom-slab plan hold, for the loops over the rooms of a direction.
int SlabRoomCnt(int dir);

// The governing one of several room spans: the largest by default, the
// smallest when the engineer chose so (RoomCompareSw).
double ChooseSpan(std::initializer_list<double> spans);

// Bottom-slab room roomNo (1 to n along the section of direction dirNo):
// dirNo 0 (section across the face line): spanX = Dims(22) for room 1,
// Dims(26) for the last room of several, Dims(24) between; spanY the larger
// (or smaller) of Dims(21) and Dims(23). Any other dirNo: spanX = Dims(21)
// for the first and last rooms, Dims(23) between; spanY the largest (or
// smallest) of Dims(22), Dims(24), Dims(26).
void GetSlabSpan(double& spanX, double& spanY, int roomNo, int dirNo);

// Layout pattern 0 .. 5. 0/1: symmetric caisson with one / several rooms
// across the face line; 2 .. 5: a head caisson whose head side is loaded
// differently from its trunk side (2 one room each way, 3 several across,
// 4 several along, 5 several both ways). ignoreLoads = 1: only a difference
// of the design wave heights makes the caisson asymmetric.
// Reads the inputs only; no shared data are changed.
int GetLayoutPattern(int ignoreLoads);

// The wall's name in section headings: WallName(wallNo); the perpendicular
// walls carry their head or trunk name (HeadTrunkName) when the two sides
// are designed apart (GetLayoutPattern(1) > 1). "" for any other number.
std::string GetWallCaption(int wallNo);

// 1 when the floating state is checked (draught Level(15) above 0.0001), else 0.
int ChkFloating();

// Rebuilds RebarLocName and RebarLocNameHead from the wall, side and
// head/trunk names and the layout of the current data.
void MakeBarPosNames();

// Whether wave case caseNo (1 .. 8) of direction table dirNo carries load:
// the reserve cases 4 and 8 never do, the arbitrary-tide cases 3 and 7 only
// when the tide has a name, the others when their intensities sum to
// 0.00001 or more.
bool WaveCaseHasLoad(int caseNo, int dirNo);

}  // namespace rebar
