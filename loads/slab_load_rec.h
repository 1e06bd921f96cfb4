// Services on the section loads of the bottom slab and the footings
// (SlabLoadRec): finding the segment that holds a coordinate, spreading a
// bottom reaction and an uplift over the segments, the uniform load of the
// floating state, the upward and downward parts of a record and its extreme
// ordinates.
//
// Sections: dirNo 0 perpendicular to the face line (SlabCoordPerp), any other
// value parallel to it (SlabCoordPara). With n = GetRoomCnt(dirNo) rooms the
// operations visit segments 0 .. n + 1 only. Ordinates in kN/m2, upward
// positive.
#pragma once

#include "core/records.h"

namespace loads {

// Results of FindSectionSeg besides a segment number.
constexpr int kOnBoundary = -1;  // the coordinate lies on a segment boundary
constexpr int kNoSegment = -2;   // no segment of the section holds it

// The segment (0 .. n + 1) of section dirNo that holds x strictly inside,
// between the section coordinates (not the XFrom/XTo of a record, whose end
// segments may be shorter). fromFar = 1 measures x from the far end.
// kOnBoundary within 0.0001 of a boundary, kNoSegment outside the section.
int FindSectionSeg(double x, int fromFar, int dirNo);

// A bottom reaction over `width` from one end of the section: edgeValue at
// the end, innerValue at the inner end of the width, 0 beyond. side 2 loads
// from the start, any other value from the far end. The segment that holds
// the inner end records it as its break point (XBreak, OrdBreak,
// BreakSegNo), the first end segment included; a width below 0.001 gives
// zero ordinates and no break.
void SpreadLinearLoad(double edgeValue, double innerValue, double width, int side,
                      core::SlabLoadRec& rec, int dirNo);

// A linear load over the whole section: valueA at xA to valueB at xB (the
// uplift over FootAdjA .. FootAdjB). With uplift on the rooms only, the end
// segments are cut back to the footing roots. xA and xB must differ: when
// they coincide a message is shown, rec is left as it was and the result is
// -1; otherwise 0.
int SpreadUpliftLoad(double valueA, double xA, double xB, core::SlabLoadRec& rec, int dirNo,
                     double valueB);

// The uniform load of the floating state: value on every segment labelled
// "浮:浮遊時", zero and no label on footing segments; extremes computed.
void SetLoadAll(double value, core::SlabLoadRec& rec, int dirNo);

// Modes of AdjSlabLoad.
constexpr int kAdjUpward = 1;
constexpr int kAdjDownward = 2;
constexpr int kAdjExtremes = 4;

// kAdjUpward: dst = src with negative ordinates cleared, and the positive
// alternative ordinates of segment DesigSegNo substituted; MaxOrd = 0.
// kAdjDownward: the same for the downward part; MinOrd = 0.
// kAdjExtremes: MaxOrd/MinOrd of dst from its ordinates and alternative
// ordinates, bounded by 0 (src is not read).
// dst and src may be the same record. Returns 0.
int AdjSlabLoad(core::SlabLoadRec& dst, const core::SlabLoadRec& src, int mode, int dirNo);

// A copy of rec2 when flag <> 0, else of rec1.
core::SlabLoadRec GetLoadRecCopy(const core::SlabLoadRec& rec1, const core::SlabLoadRec& rec2,
                                 int flag);

}  // namespace loads
