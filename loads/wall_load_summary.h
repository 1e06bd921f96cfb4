// The side-wall design-load summary WallLoadSum: per design state (1
// ultimate, or the normal state of the allowable-stress method; 2
// serviceability; 3 seismic) every side wall's loads reduced to the design
// load at the upper and the lower end of the acting width, with the case
// that gave them. The design-load section writers fill it while they write
// the side-wall blocks; the side-wall moments, the member-force writers, the
// fatigue check and the load file read it.
//
// This module picks the governing wave-pressure states, names the walls and
// their inner-load class, and writes the summary block
// "側壁－設計荷重のまとめ" to the current report section in its two forms
// (the standard form, and the form of the H19 limit-state method).
#pragma once

#include <string>

#include "core/records.h"
#include "rebar/layout.h"

namespace loads {

// Rules of WallLoadCompSw for choosing among three candidate states.
constexpr int kGovLargestSum = 1;     // the one state with the largest sum of its two ends
constexpr int kGovEachEnd = 2;        // each end its own largest value
constexpr int kGovPerSide = 3;        // the governing state of each end; two when they differ

// The governing state (first) and, under kGovPerSide, a second one, among
// the states a, b, c in this order of precedence. Only kGovPerSide sets the
// captions; a second pair that is not needed is 0 with an empty caption.
// Any other mode takes a as it is, without its caption.
void GetGovWallLoad(core::LoadPairRec& first, core::LoadPairRec& second,
                    const core::LoadPairRec& a, const core::LoadPairRec& b,
                    const core::LoadPairRec& c, int mode);

// The inner-load section a wall gets: 1 allowable-stress method, 2 H11
// limit-state method, 3 the wave trough (the wall has a design wave height
// under H19), 0 none (H19 without a design wave height).
int GetWallLoadClass(int wallNo);

// The wall's name in section headings (rebar/layout.h).
using rebar::GetWallCaption;

// The summary in the standard form (allowable-stress method, and the
// limit-state method under H11). It first completes the land-side wall 2
// from the active-earth-pressure section (DesignLoadTbl): its inner pair by
// the rule of WallLoadCompSw, its earth pair Earth(2) taken over; and sets
// QuakeHeadFlg to 1 when a seismic block is written, else 0.
// headSw: HeadCaissonFlg (1 adds the trunk-side wall 3).
void WriteWallLoadSum(int headSw);

// The summary in the form of the H19 limit-state method. Changes nothing in
// WallLoadSum and leaves QuakeHeadFlg alone.
void WriteWallLoadSum2007(int headSw);

}  // namespace loads
