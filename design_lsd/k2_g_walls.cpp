// The side-wall pages of the completed structure in the limit-state
// design-load section: the calm state (H19), the internal loads of every
// wall, the outer wave pressure of a breakwater, the seismic state with
// dynamic water pressure (H19), the active earth pressure of a quay wall
// (H11) and the summary. Each block stores the design loads of its wall and
// state in WallLoadSum and DesignLoadTbl.
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/report_file.h"
#include "design_lsd/k2_g_parts.h"
#include "figures/wall/inner_wall_load.h"
#include "figures/wall/outer_wall_load.h"
#include "figures/wall/seismic_wall_load.h"
#include "loads/pressure_diagram.h"
#include "loads/wall_dynamic.h"
#include "loads/wall_earth.h"
#include "loads/wall_load_summary.h"
#include "loads/wall_water.h"
#include "loads/wall_wave.h"
#include "rebar/layout.h"

namespace design_lsd {

namespace {

core::WorkData& Work() { return core::D().Work; }
double LW(int i) { return core::D().Work.LoadWork[i]; }

// The front water levels of the two limit states for wall w. Wall 2 of a
// quay wall whose internal water follows the residual water level takes the
// R.W.L; every other wall keeps the levels of its tide selection.
void WallLevels(int w, double A, double B, double& a, double& b) {
    const core::DesignData& d = core::D();
    a = A;
    b = B;
    if (w == 2 && d.Opt.FacilitySw == 1 && d.Opt.InnerWaterSw == 1) a = b = d.Inp.Level[10];
}

// An inner-load figure from the level records of state i (the internal
// earth pressure D, the internal water pressure S, and with trough true the
// trough pressure S' and its change ΔS).
int InnerFigure(int state, bool trough, double top, double bot, double top2, double bot2,
                int kind, double level, double waveHD, int wallNo) {
    const core::WorkData& w = Work();
    const double earthTop = w.SideLdLevelB[state].Pt[1];
    const double earthDeep = w.SideLdLevelB[state].Pt[5];
    const double waterS = w.SideLdLevelC[state].Pt[5];
    const double waterT = trough ? w.SideLdLevelD[state].Pt[5] : 0.0;
    const double waterD = trough ? w.SideLdLevelE[state].Pt[5] : 0.0;
    return figures::DrawInnerWallLoad(earthTop, earthDeep, waterS, waterT, waterD, top, bot, top2,
                                      bot2, LW(9), kind, level, waveHD, wallNo);
}

// Permanent (calm) state of the H19 edition: wall 0, then the two parallel
// walls together. The serviceability element keeps them for the
// compressive-stress check.
int WriteCalmPages(double A, double B) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    struct CalmPage {
        int wall, kind, templ;
        const std::string& name;
        int store1, store2;
    } pages[] = {
        {0, 11, 0, d.Pres.WallName[0], 0, 3},
        {1, 12, 1, d.Pres.WallName[4], 1, 2},
    };
    for (const CalmPage& p : pages) {
        rep.HeadingM(3, "永続状態(静穏時)－" + p.name);
        rep.Template(p.templ, "1行.pfm");
        if (loads::WriteInnerWater(p.wall, 4, B, B, 0) < 0) return -1;
        if (InnerFigure(0, false, LW(70), LW(71), LW(72), LW(73), p.kind, A, 0.0, p.wall) != 0)
            return -1;
        const core::LoadPairRec pair{LW(70), LW(71), "静穏時"};
        d.Work.WallLoadSum[2].InnerAlt[p.store1] = pair;
        d.Work.WallLoadSum[2].InnerAlt[p.store2] = pair;
    }
    return 0;
}

// The internal-load page of one wall. firstTemplate is true until a block
// of the side-wall part has written its first template.
int WriteInnerPage(int w, double A, double B, bool& templateWritten) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int c = loads::GetWallLoadClass(w);
    if (c == 0) return 0;
    rep.HeadingM(3, std::string(c == 3 ? "波浪に関する変動状態(波の谷)－" : "内部荷重－") +
                        loads::GetWallCaption(w));
    rep.Template(templateWritten ? 1 : 0, "1行.pfm");
    templateWritten = true;
    double a = 0, b = 0;
    WallLevels(w, A, B, a, b);
    if (loads::WriteInnerWater(w, 2, a, b, 0) < 0) return -1;

    const bool perpendicular = w == 0 || w == 3;
    const double hd1 = d.Inp.WaveHeight[0][w];
    const double hd2 = d.Inp.WaveHeight[1][w];
    if (hd1 < 0.0001 && hd2 < 0.0001 && std::fabs(a - b) < 0.0001) {
        if (InnerFigure(0, false, LW(70), LW(71), LW(72), LW(73), perpendicular ? 1 : 2, a, 0.0,
                        w) != 0)
            return -1;
    } else {
        const int kind = perpendicular ? 3 : 5;
        if (InnerFigure(0, true, LW(70), LW(71), 0.0, 0.0, kind, a, hd1, w) != 0) return -1;
        if (InnerFigure(1, true, LW(72), LW(73), 0.0, 0.0, kind + 1, b, hd2, w) != 0) return -1;
    }

    const std::string caption = c == 3 ? "波の谷" : "完成後内から";
    d.Work.WallLoadSum[1].Inner[w] = {LW(70), LW(71), caption};
    d.Work.WallLoadSum[2].Inner[w] = {LW(72), LW(73), caption};
    const int tblStart[] = {10, 14, 18, -1};
    if (tblStart[w] >= 0) {
        for (int k = 0; k < 4; ++k) d.Work.DesignLoadTbl[tblStart[w] + k] = LW(70 + k);
    }
    return 0;
}

int WriteInnerPages(double A, double B, bool& templateWritten) {
    core::DesignData& d = core::D();
    if (WriteInnerPage(0, A, B, templateWritten) != 0) return -1;
    if (rebar::GetLayoutPattern(1) >= 2) {
        if (WriteInnerPage(3, A, B, templateWritten) != 0) return -1;
    } else {
        // A symmetric caisson: the trunk-side wall is loaded as the head side.
        for (int s = 1; s <= 2; ++s) d.Work.WallLoadSum[s].Inner[3] = d.Work.WallLoadSum[s].Inner[0];
    }
    if (WriteInnerPage(1, A, B, templateWritten) != 0) return -1;
    if (d.Opt.BackEarthSw != 1 && WriteInnerPage(2, A, B, templateWritten) != 0) return -1;
    return 0;
}

// The outer wave pressure of one wall of a breakwater: the ultimate and the
// serviceability wave cases of the tide levels selected, then the governing
// states by WallLoadCompSw.
int WriteWavePages(int dir) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const int wall = dir == 0 ? 1 : 0;
    const std::string tideCase = d.Inp.DesignCond.TideName + "時";
    const std::string names[9] = {"",       "H.W.L時", "L.W.L時", tideCase, "予備",
                                  "H.W.L時", "L.W.L時", tideCase, "予備"};
    const std::string title =
        std::string(d.Opt.H19Flg != 0 ? "波浪に関する変動状態(波の山)－" : "外からの波圧－") +
        (dir == 0 ? loads::GetWallCaption(1) : d.Pres.WallName[0] + d.Pres.HeadTrunkName[0]);
    double W[17] = {};
    bool headed = false;
    for (int j = 1; j <= 8; ++j) {
        if (j == 4 || j == 8 || d.Inp.TideChkFlg[j][dir] != 1) continue;
        if (loads::GetWaveLoad(j, loads::kWaveLsd, dir) > 0) {
            if (!headed) rep.HeadingM(3, title);
            headed = true;
            rep.Template(1, "0行.pfm");
            const std::string state = j <= 4 ? "終局限界状態 " : "使用限界状態 ";
            rep.HeadingN(4, state + " " + names[j]);
            rep.Template(0, "2行.pfm");
            rep.Field(1, "  " + state + " " + names[j]);
            if (loads::WriteWavePressure(j, loads::kWaveLsd, dir) < 0) return -1;
            if (figures::DrawOuterWaveLoad(LW(1), LW(2), LW(70), LW(71), j, dir) != 0) return -1;
        }
        W[2 * j - 1] = LW(70);
        W[2 * j] = LW(71);
    }

    // Ultimate cases 1..3 into the first slots, serviceability 5..7 into
    // the second; the table and the captions end with the last wall written.
    struct Govern {
        int firstCase, state, tbl1, aux1, tbl2, aux2;
    } governs[] = {{1, 1, 22, 1, 40, 2}, {5, 2, 24, 3, 42, 4}};
    for (const Govern& g : governs) {
        core::LoadPairRec cand[3];
        for (int k = 0; k < 3; ++k) {
            const int j = g.firstCase + k;
            cand[k] = {W[2 * j - 1], W[2 * j], names[j]};
        }
        core::LoadPairRec first, second;
        loads::GetGovWallLoad(first, second, cand[0], cand[1], cand[2], d.Opt.WallLoadCompSw);
        core::WorkData& w = d.Work;
        w.DesignLoadTbl[g.tbl1] = first.Upper;
        w.DesignLoadTbl[g.tbl1 + 1] = first.Lower;
        w.DesignLoadAux[g.aux1] = first.Caption;
        w.DesignLoadTbl[g.tbl2] = second.Upper;
        w.DesignLoadTbl[g.tbl2 + 1] = second.Lower;
        w.DesignLoadAux[g.aux2] = second.Caption;
        w.WallLoadSum[g.state].Wave1[wall] = first;
        w.WallLoadSum[g.state].Wave2[wall] = second;
    }
    return 0;
}

// Seismic state with dynamic water pressure (H19), wall by wall.
int WriteDynamicPages(double A, double B) {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const bool head = d.Opt.HeadCaissonFlg == 1;
    for (int w = 0; w <= 3; ++w) {
        if (w == 3 && !head) break;
        if (d.Inp.DynWallSw[w] != 1) continue;
        std::string title = "レベル1,2地震動－" + d.Pres.WallName[w];
        if (head && w == 0) title += d.Pres.HeadTrunkName[0];
        if (w == 3) title += d.Pres.HeadTrunkName[1];
        rep.HeadingM(3, title);
        rep.Template(1, "1行.pfm");
        double a = 0, b = 0;
        WallLevels(w, A, B, a, b);
        if (loads::WriteDynWater(w, 2, a, b, 0) < 0) return -1;
        if (figures::DrawSeismicWallLoad(w, LW(70), LW(71), LW(9), a, d.Inp.WaveHeight[0][w]) != 0)
            return -1;
        d.Work.WallLoadSum[3].Inner[w] = {LW(70), LW(71),
                                          (w == 0 || w == 3) ? "地震動" : "地震時動水圧"};
    }
    return 0;
}

// Active earth pressure on the land-side wall of a quay wall (H11): the
// normal and the seismic state, each without and with surcharge on the
// backfill, then the governing pairs.
int WriteEarthPages() {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    const double L = d.Opt.InnerWaterSw == 1 ? d.Inp.Level[10] : d.Inp.Level[13];
    double W[9] = {};
    bool headed = false;
    for (int t = 1; t <= 2; ++t) {
        for (int u = 1; u <= 2; ++u) {
            if (loads::GetEarthLoad(u, t) > 0) {
                if (!headed) rep.HeadingM(3, "主働土圧－" + d.Pres.WallName[2]);
                headed = true;
                rep.Template(1, "0行.pfm");
                const std::string name = (t == 1 ? d.Pres.NormalCaseName : d.Pres.QuakeCaseName) +
                                         (u == 1 ? "－上載なし" : "－上載あり");
                rep.HeadingN(4, name);
                rep.Template(0, "1行.pfm");
                rep.Field(0, "  " + name);
                if (loads::WriteEarthPressure(u, t, L) < 0) return -1;
                rep.Template(1, "1行.pfm");
                rep.Field(0, "  内側からの荷重");
                if (figures::DrawInnerWallLoad(LW(1), LW(2), LW(4), 0, 0, LW(70), LW(71), 0, 0, LW(9),
                                               15, L, 0.0, 2) != 0)
                    return -1;
                rep.Template(0, "1行.pfm");
                rep.Field(0, "  外側からの荷重");
                if (figures::DrawOuterEarthLoad(LW(24), 0.0, LW(70), LW(71), 0) != 0) return -1;
                rep.Template(1, "1行.pfm");
                rep.Field(0, "  設計荷重");
                if (figures::DrawInnerWallLoad(LW(1), LW(2), LW(4), 0, 0, LW(70), LW(71), LW(72),
                                               LW(73), LW(9), t == 1 ? 16 : 17, L, 0.0, 2) != 0)
                    return -1;
            }
            W[2 * u - 1] = LW(70);
            W[2 * u] = LW(71);
            if (t == 1) {
                W[2 * u + 3] = LW(72);
                W[2 * u + 4] = LW(73);
            }
        }
        const int rule = d.Opt.WallLoadCompSw;
        ChooseEarthPair(W[1], W[2], W[3], W[4], rule, 8 * t + 18);
        if (t == 1) ChooseEarthPair(W[5], W[6], W[7], W[8], rule, 28);
    }
    return 0;
}

}  // namespace

void ChooseEarthPair(double pU, double pL, double qU, double qL, int rule, int b) {
    auto& tbl = Work().DesignLoadTbl;
    const double eps = 0.00001;
    auto put = [&tbl](int slot, double u, double l) {
        tbl[slot] = u;
        tbl[slot + 1] = l;
    };
    const bool pPos = pL > eps, qPos = qL > eps;
    const bool pNeg = pL < -eps, qNeg = qL < -eps;
    // Ties keep p, the state without surcharge.
    if (pPos && qPos) {
        put(b, pU, pL);
        if (rule == 1) {
            if (qU + qL > pU + pL) put(b, qU, qL);
        } else {
            if (qU > pU) tbl[b] = qU;
            if (qL > pL) tbl[b + 1] = qL;
        }
    } else if (pNeg && qNeg) {
        put(b + 4, std::fabs(pU), std::fabs(pL));
        if (rule == 1) {
            if (std::fabs(qU + qL) > std::fabs(pU + pL)) put(b + 4, std::fabs(qU), std::fabs(qL));
        } else {
            if (std::fabs(qU) > std::fabs(pU)) tbl[b + 4] = std::fabs(qU);
            if (std::fabs(qL) > std::fabs(pL)) tbl[b + 5] = std::fabs(qL);
        }
    } else if (pL <= eps && qL >= -eps) {
        put(b, qU, qL);
        if (pNeg) put(b + 4, std::fabs(pU), std::fabs(pL));
    } else {
        put(b, pU, pL);
        if (qNeg) put(b + 4, std::fabs(qU), std::fabs(qL));
    }
}

int WriteK2GWalls() {
    core::DesignData& d = core::D();
    core::ReportFile& rep = core::CurrentReport();
    rep.HeadingM(2, "側壁");
    rep.Template(0, "0行.pfm");
    double A = 0, B = 0;
    loads::GetWallLevelValue(A, 1, 0);
    loads::GetWallLevelValue(B, 2, 0);
    const bool h19 = IsH19();

    bool templateWritten = false;
    if (h19) {
        if (WriteCalmPages(A, B) != 0) return -1;
        templateWritten = true;
    }
    if (WriteInnerPages(A, B, templateWritten) != 0) return -1;
    if (d.Opt.FacilitySw == 2) {
        if (WriteWavePages(0) != 0) return -1;
        if (d.Opt.HeadCaissonFlg == 1 && WriteWavePages(1) != 0) return -1;
    }
    if (h19 && d.Inp.DynKh > 1e-6 && WriteDynamicPages(A, B) != 0) return -1;
    if (d.Opt.FacilitySw == 1 && !h19 && WriteEarthPages() != 0) return -1;

    if (h19) {
        loads::WriteWallLoadSum2007(d.Opt.HeadCaissonFlg);
    } else {
        loads::WriteWallLoadSum(d.Opt.HeadCaissonFlg);
    }
    return 0;
}

}  // namespace design_lsd
