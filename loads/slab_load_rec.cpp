/*
 * Spreads the section loads of the bottom slab over the segments of a SlabLoadRec and keeps the
 * record's extreme ordinates. FindSectionSeg locates a coordinate against the section coordinates
 * of core::D().Work, and SpreadLinearLoad uses it to find the segment that takes its break point.
 * SpreadUpliftLoad and SetLoadAll write the segment ordinates, and SetLoadAll then calls
 * AdjSlabLoad in extremes mode to refresh MaxOrd and MinOrd. Every loop stops at LastSeg, and only
 * the record passed in is written.
 */
#include "loads/slab_load_rec.h"

#include <algorithm>
#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace loads {

namespace {

// Two coordinates closer than this count as equal. It decides boundary hits, whether a point
// counts as loaded, and whether a break point lies inside a segment.
constexpr double kTol = 0.0001;


// The last segment of a section, n + 1, kept within the record.
int LastSeg(int dirNo) { return std::clamp(rebar::GetRoomCnt(dirNo) + 1, 0, 9); }

const core::Arr<double, 40>& SectionCoords(int dirNo) {
    const core::WorkData& w = core::D().Work;
    return dirNo == 0 ? w.SlabCoordPerp : w.SlabCoordPara;
}

double SectionLen(int dirNo) { return core::D().Work.SlabSectionLen[dirNo == 0 ? 0 : 1]; }

const core::FootingRec& SectionFooting(int dirNo) {
    return core::D().Inp.Footing[dirNo == 0 ? 0 : 1];
}

}  // namespace

// x is measured from the far end only when fromFar is 1; any other value, 2 included, measures
// from the start. With a section length of 12 and fromFar 1, x = 3 becomes 9. The value is rounded
// to 0.001 before it is compared.
int FindSectionSeg(double x, int fromFar, int dirNo) {
    if (fromFar == 1) x = SectionLen(dirNo) - x;
    x = core::RoundValue(x, 0.001, core::RoundProject);
    const core::Arr<double, 40>& c = SectionCoords(dirNo);
    for (int i = 0; i <= LastSeg(dirNo); ++i) {
        // Both ends of a segment are tested before its interior, so a coordinate on any boundary
        // returns kOnBoundary even though a neighbouring segment also touches it.
        if (std::fabs(c[i] - x) < kTol || std::fabs(c[i + 1] - x) < kTol) return kOnBoundary;
        if (c[i] < x && x < c[i + 1]) return i;
    }
    return kNoSegment;
}

// Each segment end gets an ordinate by linear interpolation from the loaded end. Loading from the
// start with edge 50, inner 10 and width 4, the point x = 2 gets 10 + (4 - 2)·40/4 = 30. The point
// x = 4 gets 10, and points beyond 4 + kTol get 0.
void SpreadLinearLoad(double edgeValue, double innerValue, double width, int side,
                      core::SlabLoadRec& rec, int dirNo) {
    const int last = LastSeg(dirNo);
    const double len = SectionLen(dirNo);
    const bool fromStart = side == 2;
    for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= 1; ++j) {
            core::SlabLoadSegRec& s = rec.Seg[i];
            const double x = j == 0 ? s.XFrom : s.XTo;
            double ord = 0.0;
            if (width >= 0.001) {
                if (fromStart) {
                    if (!(x - width > kTol))
                        ord = core::RoundLoad(innerValue + (width - x) * (edgeValue - innerValue) / width);
                } else {
                    // From the far end the same line is mirrored: x = len gives edgeValue, x = len
                    // - width gives innerValue, and points nearer the start stay 0.
                    if (!(len - width - x > kTol))
                        ord = core::RoundLoad(edgeValue - (len - x) * (edgeValue - innerValue) / width);
                }
            }
            s.Ord[j] = ord;
        }

    // The inner end of the loaded width, where the partial load stops. It is
    // recorded in whichever segment holds it, an end segment (a footing) as
    // well as a room, provided it lies inside the segment's own extent; a
    // footing segment is shorter than its section segment, and an inner end
    // in the wall beyond it leaves the footing fully loaded.
    if (width < 0.001) return;
    // Side 2 passes fromFar 2, so width is measured from the start. Other sides pass 1, so the far
    // end is used.
    const int k = FindSectionSeg(width, fromStart ? 2 : 1, dirNo);
    // On a boundary no break is needed, because a segment end there already carries innerValue.
    // Outside the section there is nothing to record.
    if (k < 0) return;
    core::SlabLoadSegRec& s = rec.Seg[k];
    const double xBreak = fromStart ? width : len - width;
    // The test uses the record's own XFrom/XTo rather than the section coordinates, so a break
    // that falls past a shortened footing segment is not recorded.
    if (!(xBreak - s.XFrom > kTol && s.XTo - xBreak > kTol)) return;
    s.OrdBreak = innerValue;
    s.XBreak = xBreak;
    rec.BreakSegNo = static_cast<std::int16_t>(k);
}

int SpreadUpliftLoad(double valueA, double xA, double xB, core::SlabLoadRec& rec, int dirNo,
                     double valueB) {
    if (std::fabs(xB - xA) < kTol) {
        plat::MsgBox("揚圧力の作用範囲の幅が0です。\r寸法を確認してください。",
                     plat::MB_ICONEXCLAMATION);
        return -1;
    }
    const int last = LastSeg(dirNo);
    const core::FootingRec& f = SectionFooting(dirNo);
    // UpliftRangeSw 0 limits the uplift to the rooms, so each end segment with a footing is
    // trimmed to start or end at the footing root.
    const bool roomsOnly = core::D().Opt.UpliftRangeSw == 0;
    if (roomsOnly && f.Width[0] > kTol && last >= 1) {
        rec.Seg[0].XFrom = f.Width[0];
        rec.Seg[0].XTo = rec.Seg[1].XFrom;
    }
    if (roomsOnly && f.Width[1] > kTol && last >= 1) {
        rec.Seg[last].XFrom = rec.Seg[last - 1].XTo;
        rec.Seg[last].XTo =
            core::RoundValue(SectionLen(dirNo) - f.Width[1], 0.001, core::RoundProject);
    }
    // At xA the ordinate is valueA and at xB it is valueB; points outside xA..xB continue the same
    // line. With valueA 30 at 0 and valueB 10 at 10, x = 5 gives 20 - 10 + 10 = 20.
    const double d = valueA - valueB;
    for (int i = 0; i <= last; ++i)
        for (int j = 0; j <= 1; ++j) {
            core::SlabLoadSegRec& s = rec.Seg[i];
            const double x = j == 0 ? s.XFrom : s.XTo;
            // Only the varying part is rounded.
            s.Ord[j] = core::RoundLoad(d - d * (x - xA) / (xB - xA)) + valueB;
        }
    return 0;
}

void SetLoadAll(double value, core::SlabLoadRec& rec, int dirNo) {
    const int last = LastSeg(dirNo);
    for (int i = 0; i <= last; ++i) {
        rec.Seg[i].Ord = {value, value};
        rec.Seg[i].CaseLabel = "浮:浮遊時";
    }
    const core::FootingRec& f = SectionFooting(dirNo);
    auto clearFooting = [&rec](int i) {
        rec.Seg[i].Ord = {0.0, 0.0};
        rec.Seg[i].CaseLabel = "";
    };
    // Footing segments carry no floating load, so their ordinates and label are cleared after the
    // uniform pass.
    if (f.Width[0] > kTol) clearFooting(0);
    if (f.Width[1] > kTol) clearFooting(last);
    AdjSlabLoad(rec, rec, kAdjExtremes, dirNo);
}

int AdjSlabLoad(core::SlabLoadRec& dst, const core::SlabLoadRec& src, int mode, int dirNo) {
    const int last = LastSeg(dirNo);
    // A self-copy is skipped. The clearing then runs on dst, so src is only read through the copy.
    if (mode == kAdjUpward || mode == kAdjDownward) {
        if (&dst != &src) dst = src;
        const bool up = mode == kAdjUpward;
        for (int i = 0; i <= last; ++i)
            for (int j = 0; j <= 1; ++j) {
                core::SlabLoadSegRec& s = dst.Seg[i];
                if (up ? s.Ord[j] < 0.0 : s.Ord[j] > 0.0) s.Ord[j] = 0.0;
                // Only segment DesigSegNo takes its alternative ordinate, and only when that
                // ordinate lies in the direction being kept.
                if (i == dst.DesigSegNo && (up ? s.OrdAlt[j] > 0.0 : s.OrdAlt[j] < 0.0))
                    s.Ord[j] = s.OrdAlt[j];
            }
        if (up)
            dst.MaxOrd = 0.0;
        else
            dst.MinOrd = 0.0;
    } else if (mode == kAdjExtremes) {
        // Both extremes start at 0, so MaxOrd is never below 0 and MinOrd never above 0. Ordinates
        // 5 and -3 with an alternative of 8 give MaxOrd 8 and MinOrd -3.
        double hi = 0.0;
        double lo = 0.0;
        for (int i = 0; i <= last; ++i)
            for (int j = 0; j <= 1; ++j) {
                const core::SlabLoadSegRec& s = dst.Seg[i];
                hi = std::max({hi, s.Ord[j], s.OrdAlt[j]});
                lo = std::min({lo, s.Ord[j], s.OrdAlt[j]});
            }
        dst.MaxOrd = hi;
        dst.MinOrd = lo;
    }
    return 0;
}

core::SlabLoadRec GetLoadRecCopy(const core::SlabLoadRec& rec1, const core::SlabLoadRec& rec2,
                                 int flag) {
    return flag != 0 ? rec2 : rec1;
}

}  // namespace loads
