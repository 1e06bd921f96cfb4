/*
 * Writes the completed-stage loads into the open design-load section. In order, it writes the
 * internal loads of the side walls, then the breakwater wave pressure or the quay-wall earth
 * pressure, the wall-load summary, the slab loads and, where there are partitions, the pull-out
 * load. The load services leave an upper and a lower load in LoadWork 70 and 71; each writer
 * resets them, copies them into DesignLoadTbl, WallLoadSum or the case records, and passes them to
 * the figures. StoreGovEarthLoad and StoreGovSlabLoad reduce those cases to the governing loads:
 * DesignLoadTbl 26/27 and 30/31, and the slab rows 21 to 24.
 */
#include "design_asd/k2_kyo_completed.h"

#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/report_file.h"
#include "figures/slab/slab_design_figures.h"
#include "loads/slab_load_pages.h"
#include "figures/wall/inner_wall_load.h"
#include "figures/wall/outer_wall_load.h"
#include "loads/pressure_diagram.h"
#include "loads/pullout_load.h"
#include "loads/slab_design_load.h"
#include "loads/slab_load_pages.h"
#include "loads/slab_load_rec.h"
#include "loads/wall_earth.h"
#include "loads/wall_load_summary.h"
#include "loads/wall_water.h"
#include "loads/wall_wave.h"
#include "rebar/layout.h"

namespace design_asd {

namespace {

// The allowable-stress kind of the side-wall and wave-load services.
constexpr int kAsd = 1;
// Below this magnitude, an earth-pressure end counts as zero.
constexpr double kTiny = 0.00001;

// Shared scratch space; entries 70 and 71 carry the upper and lower load from a load service to
// the tables and figures.
double& LW(int k) { return core::D().Work.LoadWork[k]; }

// ---- Side walls: internal loads ----

// The wall figures' case codes: the perpendicular walls 0 and 3 draw 11, or
// 13 with a design wave height; the parallel walls 12, or 14.
int InnerFigCase(int wall, double waveHeight) {
    const bool perpendicular = wall == 0 || wall == 3;
    // A wave height of 0.0001 or more selects the wave case; for example, wall 1 with a 0.5 m wave
    // draws 14.
    if (waveHeight >= 0.0001) return perpendicular ? 13 : 14;
    return perpendicular ? 11 : 12;
}

int WriteInnerLoad(core::ReportFile& rep, int wall) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    // Reset so that a wall whose service leaves nothing does not inherit the previous wall's
    // loads.
    LW(70) = 0.0;
    LW(71) = 0.0;
    double level = 0.0;
    // Wall 3 asks for level set 1; every other wall asks for set 0.
    loads::GetWallLevelValue(level, 1, wall == 3 ? 1 : 0);
    // The land-side wall of a quay wall with the residual water inside; a
    // local level, so the walls that follow keep theirs.
    if (wall == 2 && d.Opt.FacilitySw == 1 && d.Opt.InnerWaterSw == 1) level = d.Inp.Level[10];

    // A blank line separates each wall from the one before it; wall 0 opens the block without one.
    if (wall != 0) rep.Template(1, "1行.pfm");
    if (loads::WriteInnerWater(wall, kAsd, level, 0.0, 0) < 0) return -1;
    // Walls 0, 1 and 2 fill DesignLoadTbl 10/11, 14/15 and 18/19; wall 3 goes only into
    // WallLoadSum.
    if (wall <= 2) {
        w.DesignLoadTbl[10 + 4 * wall] = LW(70);
        w.DesignLoadTbl[11 + 4 * wall] = LW(71);
    }
    w.WallLoadSum[1].Inner[wall] = {LW(70), LW(71), "完成後内から"};

    const double wh = d.Inp.WaveHeight[0][wall];
    return figures::DrawInnerWallLoad(
        w.SideLdLevelB[0].Pt[1], w.SideLdLevelB[0].Pt[5], w.SideLdLevelC[0].Pt[5],
        w.SideLdLevelD[0].Pt[5], w.SideLdLevelE[0].Pt[5], LW(70), LW(71), 0.0, 0.0, LW(9),
        InnerFigCase(wall, wh), level, wh >= 0.0001 ? wh : 0.0, wall);
}

// Walls 0, 3, 1, 2. The trunk-side wall is loaded like the head-side wall
// unless the layout sets it apart; a quay wall whose land-side wall is
// backed by earth only has no internal load there.
int WriteInnerLoads(core::ReportFile& rep) {
    core::DesignData& d = core::D();
    // Wall 3 comes right after wall 0, so its copy below takes wall 0's freshly written loads.
    for (int wall : {0, 3, 1, 2}) {
        if (wall == 3 && rebar::GetLayoutPattern(1) < 2) {
            d.Work.WallLoadSum[1].Inner[3] = d.Work.WallLoadSum[1].Inner[0];
            continue;
        }
        if (wall == 2 && d.Opt.BackEarthSw == 1) continue;
        if (WriteInnerLoad(rep, wall) != 0) return -1;
    }
    return 0;
}

// ---- Side walls: wave pressure of a breakwater ----

std::string TideCaption(int tide) {
    if (tide == 1) return "H.W.L時";
    if (tide == 2) return "L.W.L時";
    // Tide 3 is captioned with the tide name entered in the design conditions.
    return core::D().Inp.DesignCond.TideName + "時";
}

// One wall in one direction: a block per selected tide level with wave
// pressure, then the governing states of the three levels.
int WriteWaveWall(core::ReportFile& rep, int wall, int dir, const std::string& name,
                  bool& headingDone) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    LW(70) = 0.0;
    LW(71) = 0.0;
    // Entry 0 is unused; a tide that is not examined keeps a blank record.
    core::LoadPairRec s[4];
    for (int t = 1; t <= 3; ++t) {
        if (d.Inp.TideChkFlg[t][dir] != 1) continue;
        const std::string caption = TideCaption(t);
        // The block and its figure are written only when the service reports a wave load for that
        // tide.
        if (loads::GetWaveLoad(t, loads::kWaveAsd, dir) > 0) {
            if (!headingDone) rep.HeadingM(2, "側壁－波圧");
            headingDone = true;
            rep.Template(1, "0行.pfm");
            rep.HeadingN(3, name + " " + caption);
            rep.Template(0, "2行.pfm");
            rep.Field(1, " " + name + " " + caption);
            if (loads::WriteWavePressure(t, kAsd, dir) < 0) return -1;
            if (figures::DrawOuterWaveLoad(LW(1), LW(2), LW(70), LW(71), t, dir) < 0) return -1;
        }
        // Stored for every examined tide, whether or not a block was written.
        s[t] = {LW(70), LW(71), caption};
    }
    core::LoadPairRec first, second;
    // The governing first and second states of the three tides are chosen under rule
    // WallLoadCompSw.
    loads::GetGovWallLoad(first, second, s[1], s[2], s[3], d.Opt.WallLoadCompSw);
    // Each wall overwrites 22/23 and 40/41, so a head caisson leaves its head-side wall's values
    // there.
    w.DesignLoadTbl[22] = first.Upper;
    w.DesignLoadTbl[23] = first.Lower;
    w.DesignLoadTbl[40] = second.Upper;
    w.DesignLoadTbl[41] = second.Lower;
    w.DesignLoadAux[1] = first.Caption;
    w.DesignLoadAux[2] = second.Caption;
    w.WallLoadSum[1].Wave1[wall] = first;
    w.WallLoadSum[1].Wave2[wall] = second;
    return 0;
}

// The sea-side wall; a head caisson then its head-side wall in the head
// direction, whose result is the one left in DesignLoadTbl 22/23/40/41.
int WriteWavePressures(core::ReportFile& rep) {
    core::DesignData& d = core::D();
    bool headingDone = false;
    // The sea-side wall is wall 1 in direction 0; the head-side wall is wall 0 in direction 1.
    if (WriteWaveWall(rep, 1, 0, d.Pres.WallName[1], headingDone) != 0) return -1;
    if (d.Opt.HeadCaissonFlg == 1) {
        const std::string name = d.Pres.WallName[0] + d.Pres.HeadTrunkName[0];
        if (WriteWaveWall(rep, 0, 1, name, headingDone) != 0) return -1;
    }
    return 0;
}

// ---- Side walls: active earth pressure of a quay wall ----

int WriteEarthCase(core::ReportFile& rep, int state, int surch, double level) {
    core::DesignData& d = core::D();
    // State 1 is the normal case and state 2 is seismic; surcharge 1 is without load on top and 2
    // is with it.
    const std::string stateName = state == 1 ? d.Pres.NormalCaseName : std::string("地震時");
    const char* surchText = surch == 1 ? "－主働土圧上載なし" : "－主働土圧上載あり";
    rep.Template(1, "2行.pfm");
    rep.Field(1, "  " + d.Pres.WallName[2] + " " + stateName + surchText);
    if (loads::WriteEarthPressure(surch, state, level) < 0) return -1;

    rep.Template(1, "1行.pfm");
    rep.Field(0, "  内側からの荷重");
    // Each case draws three figures: the inner load (case 15), the outer earth load and the
    // combined design load (case 16).
    if (figures::DrawInnerWallLoad(LW(1), LW(2), LW(4), 0.0, 0.0, LW(70), LW(71), 0.0, 0.0, LW(9),
                                   15, level, d.Inp.WaveHeight[0][2], 2) < 0)
        return -1;
    rep.Template(0, "1行.pfm");
    rep.Field(0, "  外側からの荷重");
    if (figures::DrawOuterEarthLoad(LW(24), 0.0, LW(70), LW(71), 0) < 0) return -1;
    rep.Template(1, "1行.pfm");
    rep.Field(0, "  設計荷重");
    return figures::DrawInnerWallLoad(LW(1), LW(2), LW(4), 0.0, 0.0, LW(70), LW(71), LW(72),
                                      LW(73), LW(9), 16, level, 0.0, 2);
}

int WriteEarthPressures(core::ReportFile& rep) {
    core::DesignData& d = core::D();
    LW(70) = 0.0;
    LW(71) = 0.0;
    // The inner level is the residual-water level when InnerWaterSw is 1, and Level(13) otherwise.
    const double level = d.Opt.InnerWaterSw == 1 ? d.Inp.Level[10] : d.Inp.Level[13];
    core::LoadPairRec e[4];
    bool headingDone = false;
    for (int state = 1; state <= 2; ++state) {
        for (int surch = 1; surch <= 2; ++surch) {
            if (loads::GetEarthLoad(surch, state) > 0) {
                if (!headingDone) rep.HeadingM(2, "側壁－主働土圧");
                headingDone = true;
                if (WriteEarthCase(rep, state, surch, level) != 0) return -1;
            }
            // Slot 2(state − 1) + surch − 1, so seismic without surcharge lands in slot 2; every
            // case gets a slot, loaded or not.
            e[2 * (state - 1) + surch - 1] = {LW(70), LW(71), ""};
        }
    }
    StoreGovEarthLoad(e);
    return 0;
}

// ---- Bottom slab and footing ----

bool HasFooting() { return core::D().Inp.Footing[0].Kind != 0; }

void SetCaseCaptions() {
    core::DesignData& d = core::D();
    auto& cap = d.Work.SlabCaseCaption;
    if (d.Opt.FacilitySw == 1) {
        // A quay wall has just two slab cases, normal and seismic; a breakwater also gets captions
        // for calm cases 17 to 19 when they are checked.
        cap[1] = d.Pres.NormalCaseName + ":" + d.Pres.NormalCaseName;
        cap[2] = "地震時:地震時";
        return;
    }
    loads::SetWaveCaseCaptions();
    const std::string& tide = d.Inp.DesignCond.TideName;
    if (d.Opt.CalmCheckSw == 1) {
        cap[17] = "静HWL:静穏時H.W.L時";
        cap[18] = "静LWL:静穏時L.W.L時";
        cap[19] = "静任意:静穏時" + tide + "時";
    }
}

void UpdateExtremes(core::Arr<core::SlabLoadRec, 36>& table, int dir) {
    // Rows 21 to 32 are adjusted in place in the given direction after the governing rows are
    // stored.
    for (int c = 21; c <= 32; ++c) loads::AdjSlabLoad(table[c], table[c], loads::kAdjExtremes, dir);
}

int WriteQuaySlab() {
    core::WorkData& w = core::D().Work;
    loads::CalcSlabDesignLoad(0);
    if (loads::WritePermanentLoadComb(0) < 0) return -1;
    if (loads::WriteSeismicLoadComb(0, 0) < 0) return -1;
    // The quay wall's two cases are read from the reaction-difference and composite records, not
    // from the table.
    StoreGovSlabLoad(w.SlabLoadPerp, {{1, &w.SlabLdReactDelta}, {2, &w.SlabLdComposite}}, 0);
    UpdateExtremes(w.SlabLoadPerp, 0);
    return figures::DrawSlabLoadPart(1, 0);
}

// A tide level examined in the direction; the arbitrary level only when it
// is named.
bool TideExamined(int tide, int dir) {
    const core::InputData& in = core::D().Inp;
    if (in.TideChkFlg[tide][dir] != 1) return false;
    // Tide 3 is examined only when it has a name.
    return tide != 3 || !in.DesignCond.TideName.empty();
}

int WriteBreakwaterSection(int dir) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    core::Arr<core::SlabLoadRec, 36>& table = dir == 0 ? w.SlabLoadPerp : w.SlabLoadPara;

    if (d.Opt.CalmCheckSw == 1) {
        // Calm cases 17, 18 and 19 correspond to tides 1, 2 and 3.
        for (int c = 17; c <= 19; ++c) {
            if (!TideExamined(c - 16, dir)) continue;
            if (loads::SetSectionLoad(c, dir) < 0) return -1;
            if (loads::WriteWaveLoadComb(c, dir) < 0) return -1;
            table[c] = w.SlabLdDesignCalm;
        }
    }
    for (int c : {1, 2, 3, 5, 6, 7}) {
        // Cases 1 to 3 and 5 to 7 correspond to tides 1 to 3; case 6, for example, checks tide 2.
        if (!TideExamined(c <= 3 ? c : c - 4, dir)) continue;
        if (loads::SetSectionLoadKyo(c, dir) < 0) return -1;
        if (loads::WriteSlabLoadComb(c, dir) < 0) return -1;
        table[c] = w.SlabLdDesign;
    }

    // Cases never written hold blank records, whose zeros never govern.
    std::vector<std::pair<int, const core::SlabLoadRec*>> cases;
    // All cases 1 to 19 are offered, including those left blank.
    for (int c = 1; c <= 19; ++c) cases.push_back({c, &table[c]});
    StoreGovSlabLoad(table, cases, dir);
    UpdateExtremes(table, dir);
    if (figures::DrawSlabDesignLoad(1, dir) < 0) return -1;
    // The partial-load figure is drawn only when an arbitrary tide is named or rule 3 is in force.
    if (!d.Inp.DesignCond.TideName.empty() || d.Opt.SlabLoadCompSw == 3)
        return figures::DrawSlabLoadPart(1, dir);
    return 0;
}

int WriteSlabLoads(core::ReportFile& rep) {
    core::DesignData& d = core::D();
    core::WorkData& w = d.Work;
    const bool head = d.Opt.HeadCaissonFlg != 0;
    const std::string slab = HasFooting() ? "底版・フーチング" : "底版";
    rep.HeadingM(2, head ? slab + "－法線直角方向断面" : slab);

    // Both directions are reset to their blank records before any case is stored, so no case from
    // an earlier run survives.
    for (int c = 1; c <= 36; ++c) {
        w.SlabLoadPerp[c] = w.SlabBlankPerp;
        w.SlabLoadPara[c] = w.SlabBlankPara;
    }
    SetCaseCaptions();
    if (d.Opt.FacilitySw == 1) return WriteQuaySlab();

    if (WriteBreakwaterSection(0) != 0) return -1;
    // The parallel section is written only for a head caisson whose head slab is not omitted.
    if (d.Opt.HeadCaissonFlg == 1 && d.Opt.OmitHeadSlabFlg != 1) {
        rep.HeadingM(2, slab + "－法線平行方向断面");
        if (WriteBreakwaterSection(1) != 0) return -1;
    }
    return 0;
}

// The abbreviation and the text of a case caption, both empty when it has
// no colon or when rule 2 names the governing loads by their side alone.
void SplitCaption(const std::string& caption, std::string& abbrev, std::string& text) {
    abbrev.clear();
    text.clear();
    // Under rule 2 the captions stay empty.
    if (core::D().Opt.SlabLoadCompSw == 2) return;
    const std::size_t colon = caption.find(':');
    if (colon == std::string::npos) return;
    abbrev = caption.substr(0, colon);
    // "静HWL:静穏時H.W.L時", for example, splits into the abbreviation 静HWL and the text 静穏時H.W.L時.
    text = caption.substr(colon + 1);
}

// The governing states of one side of one segment.
struct GovPair {
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    std::string labelA, labelB;
};

void StoreSeg(core::SlabLoadSegRec& seg, double v0, double v1, const std::string& label) {
    seg.Ord[0] = v0;
    seg.Ord[1] = v1;
    seg.CaseLabel = label;
}

// Rule 3: the second state goes beside the first, or in its place when the
// first carries nothing at either end.
void StoreGovSide(core::Arr<core::SlabLoadRec, 36>& table, int first, int k, const GovPair& g) {
    StoreSeg(table[first].Seg[k], g.a0, g.a1, g.labelA);
    if (core::D().Opt.SlabLoadCompSw != 3) return;
    // A second state within 0.0001 of the first at both ends is not stored.
    if (std::fabs(g.b0 - g.a0) <= 0.0001 && std::fabs(g.b1 - g.a1) <= 0.0001) return;
    const bool firstEmpty = std::fabs(g.a0) < 0.0001 && std::fabs(g.a1) < 0.0001;
    // When the first state is (0, 0), the second takes row `first` itself; otherwise it goes to
    // row first + 1.
    StoreSeg(table[firstEmpty ? first : first + 1].Seg[k], g.b0, g.b1, g.labelB);
}

}  // namespace

void StoreGovEarthLoad(const core::LoadPairRec (&e)[4]) {
    core::DesignData& d = core::D();
    auto& t = d.Work.DesignLoadTbl;
    // Rule 1 compares the sum of both ends; any other rule keeps the largest value at each end
    // separately.
    const bool bySum = d.Opt.WallLoadCompSw == 1;
    for (const core::LoadPairRec& p : e) {
        const double a = p.Upper;
        const double b = p.Lower;
        if (std::fabs(a) <= kTiny && std::fabs(b) <= kTiny) continue;
        // A pair with any positive end competes for 26/27; an all-negative pair competes by
        // magnitude for 30/31. By sum, (3, 5) beats a later (4, 3), since 8 > 7; by end, the two
        // give 4 and 5.
        if (a > kTiny || b > kTiny) {
            if (bySum) {
                if (a + b > t[26] + t[27]) {
                    t[26] = a;
                    t[27] = b;
                }
            } else {
                if (a > t[26]) t[26] = a;
                if (b > t[27]) t[27] = b;
            }
        } else if (bySum) {
            if (std::fabs(a + b) > std::fabs(t[30] + t[31])) {
                t[30] = std::fabs(a);
                t[31] = std::fabs(b);
            }
        } else {
            if (std::fabs(a) > t[30]) t[30] = std::fabs(a);
            if (std::fabs(b) > t[31]) t[31] = std::fabs(b);
        }
    }
}

void StoreGovSlabLoad(core::Arr<core::SlabLoadRec, 36>& table,
                      const std::vector<std::pair<int, const core::SlabLoadRec*>>& cases,
                      int dirNo) {
    core::DesignData& d = core::D();
    const int rule = d.Opt.SlabLoadCompSw;
    struct Parts {
        core::SlabLoadRec up, down;
        std::string abbrev, text;
    };
    std::vector<Parts> parts(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case is split into its upward and its downward load before the comparison.
        loads::AdjSlabLoad(parts[i].up, *cases[i].second, loads::kAdjUpward, dirNo);
        loads::AdjSlabLoad(parts[i].down, *cases[i].second, loads::kAdjDownward, dirNo);
        SplitCaption(d.Work.SlabCaseCaption[cases[i].first], parts[i].abbrev, parts[i].text);
    }
    // Segments run from 0 to the room count plus 1.
    const int n = rebar::GetRoomCnt(dirNo);
    for (int k = 0; k <= n + 1; ++k) {
        GovPair up, down;
        for (const Parts& p : parts) {
            const core::SlabLoadSegRec& su = p.up.Seg[k];
            const core::SlabLoadSegRec& sd = p.down.Seg[k];
            // GetGovSlabLoad is handed each case in turn and gathers the governing states of the
            // segment into `up`; the same is done for `down` just below.
            loads::GetGovSlabLoad(up.a0, up.a1, up.b0, up.b1, up.labelA, up.labelB, su.Ord[0],
                                  su.Ord[1], p.abbrev, p.text, rule, 0);
            loads::GetGovSlabLoad(down.a0, down.a1, down.b0, down.b1, down.labelA, down.labelB,
                                  sd.Ord[0], sd.Ord[1], p.abbrev, p.text, rule, 1);
        }
        // Upward loads go to rows 21 and 22, downward loads to rows 23 and 24.
        StoreGovSide(table, 21, k, up);
        StoreGovSide(table, 23, k, down);
    }
}

int WriteK2KyoCompleted() {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();

    if (WriteInnerLoads(rep) != 0) return -1;
    // FacilitySw 2 writes wave pressure and 1 writes earth pressure; the summary follows in either
    // case.
    if (d.Opt.FacilitySw == 2 && WriteWavePressures(rep) != 0) return -1;
    if (d.Opt.FacilitySw == 1 && WriteEarthPressures(rep) != 0) return -1;
    loads::WriteWallLoadSum(d.Opt.HeadCaissonFlg);

    if (WriteSlabLoads(rep) != 0) return -1;

    // The pull-out load is written unless both directions have exactly one room.
    if (d.Inp.RoomCnt[1] != 1 || d.Inp.RoomCnt[2] != 1) {
        rep.HeadingM(2, "隔壁の抜け出し");
        loads::WritePullOutLoad(1);
    }
    return 0;
}

}  // namespace design_asd
