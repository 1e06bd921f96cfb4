// The stress-calculation block of one rebar location in the member-design
// section "K4.pdt" (chapter 応力度計算), and the layout it shares with the
// check file "Chk_SyousaKyoN.csv": the sections of the rows, their labels
// and the governing pull-out cell of a partition wall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace design_asd {

// Whether a side-wall location is a corner one (the first two of every group
// of four), whose moment summary carries the corrected sections 4 (Ⅰ') and
// 5 (Ⅲ').
bool IsCornerWallLocation(int location);

// The points of the block (MomDivCnt + 1 below 51, 5 for the bottom slab)
// and the section printed on every row, in order: 1, 2, 3; for a corner
// side wall 4, 2, 5 with one room along it, 4, 2, 3, 5 with two and 1 .. 5
// with more (the rooms along the wall: RoomCnt(2) for the locations 1, 2, 5,
// 6, 25, 26, 29, 30, RoomCnt(1) for the other corner locations).
int TablePointCount(int location);
std::vector<int> TableSections(int location);

// The section label of a table row, three columns wide: "Ⅰ " "Ⅱ " "Ⅲ "
// "Ⅰ'" "Ⅲ'" for sections 1 .. 5.
const std::string& SectionLabel(int section);

// Whether the partition wall `location` (43 .. 46) exists: at least two rooms
// in its direction (RoomCnt(1) for 43 and 44, RoomCnt(2) for 45 and 46).
bool PartitionExists(int location);

// The pull-out title of a partition-wall location.
const std::string& PullOutTitle(int location);

// The cell that governs the pull-out of a partition wall: the smallest
// provided area BarAs among the cells where the pull-out counts (points
// 1 .. MomDivCnt + 1 outer, sections 1 .. 3 inner, the first one kept on a
// tie), with AsdChkC set for it by CalcPullOutStressKyo. ok is false when
// that area is not positive (no stress can be given; AsdChkC unchanged).
struct PullOutCell {
    int point = 0;
    int section = 0;
    double area = 0;  // cm2
    bool ok = false;
};
PullOutCell GoverningPullOut(int location);

// The bars of a cell as the tables print them: "D22", or "D22,D19" for a
// pair.
std::string BarSizesText(int dia1, int dia2);

// Writes the block of `location` (0 .. 82) in `direction` (0 standard, 1
// head) into the open report section core::CurrentReport(): the heading
// with the location's name, for a partition wall the pull-out stress of the
// governing cell, then the table of the check points. A partition wall that
// does not exist writes nothing.
void WriteRebarTableKyo(std::int16_t location, std::int16_t direction);

}  // namespace design_asd
