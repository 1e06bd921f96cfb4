// The layout of the per-location tables of the member-design section and of
// the check files that follow them, shared by both design methods: which
// partition walls exist, how many points a table lists, in which order its
// sections run, how a row and a bar pair are labelled.
#pragma once

#include <string>
#include <vector>

namespace rebar {

// Whether a side-wall location is a corner one (the first two of every group
// of four: the horizontal bars), whose moment summary carries the corrected
// sections 4 (Ⅰ') and 5 (Ⅲ').
bool IsCornerWallLocation(int location);

// The points of a table (MomDivCnt + 1 below 51, 5 for the bottom slab) and
// the section printed on every row, in order: 1, 2, 3; for a corner side
// wall 4, 2, 5 with one room along it, 4, 2, 3, 5 with two and 1 .. 5 with
// more (the rooms along the wall: RoomCnt(2) for the locations 1, 2, 5, 6,
// 25, 26, 29, 30, RoomCnt(1) for the other corner locations).
int TablePointCount(int location);
std::vector<int> TableSections(int location);

// The section label of a table row: the caption (core::SectionNumeral)
// padded to three columns (bytes of Shift-JIS), "Ⅰ " "Ⅱ " "Ⅲ " "Ⅰ'" "Ⅲ'",
// three blanks for a number without a caption.
std::string SectionLabel(int section);

// The footing's check cells are captioned by side and face, as its pages
// label their rows: section 1 or 2 is the side, SeaLandName(0) or (1);
// point 1 the upper bars "上", point 2 the lower bars "下".
const std::string& FootingSideName(int section);
const char* FootingFaceMark(int point);

// Whether the partition wall `location` (43 .. 46) exists: at least two rooms
// in its direction (RoomCnt(1) for 43 and 44, RoomCnt(2) for 45 and 46).
bool PartitionExists(int location);

// The bars of a cell as the tables print them: "D22", or "D22,D19" for a
// pair.
std::string BarSizesText(int dia1, int dia2);

// The position of a check cell in the check files: the section's numeral
// (core::SectionNumeral), "-" and the point, no blank ("Ⅲ'-9").
std::string PositionLabel(int section, int point);

// The name of a location as its table heading shows it: RebarLocNameHead
// when direction is not 0, else RebarLocName.
const std::string& LocationName(int location, int direction);

// Where a check cell lies, as a message that stops a check names it, in
// the words of the member-design tables: the location's display name
// (LocationName; "鉄筋位置" and the number when the name is empty), then
// "、断面" and the section's caption (core::SectionNumeral) and "、点" and the
// point ("法線平行方向側壁港内側－水平方向外側鉄筋、断面Ⅰ'、点7"); for the
// footing the row of its pages, side and face ("フーチング上下鉄筋、港内側下").
// A section the location's tables leave out (TableSections: row 1, or 1 and
// 3, of a corner wall with two or one rooms along it) takes the caption of
// its corner-corrected row, Ⅰ' or Ⅲ', under which the tables print that
// place. A section or point without a caption is named by its number.
std::string CellPlaceText(int location, int table, int section, int point);

}  // namespace rebar
