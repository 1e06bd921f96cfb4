// The stress-calculation block of one rebar location in the member-design
// section "K4.pdt" (chapter 応力度計算), and the layout it shares with the
// check file "Chk_SyousaKyoN.csv": the sections of the rows, their labels
// and the governing pull-out cell of a partition wall.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rebar/location_table.h"

namespace design_asd {

// The table layout both design methods share.
using rebar::BarSizesText;
using rebar::IsCornerWallLocation;
using rebar::PartitionExists;
using rebar::SectionLabel;
using rebar::TablePointCount;
using rebar::TableSections;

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

// Writes the block of `location` (0 .. 82) in `direction` (0 standard, 1
// head) into the open report section core::CurrentReport(): the heading
// with the location's name, for a partition wall the pull-out stress of the
// governing cell, then the table of the check points. A partition wall that
// does not exist writes nothing.
void WriteRebarTableKyo(std::int16_t location, std::int16_t direction);

}  // namespace design_asd
