#include "rebar/location_table.h"

#include <algorithm>

#include "core/captions.h"
#include "core/design_data.h"
#include "core/format.h"

namespace rebar {

namespace {

// Rooms along a corner side wall.
int RoomsAlongCornerWall(int location) {
    const core::InputData& in = core::D().Inp;
    const bool alongPerpendicular = location <= 8 || location >= 25;
    return alongPerpendicular ? in.RoomCnt[2] : in.RoomCnt[1];
}

// The section whose caption names a check cell. The searches visit every
// row of a side wall, but a corner wall with one or two rooms along it is
// printed without row Ⅰ, and with one room without row Ⅲ as well. Its
// rows Ⅰ' and Ⅲ' are rows Ⅰ and Ⅲ after the corner correction: the
// middle of the span and the edge that, with one room, lies at the corner.
// A row left out is therefore found under the caption of its corrected row.
int CaptionSection(int location, int section) {
    const std::vector<int> printed = TableSections(location);
    if (std::find(printed.begin(), printed.end(), section) != printed.end()) return section;
    if (section == 1) return 4;
    if (section == 3) return 5;
    return section;
}

}  // namespace

bool IsCornerWallLocation(int location) {
    return location >= 1 && location <= 32 && (location - 1) % 4 < 2;
}

int TablePointCount(int location) {
    return location < 51 ? core::D().Opt.MomDivCnt + 1 : 5;
}

std::vector<int> TableSections(int location) {
    if (!IsCornerWallLocation(location)) return {1, 2, 3};
    const int rooms = RoomsAlongCornerWall(location);
    if (rooms > 2) return {1, 2, 3, 4, 5};
    if (rooms == 2) return {4, 2, 3, 5};
    return {4, 2, 5};
}

std::string SectionLabel(int section) {
    const std::string& numeral = core::SectionNumeral(section);
    return numeral + std::string(3 - core::GetByteLen(numeral), ' ');
}

const std::string& FootingSideName(int section) {
    return core::D().Pres.SeaLandName[section == 2 ? 1 : 0];
}

const char* FootingFaceMark(int point) { return point == 1 ? "上" : "下"; }

bool PartitionExists(int location) {
    const core::InputData& in = core::D().Inp;
    if (location == 43 || location == 44) return in.RoomCnt[1] >= 2;
    if (location == 45 || location == 46) return in.RoomCnt[2] >= 2;
    return false;
}

std::string BarSizesText(int dia1, int dia2) {
    std::string text = "D" + core::Format(dia1, "0");
    if (dia2 != 0) text += ",D" + core::Format(dia2, "0");
    return text;
}

std::string PositionLabel(int section, int point) {
    return core::SectionNumeral(section) + "-" + core::Format(point, "0");
}

const std::string& LocationName(int location, int direction) {
    const core::TableData& t = core::D().Tbl;
    return direction != 0 ? t.RebarLocNameHead[location] : t.RebarLocName[location];
}

std::string CellPlaceText(int location, int table, int section, int point) {
    std::string name = LocationName(location, table);
    if (name.empty()) name = "鉄筋位置" + std::to_string(location);
    if (location == 0 && section >= 1 && section <= 2 && point >= 1 && point <= 2) {
        return name + "、" + FootingSideName(section) + FootingFaceMark(point);
    }
    // The footing's sections are its sides: a numeral of the walls and the
    // slab would mislead there, so a cell outside its rows keeps the number.
    const int shown = CaptionSection(location, section);
    std::string caption = location != 0 ? core::SectionNumeral(shown) : "";
    if (caption.empty()) caption = std::to_string(section);
    return name + "、断面" + caption + "、点" + std::to_string(point);
}

}  // namespace rebar
