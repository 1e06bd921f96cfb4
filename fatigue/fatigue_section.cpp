/*
 * Writes the fatigue section body for one direction in two passes. The screening pass puts the
 * rank-1 loads of the side wall, the bottom-slab rooms and the footings into FatMomGrid, indexed
 * by load direction, end, state and member. The moment, life and force routines read that grid and
 * fill FatLife and FatShearRes, and the screening helpers copy the governing entries into the
 * FatRank blocks. JudgeScreening turns those blocks into class flags and FatJudgeMain. The rank
 * check then reruns each flagged member for ranks 2 to 15, rereading the same governing entries,
 * and JudgeMember sets FatJudgeSub. A per-call Body carries the shared state, including rankLoads,
 * which must be filled by RankSectionLoads before any room or footing rank run.
 */
#include "fatigue/fatigue_section.h"

#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "fatigue/equivalent_cycle_checks.h"
#include "fatigue/fatigue_foot_force.h"
#include "fatigue/fatigue_foot_pages.h"
#include "fatigue/fatigue_life.h"
#include "fatigue/fatigue_load_sum.h"
#include "fatigue/fatigue_moment.h"
#include "fatigue/fatigue_strength.h"
#include "fatigue/fatigue_stress_pages.h"
#include "fatigue/shear_fatigue.h"
#include "figures/wall/inner_wall_load.h"
#include "figures/wall/outer_wall_load.h"
#include "loads/pressure_diagram.h"
#include "loads/slab_design_load.h"
#include "loads/slab_load_pages.h"
#include "loads/slab_load_rec.h"
#include "loads/wall_water.h"
#include "loads/wall_wave.h"
#include "platform/platform.h"
#include "rebar/layout.h"

namespace fatigue {

namespace {

// Member index of the side wall in every member-indexed array; rooms use 1 .. n and footings 0
// (outer) and n + 1 (inner).
constexpr int kWall = 11;
// Bits combined per member in Body::flags; MemberRun matches its classes to them through
// ClassRun::bit.
constexpr int kConc = 1;   // class flag bits
constexpr int kBar = 2;
constexpr int kShear = 4;
// Highest wave-height rank; every rank loop runs 2 .. kLastRank, and it also sizes the rank
// dimension of RankLoadArr.
constexpr int kLastRank = 15;
// A footing counts as present only when its width exceeds this, so a zero width gives no footing
// pages.
constexpr double kMinWidth = 0.0001;

core::ResultData& Res() { return core::D().Res; }
core::ReportFile& Rep() { return core::CurrentReport(); }
// Reads a slot of the load work area, so it returns whatever the most recent load or figure
// routine left there.
double LW(int i) { return core::D().Work.LoadWork[i]; }

// The section loads of the rooms and footings per wave-height rank
// (load direction, end, state, member, rank).
using RankLoadArr = core::Arr5<double, 2, 2, 3, 11, kLastRank>;

// What one call works with.
struct Body {
    int dir = 0;
    int n = 0;               // rooms of the section
    double tide = 0;         // fatigue design tide level
    // The defaults 0 and -1 make every first .. last footing loop run zero times when the
    // direction has no footing.
    int firstFoot = 0;       // footings checked by Kind: first .. last (1 outer, 2 inner)
    int lastFoot = -1;
    // Indexed 1 (outer) and 2 (inner); index 0 is unused. This is set from the widths separately
    // from the Kind range.
    bool hasFoot[3] = {};    // footing f has a width
    // Class bits per member (kConc, kBar, kShear), written by JudgeScreening and read by the rank
    // check.
    core::Arr<int, 11> flags{};
    // These three are set by JudgeScreening and decide which parts of the rank check run.
    bool wallNeeds = false;
    bool slabNeeds = false;
    bool footNeeds = false;
    RankLoadArr rankLoads{};
};

const core::FatInputRec& Fat(const Body& b) { return core::D().Inp.FatInput[b.dir]; }

// A zero, negative or NaN cycle count leaves rank r out of every rank loop.
bool RankTakesPart(const Body& b, int r) { return Fat(b).Cycles[r] > 0.0; }

std::string WallName(const Body& b) { return FatMemberName(kWall, b.dir); }

std::string RankText(const Body& b, int r) {
    return "  波高ランク  " + core::FormatNum(7, 3, Fat(b).HD[r]) + "m";
}

// ---- Side-wall loads -----------------------------------------------------

// Wave crest of rank r: the outer wave load inwards.
int WallCrest(const Body& b, int r) {
    // The pressure page and the figure are written only when GetWaveLoad returns above 0; the grid
    // below is filled in either case.
    if (loads::GetWaveLoad(r, loads::kWaveFatigue, b.dir) > 0) {
        if (loads::WriteWavePressure(r, loads::kWaveFatigue, b.dir) != 0) return -1;
        if (figures::DrawOuterWaveLoad(LW(1), LW(2), LW(70), LW(71), 10, b.dir) != 0) return -1;
    }
    // Load direction 1 takes the inward load: end 1 from LW(71), end 2 from LW(70). Direction 2 is
    // zeroed, so the crest state has no outward part.
    auto& G = Res().FatMomGrid;
    G[1][1][1][kWall] = LW(71);
    G[1][2][1][kWall] = LW(70);
    G[2][1][1][kWall] = 0;
    G[2][2][1][kWall] = 0;
    return 0;
}

// Wave trough of rank r (state 2, figure 8) or the calm sea (r 0: state 3,
// figure 9): the inner loads outwards, negated like every outward load.
int WallInner(const Body& b, int r) {
    // Only a negative result counts as failure here, unlike the != 0 checks around it.
    if (loads::WriteInnerWater(r, loads::kWaveFatigue, b.tide, 0.0, b.dir) < 0) return -1;
    const core::WorkData& w = core::D().Work;
    // r 0 selects the calm sea: state 3, figure 9 and no wave height passed to the figure.
    const bool trough = r != 0;
    if (figures::DrawInnerWallLoad(w.SideLdLevelB[0].Pt[1], w.SideLdLevelB[0].Pt[5],
                                   w.SideLdLevelC[0].Pt[5], w.SideLdLevelD[0].Pt[5], 0.0, LW(70),
                                   LW(71), 0.0, 0.0, LW(9), trough ? 8 : 9, b.tide,
                                   trough ? Fat(b).HD[r] : 0.0, b.dir == 0 ? 1 : 0) != 0)
        return -1;
    // The outward loads go to load direction 2, negated, and direction 1 is zeroed for that state.
    const int s = trough ? 2 : 3;
    auto& G = Res().FatMomGrid;
    G[1][1][s][kWall] = 0;
    G[1][2][s][kWall] = 0;
    G[2][1][s][kWall] = -LW(71);
    G[2][2][s][kWall] = -LW(70);
    return 0;
}

// The serviceability design loads of the completed structure (FatLoadSw 1).
// Outward loads are stored negated, as with the fatigue inputs, so that the
// trough and calm moments keep one sign convention.
void WallLoadsFromSummary(const Body& b) {
    const core::DesignData& d = core::D();
    const core::WallLoadSumRec& sum = d.Work.WallLoadSum[2];
    // W is 1 for the standard direction and 0 for the head direction; W2 is 2 or 3. They pick
    // different rows of the summary.
    const int W = b.dir == 0 ? 1 : 0;
    const int W2 = b.dir == 0 ? 2 : 3;
    // With H19Flg 1, the calm loads come from InnerAlt[W]; otherwise they come from Inner[W2], a
    // different row from the trough's Inner[W].
    const core::LoadPairRec& calm = d.Opt.H19Flg == 1 ? sum.InnerAlt[W] : sum.Inner[W2];
    auto& G = Res().FatMomGrid;
    // Clearing all six cells of both directions first leaves every cell not assigned below at
    // zero, such as direction 2 of the crest.
    for (int e = 1; e <= 2; ++e) {
        for (int s = 1; s <= 3; ++s) G[1][e][s][kWall] = G[2][e][s][kWall] = 0;
    }
    G[1][1][1][kWall] = sum.Wave1[W].Lower;
    G[1][2][1][kWall] = sum.Wave1[W].Upper;
    G[2][1][2][kWall] = -sum.Inner[W].Lower;
    G[2][2][2][kWall] = -sum.Inner[W].Upper;
    G[2][1][3][kWall] = -calm.Lower;
    G[2][2][3][kWall] = -calm.Upper;
}

// ---- Screening -------------------------------------------------------------

// Sets a class block from the governing FatLife entry (i, j), kind k.
void SetBlock(core::FatRankBlockRec& blk, const core::FatLifeRec& L, int i, int j, int k) {
    // Cnt 1 marks rank 1 as counted. Dir, Part and Pos keep the FatLife indices, so the rank check
    // can reread the same entry in UpdateBending.
    blk.Cnt = 1;
    blk.Dir = static_cast<std::int16_t>(i);
    blk.Part = static_cast<std::int16_t>(j);
    blk.Pos = static_cast<std::int16_t>(k);
    blk.Range[1] = L.SigR[k];
    blk.Perm = L.SigP[k];
    blk.Life[1] = L.Life[k];
    if (k > 2) blk.Alpha = L.Alpha[k];  // the bar block only
}

}  // namespace

void ScreenBendingLives(core::FatRankRec& rank, const FatLifeArr& life, int iLast, int jFrom,
                        int jTo) {
    // Each minimum starts at the screening limit, so only lives at most 2×10^6 can govern. For
    // example, lives 1.8e6 and then 1.2e6 leave 1.2e6 and its entry in the block.
    double minConc = kFatScreenLife;
    double minBar = kFatScreenLife;
    for (int i = 1; i <= iLast; ++i) {
        for (int j = jFrom; j <= jTo; ++j) {
            const core::FatLifeRec& L = life[i][j];
            for (int k = 1; k <= 4; ++k) {
                const double v = L.Life[k];
                // Items 1 and 2 share the concrete minimum and items 3 and 4 the bar minimum. Each
                // class therefore gets its own governing entry.
                double& mn = k <= 2 ? minConc : minBar;
                // The negated tests also reject NaN. Using <= lets an equal later life replace the
                // earlier one, so with k 1 and k 2 both at 1.5e6, Pos ends as 2.
                if (!(v > 0.0) || !(v <= mn)) continue;
                mn = v;
                SetBlock(k <= 2 ? rank.Conc : rank.Bar, L, i, j, k);
            }
        }
    }
}

// Sides 1 and 2 of footing f are compared by LifeC only, after the LifeC/LifeW screening test.
void ScreenShearLives(core::FatRankBlockRec& blk, const FatShearArr& res, int f) {
    bool have = false;
    double govKey = 0;
    for (int s = 1; s <= 2; ++s) {
        const core::FatShearResRec& R = res[s][f];
        const bool byC = R.LifeC > 0.0 && R.LifeC <= kFatScreenLife;
        const bool byW = R.LifeW > 0.0 && R.LifeW <= kFatScreenLife;
        if (!byC && !byW) continue;
        // A side that counts only by LifeW gets the key 1e300. If side 1 counts with LifeC 1e6 and
        // side 2 only by LifeW, side 2 is skipped. If side 1 counts only by LifeW and side 2 has
        // LifeC 5e5, side 2 replaces it.
        const double key = R.LifeC > 0.0 ? R.LifeC : 1e300;
        if (have && !(key <= govKey)) continue;
        have = true;
        govKey = key;
        blk.Cnt = 1;
        blk.Dir = 1;
        blk.Part = static_cast<std::int16_t>(f);
        blk.Pos = static_cast<std::int16_t>(s);
        blk.Range[1] = R.Vrd;
        blk.Perm = R.Vpd;
        blk.Cap = R.Vcd;
        // Life(1) holds LifeC even when the side counted only by LifeW.
        blk.Life[1] = R.LifeC;
    }
}

// Trace without latch: rank 2 counts (Cnt 2, Rows 0), rank 3 passes (Rows 3), rank 4 counts (Cnt
// 4, Rows 0) and rank 5 passes (Rows 5). passed stays true once set.
void UpdateRankBlock(core::FatRankBlockRec& blk, int r, double range, double life, bool latch,
                     bool& passed) {
    if (latch && passed) return;
    if (life > 0.0 && life <= kFatScreenLife) {
        blk.Cnt = static_cast<std::int16_t>(r);
        blk.Rows = 0;
    } else {
        passed = true;
        // A second pass after the kept one returns before Range and Life are written, so only the
        // first pass after Cnt is stored.
        if (blk.Rows != 0) return;
        blk.Rows = static_cast<std::int16_t>(r);
    }
    blk.Range[r] = range;
    blk.Life[r] = life;
}


namespace {

// ---- Member pages ----------------------------------------------------------

// Loads summary, moments, lives and stress pages of the side wall or a room.
int MemberPages(const Body& b, int m, int printSw) {
    // Order matters: the moments come from FatMomGrid and the lives from the moments. printSw -1
    // silences only CalcFatigueMoment; the summary and stress pages are still written.
    WriteFatigueLoadSum(m, b.dir);
    if (CalcFatigueMoment(m, printSw, b.dir) != 0) return -1;
    if (CalcFatigueLife(m, b.dir) != 0) return -1;
    WriteFatigueStressPages(m, b.dir);
    return 0;
}

// A section load split into its upward (load direction 1) and downward (2)
// parts at the ends of every segment, state s.
void SplitSlabLoad(const Body& b, const core::SlabLoadRec& src, int s) {
    auto& G = Res().FatMomGrid;
    // The mode value doubles as the load-direction index of FatMomGrid. Segments 0 .. n + 1 cover
    // both footings and every room, so one split feeds them all.
    for (int mode = loads::kAdjUpward; mode <= loads::kAdjDownward; ++mode) {
        core::SlabLoadRec part;
        loads::AdjSlabLoad(part, src, mode, b.dir);
        for (int m = 0; m <= b.n + 1; ++m) {
            // Ord[0] goes to end 1 and Ord[1] to end 2.
            G[mode][1][s][m] = part.Seg[m].Ord[0];
            G[mode][2][s][m] = part.Seg[m].Ord[1];
        }
    }
}

// SetSectionLoadH and its page for fatigue case c, split into state s.
int SectionLoad(const Body& b, int c, int s) {
    // c is the signed case: r for the crest of rank r, -r for its trough and 0 for the calm sea.
    // SetSectionLoadH leaves its result in Work.SlabLdDesign, which is split below.
    if (loads::SetSectionLoadH(c, b.dir) != 0) return -1;
    if (loads::WriteFatigueLoadComb(c, b.dir) != 0) return -1;
    SplitSlabLoad(b, core::D().Work.SlabLdDesign, s);
    return 0;
}

// This snapshot is needed because the next SectionLoad overwrites FatMomGrid for every member. It
// keeps states 1 .. sLast of members 0 .. n + 1 in slot r.
void CopyToRank(Body& b, int r, int sLast) {
    const auto& G = Res().FatMomGrid;
    for (int d = 1; d <= 2; ++d)
        for (int e = 1; e <= 2; ++e)
            for (int s = 1; s <= sLast; ++s)
                for (int m = 0; m <= b.n + 1; ++m) b.rankLoads[d][e][s][m][r] = G[d][e][s][m];
}

// This restores only member m's column. Calm state 3 always comes from slot 1, because the rank
// loop stores states 1 and 2 only.
void LoadFromRank(const Body& b, int m, int r) {
    auto& G = Res().FatMomGrid;
    for (int d = 1; d <= 2; ++d)
        for (int e = 1; e <= 2; ++e)
            for (int s = 1; s <= 3; ++s) G[d][e][s][m] = b.rankLoads[d][e][s][m][s == 3 ? 1 : r];
}

// The force-page templates of the footing section.
void FootForceTemplates() {
    // FootShearSecSw 1 uses the first template only; any other value adds the second, and 3 adds
    // the third as well.
    const int sw = core::D().Opt.FootShearSecSw;
    Rep().Template(0, "Mﾌ1.pfm");
    if (sw != 1) Rep().Template(0, "Mﾌ5.pfm");
    if (sw == 3) Rep().Template(0, "Mﾌ3.pfm");
}

// This is the first Template argument used for the footing state lines: 1 when FootShearSecSw is
// 3, otherwise 0.
int FootStateKind() { return core::D().Opt.FootShearSecSw == 3 ? 1 : 0; }

const char* FootSideText(int f, int s) {
    if (f == 1) return s == 1 ? "  港外側フーチング上側" : "  港外側フーチング下側";
    return s == 1 ? "  港内側フーチング上側" : "  港内側フーチング下側";
}

int ShearLife(int s, int f) {
    core::ResultData& r = Res();
    // The footing cells are kept under table 0 in both directions.
    if (Get_NiSFu(s, f, r.BarDia1[s][f][0][0], r.BarDia2[s][f][0][0], r.FootShearRebar[f]) != 0)
        return -1;
    return WriteFatigueShearPages(s, f);
}

// Footing 1 (outer) is member 0, and footing 2 (inner) is member n + 1.
int FootMember(const Body& b, int f) { return f == 1 ? 0 : b.n + 1; }

// ---- Screening run -----------------------------------------------------------

int ScreenWall(Body& b) {
    const core::DesignData& d = core::D();
    // With FatLoadSw 1, the loads are taken from the serviceability summary and no crest, trough
    // or calm load pages are written.
    if (d.Opt.FatLoadSw == 1) {
        Rep().Template(0, "Hirou01.pfm");
        Rep().HeadingM(1, WallName(b));
        Rep().Template(0, "1行.pfm");
        WallLoadsFromSummary(b);
    } else {
        Rep().Template(0, "Hirou02.pfm");
        Rep().FieldNum(10, 8, 2, b.tide);
        Rep().FieldNum(11, 8, 2, Fat(b).HD[1]);
        Rep().HeadingM(1, WallName(b));
        Rep().Template(0, "2行.pfm");
        Rep().Field(1, "   設計荷重の計算");
        Rep().Template(0, "1行.pfm");
        Rep().Field(0, "   i) 波の山作用時");
        if (WallCrest(b, 1) != 0) return -1;
        Rep().Template(1, "2行.pfm");
        Rep().Field(1, "   ii) 波の谷作用時");
        if (WallInner(b, 1) != 0) return -1;
        Rep().Template(1, "2行.pfm");
        Rep().Field(1, "   iii) 静穏時");
        if (WallInner(b, 0) != 0) return -1;
    }
    // The Template mode is 0 after the summary branch and 1 after the computed loads.
    Rep().Template(d.Opt.FatLoadSw == 1 ? 0 : 1, "1行.pfm");
    if (MemberPages(b, kWall, 1) != 0) return -1;
    // This must follow MemberPages, which fills FatLife; the wall screens entries i 1 .. 2, j 1 ..
    // 2.
    ScreenBendingLives(Res().FatRank[kWall], Res().FatLife, 2, 1, 2);
    return 0;
}

int ScreenSlab(Body& b) {
    const core::DesignData& d = core::D();
    const bool fatLoadSw1 = d.Opt.FatLoadSw == 1;
    Rep().HeadingM(1, d.Inp.Footing[b.dir].Kind != 0 ? "底版、フーチング" : "底版");
    Rep().Template(1, "2行.pfm");
    Rep().Field(1, "  設計荷重の計算");
    if (fatLoadSw1) {
        // Wave crest, wave trough and calm sea at H.W.L.
        const auto& cases = b.dir == 0 ? d.Work.SlabLoadPerp : d.Work.SlabLoadPara;
        SplitSlabLoad(b, cases[9], 1);
        SplitSlabLoad(b, cases[13], 2);
        SplitSlabLoad(b, cases[17], 3);
    } else {
        Rep().Template(0, "2行.pfm");
        Rep().Field(0, "   i) 波の山作用時");
        if (SectionLoad(b, 1, 1) != 0) return -1;
        Rep().Template(1, "3行.pfm");
        Rep().Field(1, "   ii) 波の谷作用時");
        if (SectionLoad(b, -1, 2) != 0) return -1;
        Rep().Template(1, "3行.pfm");
        Rep().Field(1, "   iii) 静穏時");
        if (SectionLoad(b, 0, 3) != 0) return -1;
    }
    // Each room runs its pages with its own columns of the grid filled above.
    for (int m = 1; m <= b.n; ++m) {
        if (m == 1 && fatLoadSw1) {
            Rep().Template(0, "2行.pfm");
            Rep().Field(1, FatMemberName(m, b.dir));
        } else {
            Rep().Template(1, "3行.pfm");
            Rep().Field(2, FatMemberName(m, b.dir));
        }
        if (MemberPages(b, m, 1) != 0) return -1;
        // Copying after every room keeps slot 1 in step with the grid the room used; RankRoom's
        // calm state depends on it.
        CopyToRank(b, 1, 3);
        ScreenBendingLives(Res().FatRank[m], Res().FatLife, 2, 1, 2);
    }
    return 0;
}

int ScreenFooting(Body& b) {
    const int k = FootStateKind();
    Rep().HeadingM(1, "フーチング");
    Rep().Template(1, "1行.pfm");
    for (int f = 1; f <= 2; ++f) {
        // The load summary, forces and lives follow hasFoot, while the shear pages and screening
        // follow the Kind range firstFoot .. lastFoot.
        if (b.hasFoot[f]) WriteFatigueLoadSum(FootMember(b, f), b.dir);
    }
    Rep().Template(1, "2行.pfm");
    Rep().Field(1, " 断面力の計算");
    FootForceTemplates();
    for (int f = 1; f <= 2; ++f) {
        if (!b.hasFoot[f]) continue;
        const int m = FootMember(b, f);
        static const char* const kStates[4] = {"", "  波の山", "  波の谷", "  静穏時"};
        for (int s = 1; s <= 3; ++s) {
            Rep().Template(k, s == 1 ? "3行.pfm" : "2行.pfm");
            if (s == 1) {
                Rep().Field(1, f == 1 ? " 港外側フーチング" : " 港内側フーチング");
                Rep().Field(2, kStates[s]);
            } else {
                Rep().Field(1, kStates[s]);
            }
            // Each footing is computed for all three states before the summary pages.
            if (CalcFatigueFootForce(s, m) != 0) return -1;
        }
    }
    Rep().Template(1, "3行.pfm");
    Rep().Field(1, " 断面力のまとめ");
    for (int f = 1; f <= 2; ++f)
        if (b.hasFoot[f]) WriteFatFootForce(FootMember(b, f));
    for (int f = 1; f <= 2; ++f)
        if (b.hasFoot[f] && CalcFatigueLifeFoot(FootMember(b, f)) != 0) return -1;
    for (int f = 1; f <= 2; ++f)
        if (b.hasFoot[f]) WriteFatFootLife(FootMember(b, f));
    for (int f = b.firstFoot; f <= b.lastFoot; ++f) {
        // Both sides of each footing in the Kind range get shear pages; the section heading is
        // written only before the first of them.
        for (int s = 1; s <= 2; ++s) {
            Rep().Template(1, "4行.pfm");
            if (s == 1 && f == b.firstFoot) Rep().Field(2, " せん断力に対する疲労寿命");
            Rep().Field(3, FootSideText(f, s));
            if (ShearLife(s, f) != 0) return -1;
        }
    }
    // Slot 1 is refreshed after the footing pages, so the rank check's calm state of the footings
    // reads the grid as it stands here.
    CopyToRank(b, 1, 3);
    for (int f = b.firstFoot; f <= b.lastFoot; ++f)
        ScreenBendingLives(Res().FatRank[FootMember(b, f)], Res().FatLife, 1, f, f);
    for (int f = b.firstFoot; f <= b.lastFoot; ++f)
        ScreenShearLives(Res().FatRank[FootMember(b, f)].Shear, Res().FatShearRes, f);
    return 0;
}

// The screening judgement of every member of the direction.
void JudgeScreening(Body& b) {
    core::ResultData& r = Res();
    // Members 0 .. 11 of this direction start unflagged with Main 0 and Sub 2. Blocks cleared by
    // ResetResults have Cnt 0, so an unscreened member stays that way.
    for (int m = 0; m <= 11; ++m) {
        b.flags[m] = 0;
        r.FatJudgeMain[m][b.dir] = core::VarNum(0);
        r.FatJudgeSub[m][b.dir] = core::VarNum(2);
    }
    auto judge = [&](int m) {
        const core::FatRankRec& rk = r.FatRank[m];
        int fl = 0;
        if (rk.Conc.Cnt > 0) fl |= kConc;
        if (rk.Bar.Cnt > 0) fl |= kBar;
        if (rk.Shear.Cnt > 0) fl |= kShear;
        b.flags[m] = fl;
        if (fl == 0) return;
        r.FatJudgeMain[m][b.dir] = core::VarNum(1);
        // The wall is tested first, so index 11 is always treated as the wall even if it lies in
        // the room range.
        if (m == kWall) {
            b.wallNeeds = true;
        } else if (m == 0 || m == b.n + 1) {
            b.footNeeds = true;
        } else {
            b.slabNeeds = true;
        }
    };
    judge(kWall);
    // A footing without width is never judged, even when its Kind range screened it.
    const int from = b.hasFoot[1] ? 0 : 1;
    const int to = b.hasFoot[2] ? b.n + 1 : b.n;
    for (int m = from; m <= to; ++m) judge(m);
}

// ---- Rank check --------------------------------------------------------------

// One class of one member during the rank check.
struct ClassRun {
    int bit = 0;
    core::FatRankBlockRec* blk = nullptr;
    bool passed = false;
};

// The governing FatLife entry from screening is reread after this rank's pages have refilled
// FatLife.
void UpdateBending(ClassRun& c, int r, bool latch) {
    const core::FatRankBlockRec& blk = *c.blk;
    const core::FatLifeRec& L = Res().FatLife[blk.Dir][blk.Part];
    UpdateRankBlock(*c.blk, r, L.SigR[blk.Pos], L.Life[blk.Pos], latch, c.passed);
}

void UpdateShear(ClassRun& c, int r) {
    const core::FatRankBlockRec& blk = *c.blk;
    // Shear uses LifeC only and is never latched, so a side that screened in by LifeW is judged
    // here by LifeC.
    const core::FatShearResRec& R = Res().FatShearRes[blk.Pos][blk.Part];
    UpdateRankBlock(*c.blk, r, R.Vrd, R.LifeC, false, c.passed);
}

// The classes of member m: concrete and bars, and for a footing shear.
// Only flagged classes take part; a class that is not flagged never passes.
struct MemberRun {
    ClassRun cls[3];
    int count = 2;
    bool AllPassed() const {
        for (int i = 0; i < count; ++i)
            if (!cls[i].passed) return false;
        return true;
    }
};

// A footing gets a third class for shear; rooms and the wall have two.
MemberRun StartMember(int m, bool footing) {
    core::FatRankRec& rk = Res().FatRank[m];
    MemberRun run;
    run.cls[0] = {kConc, &rk.Conc, false};
    run.cls[1] = {kBar, &rk.Bar, false};
    run.cls[2] = {kShear, &rk.Shear, false};
    run.count = footing ? 3 : 2;
    return run;
}

bool Flagged(const Body& b, int m, int bit) { return (b.flags[m] & bit) != 0; }

// The equivalent-cycle pages and the judgement of member m.
int JudgeMember(const Body& b, int m, bool footing) {
    const core::FatRankRec& rk = Res().FatRank[m];
    if (Flagged(b, m, kConc)) {
        Rep().HeadingM(3, "等価繰り返し回数コンクリート");
        if (ChkFatConc(m, 1, b.dir) != 0) return -1;
    }
    if (Flagged(b, m, kBar)) {
        Rep().HeadingM(3, "等価繰り返し回数鉄筋");
        if (ChkFatBar(m, 1, b.dir) != 0) return -1;
    }
    if (footing && Flagged(b, m, kShear)) {
        Rep().HeadingM(3, "等価繰り返し回数せん断");
        if (ChkFatShear(m, 1) != 0) return -1;
    }
    // A NaN ratio fails these tests, so the member is then judged 1.
    bool ok = rk.Conc.Ratio <= 1.0 && rk.Bar.Ratio <= 1.0;
    if (footing) ok = ok && rk.Shear.Ratio <= 1.0;
    Res().FatJudgeSub[m][b.dir] = core::VarNum(ok ? 0 : 1);
    return 0;
}

int RankWall(const Body& b) {
    Rep().HeadingM(2, "側壁");
    MemberRun run = StartMember(kWall, false);
    // With latch true, a wall class that has passed takes no later rank. This loop rewrites only
    // crest and trough, so the wall's calm column is left as it was.
    for (int r = 2; r <= kLastRank; ++r) {
        if (!RankTakesPart(b, r)) continue;
        Rep().Template(1, "3行.pfm");
        if (r == 2) Rep().Field(0, " " + WallName(b));
        Rep().Field(1, RankText(b, r));
        Rep().Field(2, "    i) 波の山作用時");
        if (WallCrest(b, r) != 0) return -1;
        Rep().Template(1, "3行.pfm");
        Rep().Field(2, "   ii) 波の谷作用時");
        if (WallInner(b, r) != 0) return -1;
        Rep().Template(1, "1行.pfm");
        if (MemberPages(b, kWall, -1) != 0) return -1;
        for (int i = 0; i < run.count; ++i)
            if (Flagged(b, kWall, run.cls[i].bit)) UpdateBending(run.cls[i], r, true);
        // An unflagged class keeps passed false, so the loop ends early only when every class of
        // the member is flagged and has passed. Otherwise it runs through rank 15.
        if (run.AllPassed()) break;
    }
    return JudgeMember(b, kWall, false);
}

// This computes each taking-part rank's section loads once for all rooms and footings and stores
// crest and trough in rankLoads. RankRoom and RankFooting must run after it.
int RankSectionLoads(Body& b) {
    const char* heading = b.slabNeeds && b.footNeeds ? "底版、フーチング荷重"
                          : b.slabNeeds             ? "底版荷重"
                                                    : "フーチング荷重";
    const char* first = b.slabNeeds && b.footNeeds ? " 底版、フーチング"
                        : b.slabNeeds             ? " 底版"
                                                  : " フーチング";
    Rep().HeadingM(2, heading);
    for (int r = 2; r <= kLastRank; ++r) {
        if (!RankTakesPart(b, r)) continue;
        Rep().Template(1, "4行.pfm");
        if (r == 2) {
            Rep().Field(0, first);
            Rep().Field(1, "  各波高ランクの荷重計算を行う");
        }
        Rep().Field(2, RankText(b, r));
        Rep().Field(3, "   i) 波の山作用時");
        if (SectionLoad(b, r, 1) != 0) return -1;
        Rep().Template(1, "3行.pfm");
        Rep().Field(2, "   ii) 波の谷作用時");
        if (SectionLoad(b, -r, 2) != 0) return -1;
        CopyToRank(b, r, 2);
    }
    return 0;
}

int RankRoom(const Body& b, int m) {
    Rep().HeadingM(2, FatMemberName(m, b.dir) + "の検討");
    MemberRun run = StartMember(m, false);
    for (int r = 2; r <= kLastRank; ++r) {
        if (!RankTakesPart(b, r)) continue;
        LoadFromRank(b, m, r);
        Rep().Template(1, "2行.pfm");
        if (r == 2) Rep().Field(0, " 底版");
        Rep().Field(1, RankText(b, r) + "の検討");
        if (MemberPages(b, m, -1) != 0) return -1;
        for (int i = 0; i < run.count; ++i)
            if (Flagged(b, m, run.cls[i].bit)) UpdateBending(run.cls[i], r, false);
        if (run.AllPassed()) break;
    }
    return JudgeMember(b, m, false);
}

int RankFooting(const Body& b, int m) {
    // The shear block's Part (footing) and Pos (side) are set at screening and are not changed by
    // UpdateRankBlock. Only that governing side gets shear pages per rank.
    const core::FatRankBlockRec& shear = Res().FatRank[m].Shear;
    const int k = FootStateKind();
    Rep().HeadingM(2, m == 0 ? "港外側フーチングの検討" : "港内側フーチングの検討");
    MemberRun run = StartMember(m, true);
    for (int r = 2; r <= kLastRank; ++r) {
        if (!RankTakesPart(b, r)) continue;
        LoadFromRank(b, m, r);
        Rep().Template(1, "2行.pfm");
        if (r == 2) Rep().Field(0, " フーチング");
        Rep().Field(1, RankText(b, r) + "の検討");
        WriteFatigueLoadSum(m, b.dir);
        Rep().Template(1, "2行.pfm");
        Rep().Field(1, " 断面力の計算");
        FootForceTemplates();
        for (int s = 1; s <= 2; ++s) {
            Rep().Template(k, "3行.pfm");
            Rep().Field(1, s == 1 ? "  波の山" : "  波の谷");
            Rep().Field(2, "    モーメント、せん断力");
            if (CalcFatigueFootForce(s, m) != 0) return -1;
        }
        Rep().Template(1, "3行.pfm");
        Rep().Field(1, " 断面力のまとめ");
        WriteFatFootForce(m);
        // The combined mask is true when either concrete or bars are flagged.
        if (Flagged(b, m, kConc | kBar)) {
            if (CalcFatigueLifeFoot(m) != 0) return -1;
            WriteFatFootLife(m);
        }
        if (Flagged(b, m, kShear)) {
            const int f = shear.Part;
            const int s = shear.Pos;
            const bool first = f == 1 && s == 1;
            Rep().Template(1, first ? "4行.pfm" : "3行.pfm");
            if (first) {
                Rep().Field(2, " せん断力に対する疲労寿命");
                Rep().Field(3, FootSideText(f, s));
            } else {
                Rep().Field(2, FootSideText(f, s));
            }
            if (ShearLife(s, f) != 0) return -1;
        }
        for (int i = 0; i < 2; ++i)
            if (Flagged(b, m, run.cls[i].bit)) UpdateBending(run.cls[i], r, false);
        if (Flagged(b, m, kShear)) UpdateShear(run.cls[2], r);
        if (run.AllPassed()) break;
    }
    return JudgeMember(b, m, true);
}

// When this returns false, no rank check is made and FatJudgeSub stays 2.
bool AnyLaterRank(const Body& b) {
    for (int r = 2; r <= kLastRank; ++r)
        if (RankTakesPart(b, r)) return true;
    return false;
}

int RankCheck(Body& b) {
    Rep().HeadingM(1, "各波高ランクの検討");
    Rep().Template(1, "3行.pfm");
    Rep().Field(1, "疲労限界各波高ランクでの検討");
    Rep().Field(2, "  最大波高で2×10$U6$Z以下になった、");
    auto listLine = [](const std::string& text) {
        Rep().Template(0, "1行.pfm");
        Rep().Field(0, text);
    };
    // The list names every member with any class flag, in this order: wall, rooms, outer footing,
    // inner footing.
    if (b.flags[kWall] != 0) listLine("  " + WallName(b));
    for (int m = 1; m <= b.n; ++m)
        if (b.flags[m] != 0) listLine("  " + FatMemberName(m, b.dir));
    if (b.flags[0] != 0) listLine("  港外側フーチング");
    if (b.flags[b.n + 1] != 0) listLine("  港内側フーチング");
    listLine("  について等価繰り返し回数を用いて検討を行う。");

    // The order is required: section loads before rooms and footings, since they read rankLoads.
    if (b.wallNeeds && RankWall(b) != 0) return -1;
    if ((b.slabNeeds || b.footNeeds) && RankSectionLoads(b) != 0) return -1;
    if (b.slabNeeds) {
        for (int m = 1; m <= b.n; ++m)
            if (b.flags[m] != 0 && RankRoom(b, m) != 0) return -1;
    }
    if (b.footNeeds) {
        for (int m : {0, b.n + 1})
            if (b.flags[m] != 0 && RankFooting(b, m) != 0) return -1;
    }
    return 0;
}

void ResetResults() {
    core::ResultData& r = Res();
    // A full clear is needed so that blocks of members not screened in this call have Cnt 0 and
    // give no flag.
    for (auto& row : r.FatMomRes) row.fill(core::FatMomResRec{});
    for (auto& row : r.FatLife) row.fill(core::FatLifeRec{});
    for (auto& row : r.FatShearRes) row.fill(core::FatShearResRec{});
    r.FatRank.fill(core::FatRankRec{});
    r.FatMomGrid = {};
}

}  // namespace

int WriteFatigueBody(int dirNo) {
    if (dirNo != 0 && dirNo != 1) {
        plat::MsgBox("疲労照査の方向が範囲外です。WriteFatigueBody()");
        return -1;
    }
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    // The head column is reset only by the direction-0 call; a direction-1 call resets only its
    // own column.
    for (int m = 0; m <= 11; ++m) {
        if (dirNo == 0) {
            r.FatJudgeMain[m][1] = core::VarNum(2);
            r.FatJudgeSub[m][1] = core::VarNum(2);
        }
        r.FatJudgeMain[m][dirNo] = core::VarNum(2);
        r.FatJudgeSub[m][dirNo] = core::VarNum(2);
    }
    ResetResults();

    Body b;
    b.dir = dirNo;
    b.n = rebar::GetRoomCnt(dirNo);
    b.tide = d.Inp.FatInput[dirNo].TideLevel;
    const core::FootingRec& foot = d.Inp.Footing[dirNo];
    // For the head direction with OmitHeadSlabFlg 1, neither the slab nor the footings are
    // screened.
    const bool slab = !(dirNo == 1 && d.Opt.OmitHeadSlabFlg == 1);
    if (slab && foot.Kind != 0) {
        // Kind 2 gives first 1, last 1 (outer only); Kind 3 gives first 2, last 2 (inner only);
        // any other nonzero Kind gives 1 .. 2.
        b.firstFoot = foot.Kind == 3 ? 2 : 1;
        b.lastFoot = foot.Kind == 2 ? 1 : 2;
        b.hasFoot[1] = foot.Width[0] > kMinWidth;
        b.hasFoot[2] = foot.Width[1] > kMinWidth;
    }

    const std::string wall = WallName(b);
    Rep().Template(1, "Hirou00.pfm");
    Rep().Field(0, " 波力を受ける部材(" + wall +
                       (foot.Kind != 0 ? "、底版、フーチング)について検討する"
                                       : "、底版)について検討する"));
    if (ScreenWall(b) != 0) return -1;
    if (slab) {
        if (ScreenSlab(b) != 0) return -1;
        if (foot.Kind != 0 && ScreenFooting(b) != 0) return -1;
    }
    JudgeScreening(b);

    if (!b.wallNeeds && !b.slabNeeds && !b.footNeeds) {
        Rep().Template(1, "2行.pfm");
        Rep().Field(1, "すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。");
        return 0;
    }
    // With summary loads, or with no rank 2 .. 15 taking part, the body ends after screening and
    // FatJudgeSub keeps 2 for every member.
    if (d.Opt.FatLoadSw == 1 || !AnyLaterRank(b)) return 0;
    return RankCheck(b);
}

}  // namespace fatigue
