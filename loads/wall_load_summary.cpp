/*
 * Prints the summary of side-wall design loads in two forms, a standard form (WriteWallLoadSum)
 * and an H19 form (WriteWallLoadSum2007). It reads WallLoadSum(1), (2) and (3) for the ultimate
 * (or only) state, the serviceability state and the seismic state, and for the land-side wall the
 * DesignLoadTbl elements left by its earth-pressure section. The standard form also writes back:
 * it completes Inner(2) from the table, copies the earth pair into Earth(2) and sets QuakeHeadFlg,
 * while the H19 form reads the pairs as they stand. GetGovWallLoad picks the governing pair among
 * three candidates under one of three rules, and GetWallLoadClass sorts a wall by design method,
 * H19 flag and wave heights.
 */
#include "loads/wall_load_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "rebar/layout.h"

namespace loads {

namespace {

constexpr double kPairUsed = 0.0001;    // a wave pair above this is printed as a second state
constexpr double kLoadPresent = 0.00001;  // a seismic or calm-state load above this has a block

// Elements of DesignLoadTbl that the active-earth-pressure section of the
// land-side wall leaves for one state: its inner pair and its earth pair.
struct EarthTblElems {
    int innerUpper, innerLower, earthUpper, earthLower;
};
// These are the ultimate, serviceability and seismic states, in the order WriteStateBlock and
// WriteQuakePart use them.
constexpr EarthTblElems kEarthTblUlt{26, 27, 30, 31};
constexpr EarthTblElems kEarthTblSvc{28, 29, 32, 33};
constexpr EarthTblElems kEarthTblQuake{34, 35, 38, 39};

// A pair is present only when either end is strictly above the limit; a negative load never counts
// here.
bool Present(const core::LoadPairRec& p, double limit) {
    return p.Upper > limit || p.Lower > limit;
}


// Name of a wall in the summary: wall 0 with its head name when the caisson
// is a head caisson, wall 3 always with its trunk name.
std::string SummaryWallName(int wallNo, int headSw) {
    const auto& pr = core::D().Pres;
    if (wallNo == 0 && headSw != 0) return pr.WallName[0] + pr.HeadTrunkName[0];
    if (wallNo == 3) return pr.WallName[3] + pr.HeadTrunkName[1];
    return pr.WallName[wallNo];
}

// Completes the inner pair of the land-side wall with the net inner loads
// of its earth-pressure section: the larger pair by its sum under
// kGovLargestSum, else each end its larger value.
void CompleteLandWallInner(core::LoadPairRec& inner, double tblUpper, double tblLower) {
    // Example: inner (10, 20) and table (15, 12). Under kGovLargestSum, 30 beats 27, so (10, 20)
    // stays; under any other setting each end takes its maximum, giving (15, 20). The inner pair
    // is changed in place.
    if (core::D().Opt.WallLoadCompSw == kGovLargestSum) {
        if (tblUpper + tblLower > inner.Upper + inner.Lower) {
            inner.Upper = tblUpper;
            inner.Lower = tblLower;
        }
        return;
    }
    inner.Upper = std::max(inner.Upper, tblUpper);
    inner.Lower = std::max(inner.Lower, tblLower);
}

void PairFields(int upperId, int lowerId, double upper, double lower) {
    auto& rep = core::CurrentReport();
    rep.Field(upperId, core::FormatLoad(upper));
    rep.Field(lowerId, core::FormatLoad(lower));
}

// ---- Standard form ---------------------------------------------------------

// Walls 0 and 1: the inner pair and both wave pairs with their captions.
void WriteWaveWallBlock(const core::WallLoadSumRec& sum, int wallNo, int headSw) {
    auto& rep = core::CurrentReport();
    const core::LoadPairRec& wave1 = sum.Wave1[wallNo];
    const core::LoadPairRec& wave2 = sum.Wave2[wallNo];
    // A second wave pair above kPairUsed picks the two-pair template; the second pair's fields are
    // filled in either case.
    rep.Template(0, Present(wave2, kPairUsed) ? "完側荷M2.pfm" : "完側荷M1.pfm");
    // Only wall 0 can carry the head name.
    rep.Field(10, SummaryWallName(wallNo, wallNo == 0 ? headSw : 0));
    PairFields(0, 1, sum.Inner[wallNo].Upper, sum.Inner[wallNo].Lower);
    rep.Field(20, "(" + wave1.Caption + ")");
    PairFields(2, 3, wave1.Upper, wave1.Lower);
    rep.Field(30, "(" + wave2.Caption + ")");
    PairFields(4, 5, wave2.Upper, wave2.Lower);
}

void WriteStateBlock(int state, const EarthTblElems& e, int headSw) {
    auto& d = core::D();
    auto& rep = core::CurrentReport();
    core::WallLoadSumRec& sum = d.Work.WallLoadSum[state];
    const auto& tbl = d.Work.DesignLoadTbl;

    WriteWaveWallBlock(sum, 0, headSw);
    // Wall 3 gets a row only when headSw is exactly 1, showing its Wave1 pair with no caption.
    if (headSw == 1) {
        rep.Template(0, "完側荷M1.pfm");
        rep.Field(10, SummaryWallName(3, headSw));
        PairFields(0, 1, sum.Inner[3].Upper, sum.Inner[3].Lower);
        PairFields(2, 3, sum.Wave1[3].Upper, sum.Wave1[3].Lower);
    }
    WriteWaveWallBlock(sum, 1, headSw);

    rep.Template(0, "完側荷M1.pfm");
    rep.Field(10, d.Pres.WallName[2]);
    // The land-side row shows the inner pair completed from the table and, as the outer pair, the
    // table's earth pair, which is also kept in Earth(2).
    CompleteLandWallInner(sum.Inner[2], tbl[e.innerUpper], tbl[e.innerLower]);
    PairFields(0, 1, sum.Inner[2].Upper, sum.Inner[2].Lower);
    PairFields(2, 3, tbl[e.earthUpper], tbl[e.earthLower]);
    sum.Earth[2].Upper = tbl[e.earthUpper];
    sum.Earth[2].Lower = tbl[e.earthLower];
}

void WriteQuakeHeading(int templateKind) {
    auto& rep = core::CurrentReport();
    rep.Template(templateKind, "1行.pfm");
    rep.Field(0, "      " + core::D().Pres.QuakeCaseName);
}

// A seismic block of wall 0 or 1: the inner pair and an empty outer pair.
void WriteQuakeInnerBlock(const core::WallLoadSumRec& sum, int wallNo, int headSw) {
    auto& rep = core::CurrentReport();
    rep.Template(0, "完側荷M1.pfm");
    rep.Field(10, SummaryWallName(wallNo, wallNo == 0 ? headSw : 0));
    PairFields(0, 1, sum.Inner[wallNo].Upper, sum.Inner[wallNo].Lower);
    rep.Field(20, "");
    PairFields(2, 3, 0, 0);
}

void WriteQuakePart(int headSw) {
    auto& d = core::D();
    auto& w = d.Work;
    auto& rep = core::CurrentReport();
    core::WallLoadSumRec& sum = w.WallLoadSum[3];
    const auto& tbl = w.DesignLoadTbl;
    const EarthTblElems& e = kEarthTblQuake;

    // QuakeHeadFlg turns to 1 once any seismic block is written, so the heading goes out only
    // once, before the first block. Its template kind is 1 only when wall 0 opens the part.
    w.QuakeHeadFlg = 0;
    bool wall0Written = false;
    if (Present(sum.Inner[0], kLoadPresent)) {
        WriteQuakeHeading(1);
        WriteQuakeInnerBlock(sum, 0, headSw);
        wall0Written = true;
        w.QuakeHeadFlg = 1;
    }
    if (Present(sum.Inner[1], kLoadPresent)) {
        if (!wall0Written) WriteQuakeHeading(0);
        WriteQuakeInnerBlock(sum, 1, headSw);
        w.QuakeHeadFlg = 1;
    }
    // The land-side wall gets a block when its inner pair is present or when any of its four table
    // elements is nonzero in magnitude, negative values included.
    bool landWall = Present(sum.Inner[2], kLoadPresent);
    for (int elem : {e.innerUpper, e.innerLower, e.earthUpper, e.earthLower}) {
        if (std::abs(tbl[elem]) > kLoadPresent) landWall = true;
    }
    if (landWall) {
        if (w.QuakeHeadFlg == 0) WriteQuakeHeading(0);
        rep.Template(0, "完側荷M1.pfm");
        rep.Field(10, d.Pres.WallName[2]);
        CompleteLandWallInner(sum.Inner[2], tbl[e.innerUpper], tbl[e.innerLower]);
        PairFields(0, 1, sum.Inner[2].Upper, sum.Inner[2].Lower);
        sum.Earth[2].Upper = tbl[e.earthUpper];
        sum.Earth[2].Lower = tbl[e.earthLower];
        PairFields(2, 3, sum.Earth[2].Upper, sum.Earth[2].Lower);
        w.QuakeHeadFlg = 1;
    }
}

// ---- H19 form --------------------------------------------------------------

// "上 = " and "下 = " lines of one pair, with the unit.
void PairLines2007(int upperId, int lowerId, const core::LoadPairRec& p) {
    static const std::string kUnit = "(KN/m$U$Z)";
    auto& rep = core::CurrentReport();
    rep.Field(upperId, "上 = " + core::FormatLoad(p.Upper) + kUnit);
    rep.Field(lowerId, "下 = " + core::FormatLoad(p.Lower) + kUnit);
}

void InnerBlock2007(const std::string& caption, const core::LoadPairRec& p) {
    auto& rep = core::CurrentReport();
    rep.Template(0, "完側荷2007.pfm");
    rep.Field(10, caption);
    PairLines2007(0, 1, p);
}

// With a second wave pair, two captioned outer lines go into fields 20, 4, 5 and 30, 6, 7;
// otherwise one plain outer line shows Wave1.
void OuterLines2007(const core::WallLoadSumRec& sum, int wallNo) {
    auto& rep = core::CurrentReport();
    const core::LoadPairRec& wave1 = sum.Wave1[wallNo];
    const core::LoadPairRec& wave2 = sum.Wave2[wallNo];
    if (Present(wave2, kPairUsed)) {
        rep.Field(20, "外側その１(" + wave1.Caption + ")");
        PairLines2007(4, 5, wave1);
        rep.Field(30, "外側その２(" + wave2.Caption + ")");
        PairLines2007(6, 7, wave2);
    } else {
        rep.Field(20, "外側");
        PairLines2007(4, 5, wave1);
    }
}

void WallLine2007(int wallNo, int headSw) {
    auto& rep = core::CurrentReport();
    rep.Template(0, "1行.pfm");
    rep.Field(0, "   " + SummaryWallName(wallNo, headSw));
}

// For a head caisson, wall 3 comes right after wall 0. Without one, count is 3, so the fourth
// entry is not used.
std::array<int, 4> WallOrder2007(int headSw, int& count) {
    if (headSw == 1) {
        count = 4;
        return {0, 3, 1, 2};
    }
    count = 3;
    return {0, 1, 2, 0};
}

}  // namespace

void GetGovWallLoad(core::LoadPairRec& first, core::LoadPairRec& second,
                    const core::LoadPairRec& a, const core::LoadPairRec& b,
                    const core::LoadPairRec& c, int mode) {
    // Copies, so that a result may be one of the candidates' own records.
    const core::LoadPairRec copies[3] = {a, b, c};
    const core::LoadPairRec* states[3] = {&copies[0], &copies[1], &copies[2]};
    // second starts empty, and first starts as a's values with no caption; that stays the result
    // for any mode not handled below.
    second = core::LoadPairRec{};
    first = core::LoadPairRec{copies[0].Upper, copies[0].Lower, ""};

    // The largest sum wins, and because the comparison is strict, a tie keeps the earlier
    // candidate. Example: a (10, 20), b (25, 0) and c (12, 15) give sums 30, 25 and 27, so a wins.
    // first keeps an empty caption in this mode and in the next.
    if (mode == kGovLargestSum) {
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            if (states[i]->Upper + states[i]->Lower >
                states[best]->Upper + states[best]->Lower) {
                best = i;
            }
        }
        first.Upper = states[best]->Upper;
        first.Lower = states[best]->Lower;
    } else if (mode == kGovEachEnd) {
        // With the same example this gives (25, 20), a pair that no single candidate has.
        first.Upper = std::max({states[0]->Upper, states[1]->Upper, states[2]->Upper});
        first.Lower = std::max({states[0]->Lower, states[1]->Lower, states[2]->Lower});
    } else if (mode == kGovPerSide) {
        // U: among the states of the (nearly) largest upper value, the one
        // with the largest lower value.
        const double topUpper =
            std::max({states[0]->Upper, states[1]->Upper, states[2]->Upper});
        int u = -1;
        for (int i = 0; i < 3; ++i) {
            if (topUpper - states[i]->Upper >= 0.00001) continue;
            if (u < 0 || states[i]->Lower > states[u]->Lower) u = i;
        }
        // L: the earliest state of the largest lower value.
        int l = 0;
        for (int i = 1; i < 3; ++i) {
            if (states[i]->Lower > states[l]->Lower) l = i;
        }
        // With the same example, u is b (upper 25) and l is a (lower 20). Their lowers differ, so
        // first is a, the earlier one, and second is b, both with captions. Equal lowers give
        // first alone, taken from the u candidate.
        if (states[u]->Lower == states[l]->Lower) {
            first = *states[u];
            return;
        }
        first = *states[std::min(u, l)];
        second = *states[std::max(u, l)];
    }
}

int GetWallLoadClass(int wallNo) {
    const auto& d = core::D();
    // Returns 1 for DesignMethodSw 0 and 2 when H19Flg is 0, whatever the wall. Otherwise it
    // returns 3 when either wave height of the wall is above 0.0001, else 0; a wall number outside
    // 0..3 also gives 0.
    if (d.Opt.DesignMethodSw == 0) return 1;
    if (d.Opt.H19Flg == 0) return 2;
    if (wallNo < 0 || wallNo > 3) return 0;
    if (d.Inp.WaveHeight[0][wallNo] > 0.0001 || d.Inp.WaveHeight[1][wallNo] > 0.0001) return 3;
    return 0;
}

void WriteWallLoadSum(int headSw) {
    auto& rep = core::CurrentReport();
    // Under the limit-state method (DesignMethodSw 1), the first state gets its caption and the
    // serviceability state follows. The seismic part is always entered but writes only the blocks
    // that are present.
    const bool limitState = core::D().Opt.DesignMethodSw == 1;
    rep.HeadingM(2, "側壁－設計荷重のまとめ");
    rep.Template(1, "1行.pfm");
    if (limitState) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, "      終局時");
    }
    WriteStateBlock(1, kEarthTblUlt, headSw);
    if (limitState) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, "      使用時");
        WriteStateBlock(2, kEarthTblSvc, headSw);
    }
    WriteQuakePart(headSw);
}

void WriteWallLoadSum2007(int headSw) {
    const auto& d = core::D();
    auto& rep = core::CurrentReport();
    const auto& ult = d.Work.WallLoadSum[1];
    const auto& svc = d.Work.WallLoadSum[2];
    const auto& quake = d.Work.WallLoadSum[3];
    int count = 0;
    const std::array<int, 4> walls = WallOrder2007(headSw, count);

    rep.HeadingM(2, "側壁－設計荷重のまとめ");
    rep.Template(1, "1行.pfm");
    if (d.Opt.DesignMethodSw == 1) {
        rep.Template(0, "1行.pfm");
        rep.Field(0, "  終局時");
    }
    for (int i = 0; i < count; ++i) {
        const int w = walls[i];
        WallLine2007(w, headSw);
        InnerBlock2007("内側", ult.Inner[w]);
        OuterLines2007(ult, w);
        // A seismic inner block is written only for a wall whose seismic inner pair is present.
        if (Present(quake.Inner[w], kLoadPresent)) {
            InnerBlock2007("内側(レベル1,2地震動)", quake.Inner[w]);
        }
    }

    rep.Template(0, "2行.pfm");
    rep.Field(1, "  使用時");
    for (int i = 0; i < count; ++i) {
        const int w = walls[i];
        WallLine2007(w, headSw);
        // When the serviceability inner pair is not above kPairUsed, InnerAlt stands in for it.
        // InnerAlt is also listed on its own below when above kLoadPresent, so it can appear
        // twice.
        InnerBlock2007("内側", Present(svc.Inner[w], kPairUsed) ? svc.Inner[w] : svc.InnerAlt[w]);
        OuterLines2007(svc, w);
        if (Present(svc.InnerAlt[w], kLoadPresent)) {
            InnerBlock2007("内側(永続状態－静穏時)", svc.InnerAlt[w]);
        }
    }
}

}  // namespace loads
