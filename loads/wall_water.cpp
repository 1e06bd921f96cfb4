/*
 * Computes the inner loads of a side wall for both limit states and writes their report blocks.
 * CalcInnerRecords sets each state's front level, trough lowering and fill pressure, and
 * FillStateRecords fills the six-point level records A to E held in core::D().Work.
 * WriteInnerWater then picks the block variant V from the method and from whether a wave is
 * present. It factors B, C, D and E into F, spreads the total over the acting width LoadWork[9],
 * and stores the top and bottom loads in LoadWork[70..73] before any printing. A negative kind
 * ends right after those values are stored.
 */
#include "loads/wall_water.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "loads/wall_load_report.h"
#include "loads/wall_load_summary.h"

namespace loads {

namespace {

// A design wave height below this in both states counts as no wave.
constexpr double kNoWave = 0.0001;
// Tolerance for treating the two states' fill lids or front levels as different, so that each
// state is printed separately.
constexpr double kDiffers = 0.00001;

// Value of record R at point k on the straight line from point 1 down to
// point v. A point at or below v takes the value at v; a point above point 1
// (above the top of the fill and of the internal water) takes the value at
// point 1.
double RuleValue(const core::SideLdLevelRec& A, const core::SideLdLevelRec& R, int k, int v) {
    // Point k lies between point 1 and point v. With R.Pt[1]=0, R.Pt[v]=10 and levels 5, 2 and 3.5
    // for points 1, v and k, the result is 5.
    if (A.Pt[1] >= A.Pt[k] && A.Pt[k] > A.Pt[v]) {
        double y = R.Pt[1];
        core::HireiHaibun(R.Pt[1], R.Pt[v], y, A.Pt[1], A.Pt[v], A.Pt[k]);
        return y;
    }
    if (A.Pt[k] <= A.Pt[v]) return R.Pt[v];
    return R.Pt[1];
}

// Room span of the fill-pressure block: the span across the wall's room.
double WallSpan(int wallNo, int kind, int dirNo) {
    const auto& dims = core::D().Inp.Dims;
    // With |kind| 3 the span follows the direction table; otherwise walls 0 and 3 take Dims[1] and
    // walls 1 and 2 take Dims[2].
    if (std::abs(kind) == 3) return dirNo != 0 ? dims[1] : dims[2];
    return (wallNo == 0 || wallNo == 3) ? dims[1] : dims[2];
}

// Needs v.W, v.fill, v.dH, v.h, v.dHt and v.ht already set and the records zeroed, as
// CalcInnerRecords does. Record A holds the levels, B the fill, C the water S, D the trough S' and
// E their difference. It also sets S, S' and their totals in v.
void FillStateRecords(int s, InnerStateValues& v, double Li, double Zb) {
    auto& d = core::D();
    auto& w = d.Work;
    const double gw = d.Inp.DesignCond.UnitWt[5];
    auto& A = w.SideLdLevelA[s];
    auto& B = w.SideLdLevelB[s];
    auto& C = w.SideLdLevelC[s];
    auto& Dr = w.SideLdLevelD[s];
    auto& E = w.SideLdLevelE[s];

    A.Pt[1] = Li;
    A.Pt[2] = v.W;
    // Point 3 is the lower end of the growing part of the fill pressure.
    A.Pt[3] = R3(Li - v.fill.L);
    A.Pt[4] = R3(Li - v.dHt);
    A.Pt[5] = R3(Zb);
    // Point 6 defaults to Zb. With PullPosSw it rises by half of PullOutRefVal but never above Li:
    // Zb=-2 with PullOutRefVal=3 gives -0.5, and with Li=-1 that becomes -1.
    A.Pt[6] = A.Pt[5];
    if (d.Opt.PullPosSw != 0) {
        A.Pt[6] = R3(w.PullOutRefVal / 2 + A.Pt[5]);
        if (A.Pt[6] > A.Pt[1]) A.Pt[6] = A.Pt[1];
    }

    // Fill pressure: grows from point 1 down to point 3, constant below.
    B.Pt[1] = v.fill.B1;
    // Points 1 and 3 must be set before the loop, because RuleValue reads them as the two ends of
    // the line.
    B.Pt[3] = v.fill.B3;
    B.Pt[5] = v.fill.B3;
    for (int k : {2, 4, 6}) B.Pt[k] = RuleValue(A, B, k, 3);

    // Internal water pressure S: from 0 at Li to S at the front level.
    v.S = core::RoundLoad(gw * v.dH);
    C.Pt[1] = 0;
    C.Pt[2] = v.S > 0 ? v.S : 0;
    // Below the front level the pressure stays constant, so points 4 and 5 repeat point 2.
    C.Pt[4] = C.Pt[2];
    C.Pt[5] = C.Pt[2];
    for (int k : {3, 6}) C.Pt[k] = RuleValue(A, C, k, 2);
    // A triangle over dH plus a rectangle over h down to Zb: S=10, dH=1, h=3 gives 5+30=35.
    v.totalS = core::RoundLoad(v.S * 0.5 * v.dH + v.S * v.h);
    v.adoptS = v.totalS > 0 ? v.totalS : 0;

    // Wave-trough internal water pressure S'.
    v.St = core::RoundLoad(gw * v.dHt);
    Dr.Pt[1] = 0;
    Dr.Pt[4] = v.St > 0 ? v.St : 0;
    Dr.Pt[2] = 0;  // a front level above Li carries no internal water
    // Only when the front level is at or below Li does point 2 take the value on the line from 0
    // at Li to S' at point 4.
    if (A.Pt[2] <= A.Pt[1]) core::HireiHaibun(0, Dr.Pt[4], Dr.Pt[2], A.Pt[1], A.Pt[4], A.Pt[2]);
    for (int k : {3, 6}) Dr.Pt[k] = RuleValue(A, Dr, k, 4);
    Dr.Pt[5] = Dr.Pt[4];
    // Kept for the line PrintTroughFields adds when S' is below 0.001.
    v.troughAtZb = Dr.Pt[5];
    v.totalSt = core::RoundLoad(v.St * 0.5 * v.dHt + v.St * v.ht);
    v.adoptSt = v.totalSt > 0 ? v.totalSt : 0;

    // Variation ΔS = S' - S.
    E.Pt[1] = 0;
    E.Pt[2] = 0;
    E.Pt[4] = core::RoundLoad(Dr.Pt[4] - C.Pt[4]);
    E.Pt[3] = core::RoundLoad(Dr.Pt[3] - C.Pt[3]);
    E.Pt[5] = E.Pt[4];
    E.Pt[6] = core::RoundLoad(Dr.Pt[6] - C.Pt[6]);
    // Uses the adopted totals, so a negative S or S' counts as 0: adoptSt=40 and adoptS=35 give 5.
    v.totalDS = core::RoundLoad(v.adoptSt - v.adoptS);
}

// Factor set f(0..5): γE ult, γW ult, γE svc, γW svc, γΔS ult, γΔS svc.
void InnerFactors(int kind, double f[6]) {
    const auto& d = core::D();
    const auto& fac = d.Fac;
    const int k = std::abs(kind);
    // The trough section and the allowable-stress method leave every factor at 1.0. Kind 4 uses
    // the serviceability factors in both slots.
    if (k == 3 || d.Opt.DesignMethodSw == 0) {
        for (int i = 0; i < 6; ++i) f[i] = 1.0;
    } else if (k == 4) {
        f[0] = fac.GammaFBwWaveWallInEarthSvc;
        f[1] = fac.GammaFBwWaveWallInWaterSvc;
        f[2] = fac.GammaFBwWaveWallInEarthSvc;
        f[3] = fac.GammaFBwWaveWallInWaterSvc;
        f[4] = fac.GammaFBwWaveWallInWaterVarSvc;
        f[5] = fac.GammaFBwWaveWallInWaterVarSvc;
    } else {
        f[0] = fac.GammaFBwWaveWallInEarthUlt;
        f[1] = fac.GammaFBwWaveWallInWaterUlt;
        f[2] = fac.GammaFBwWaveWallInEarthSvc;
        f[3] = fac.GammaFBwWaveWallInWaterSvc;
        f[4] = fac.GammaFBwWaveWallInWaterVarUlt;
        f[5] = fac.GammaFBwWaveWallInWaterVarSvc;
    }
}

// The wave-trough section carries no wall name in its heading.
std::string WallHeadingName(int wallNo, int kind) {
    if (std::abs(kind) == 3) return "";
    return GetWallCaption(wallNo);
}

// Design load of one state, before it is printed.
struct DesignState {
    double gE = 0, gW = 0, gDS = 0;
    double total = 0;
    double top = 0, bottom = 0;
};

}  // namespace

// Label " 3 " or " 2 " matches the Hmax/3 or H1/3×0.5 lowering chosen by trough3.
void PrintTroughFields(const InnerStateValues& v, double HD, double wave, bool trough3) {
    auto& r = core::CurrentReport();
    PrintWaterFields("S'", v.St, v.dHt, v.ht, v.totalSt, v.dH);
    r.FieldNum(30, 6, 3, HD);
    r.Field(80, trough3 ? " 3 " : " 2 ");
    r.FieldNum(90, 6, 3, wave);
    if (v.St < 0.001) PrintWaterCounted(v.troughAtZb, v.adoptSt);
}

void GetWallLevelValue(double& frontLevel, int caseNo, int dirNo) {
    const auto& in = core::D().Inp;
    // A quay wall always takes Level[13], whatever the case.
    if (core::D().Opt.FacilitySw == 1) {
        frontLevel = in.Level[13];
        return;
    }
    // Each case owns four rows of TideChkFlg: case 1 reads rows 1 to 3 and case 2 reads rows 5 to
    // 7.
    const int k = (caseNo - 1) * 4;
    const int dir = dirNo == 0 ? 0 : 1;
    double level = 1000.0;
    // Any other caseNo keeps the 1000 marker.
    if (k >= 0 && k + 3 <= 8) {
        if (in.TideChkFlg[k + 1][dir] == 1) level = in.Level[12];
        if (in.TideChkFlg[k + 2][dir] == 1 && in.Level[13] < level) level = in.Level[13];
        // Level[11] competes only when a tide name is entered.
        if (!in.DesignCond.TideName.empty() && in.TideChkFlg[k + 3][dir] == 1 &&
            in.Level[11] < level) {
            level = in.Level[11];
        }
    }
    // A level above 999 means no row was ticked. Example: rows 1 and 2 ticked with Level[12]=2.0
    // and Level[13]=0.0 give 0.0.
    if (level > 999) level = in.Level[13];
    frontLevel = level;
}

InnerValues CalcInnerRecords(int wallNo, int kind, double W0, double W1, int dirNo, double Q,
                             double T, const double HD[2]) {
    auto& d = core::D();
    auto& w = d.Work;
    const double Li = InnerLevel();
    const double Zb = SlabMidLevel();
    const int ak = std::abs(kind);

    InnerValues iv;
    iv.Q = Q;
    iv.T = T;
    const int sw = ak == 3 ? d.Opt.WaveHeightFatSw : d.Opt.WaveHeightSw;
    // The Hmax/3 lowering needs both the wave-height switch and H19Flg; otherwise HD/2 is used.
    iv.trough3 = sw != 0 && d.Opt.H19Flg != 0;
    iv.wavePresent = HD[0] >= kNoWave || HD[1] >= kNoWave;

    // The acting width runs from Level[14] (WallWidthSw 1 or 3) or Level[2] down to the slab
    // mid-plane.
    const int top = (d.Opt.WallWidthSw == 1 || d.Opt.WallWidthSw == 3) ? 14 : 2;
    w.LoadWork[9] = R3(d.Inp.Level[top] - Zb);

    // Every point of every record is written below; start from zero so that
    // nothing of an earlier wall or case survives.
    for (int s = 0; s <= 1; ++s) {
        w.SideLdLevelA[s] = {};
        w.SideLdLevelB[s] = {};
        w.SideLdLevelC[s] = {};
        w.SideLdLevelD[s] = {};
        w.SideLdLevelE[s] = {};
        w.SideLdLevelF[s] = {};
    }

    const double span = WallSpan(wallNo, kind, dirNo);
    const double W[2] = {W0, W1};
    for (int s = 0; s <= 1; ++s) {
        InnerStateValues& v = iv.st[s];
        v.W = W[s];
        v.HD = HD[s];
        // HD=6 gives a lowering of 2.0 with trough3 and 3.0 without.
        v.wave = iv.trough3 ? R3(HD[s] / 3) : R3(HD[s] / 2);
        v.fill = CalcFillPressure(W[s], T, Q, span);

        v.dH = R3(Li - W[s]);
        // This equals W - Zb.
        v.h = R3(Li - v.dH - Zb);
        v.dHt = v.dH;
        if (iv.wavePresent) {
            const double x = Li - W[s] + v.wave;
            // The trough level never goes below Zb. With Li=3, W=1 and Zb=-2, a lowering of 3
            // gives 5, and a lowering of 4 is capped at 5.
            v.dHt = Li - Zb >= x ? R3(x) : R3(Li - Zb);
        }
        v.ht = R3(Li - v.dHt - Zb);
        FillStateRecords(s, v, Li, Zb);
    }
    return iv;
}

int WriteInnerWater(int wallNo, int kind, double frontLevel0, double frontLevel1, int dirNo) {
    auto& d = core::D();
    auto& w = d.Work;
    const auto& in = d.Inp;
    const int ak = std::abs(kind);
    const int LD = d.Pres.LoadDecCnt;

    // Design wave heights.
    double HD[2] = {0, 0};
    if (ak == 3) {
        const int dir = dirNo == 0 ? 0 : 1;
        // The fatigue input is read for ranks 1 to 15; rank 0 (calm sea) keeps HD at 0.
        if (wallNo >= 1 && wallNo <= 15) HD[0] = in.FatInput[dir].HD[wallNo];
    } else if (ak != 4 && wallNo >= 0 && wallNo <= 3) {
        HD[0] = in.WaveHeight[0][wallNo];
        if (d.Opt.DesignMethodSw != 0) HD[1] = in.WaveHeight[1][wallNo];
    }

    // Surcharges on the fill. The land-side option relieves the land-side
    // parallel wall (wall 2), the wall its caption names.
    const bool quay = d.Opt.FacilitySw == 1;
    double Q = 0;
    // Only a quay wall has a fill surcharge: walls 1 and 2 take SurchWall[1] and the other walls
    // take SurchWall[0].
    if (quay) Q = (wallNo == 1 || wallNo == 2) ? in.SurchWall[1] : in.SurchWall[0];
    double T = quay ? in.DesignCond.RoomSurch[1] : in.DesignCond.RoomSurch[2];
    if (ak == 3) T = in.FatInput[dirNo == 0 ? 0 : 1].Surch;
    if (d.Opt.LandSurchSw == 1 && wallNo == 2 && ak != 3) {
        Q = 0;
        T = 0;
    }

    const InnerValues iv = CalcInnerRecords(wallNo, kind, frontLevel0, frontLevel1, dirNo, Q, T, HD);
    // V is 1 with no wave and 2 with a wave (S' replaces S). Kind 2 gives 3 with no wave and 4
    // with a wave (S plus ΔS).
    int V = iv.wavePresent ? 2 : 1;
    if (ak == 2) V = iv.wavePresent ? 4 : 3;

    const int designCnt = ak == 2 ? 2 : 1;
    // The zeroed loads and -1 come before anything is printed.
    if (!ActingWidthUsable()) {
        for (int s = 0; s < designCnt; ++s) {
            w.LoadWork[70 + 2 * s] = 0;
            w.LoadWork[71 + 2 * s] = 0;
        }
        return -1;
    }

    double f[6];
    InnerFactors(kind, f);
    const bool uniform = d.Opt.WallConvSw != 2;
    DesignState ds[2];
    for (int s = 0; s < designCnt; ++s) {
        const InnerStateValues& v = iv.st[s];
        DesignState& g = ds[s];
        // State 0 takes f[0], f[1] and f[4]; state 1 takes f[2], f[3] and f[5].
        g.gE = f[2 * s];
        g.gW = f[2 * s + 1];
        g.gDS = f[s + 4];
        const auto& B = w.SideLdLevelB[s];
        const auto& C = w.SideLdLevelC[s];
        const auto& Dr = w.SideLdLevelD[s];
        const auto& E = w.SideLdLevelE[s];
        auto& F = w.SideLdLevelF[s];
        for (int k = 1; k <= 6; ++k) {
            if (V == 2) {
                F.Pt[k] = core::RoundLoad(B.Pt[k] * g.gE + g.gW * Dr.Pt[k]);
            } else if (V == 4) {
                F.Pt[k] = core::RoundLoad(C.Pt[k] * g.gW + B.Pt[k] * g.gE + g.gDS * E.Pt[k]);
            } else {
                F.Pt[k] = core::RoundLoad(C.Pt[k] * g.gW + B.Pt[k] * g.gE);
            }
        }
        if (V == 2) {
            g.total = core::RoundLoad(g.gW * v.adoptSt + g.gE * v.fill.D);
        } else if (V == 4) {
            g.total = core::RoundLoad(g.gW * v.adoptS + g.gE * v.fill.D + g.gDS * v.totalDS);
        } else {
            g.total = core::RoundLoad(g.gW * v.adoptS + g.gE * v.fill.D);
        }
        if (uniform) {
            // Uniform spreading: a total of 60 over a width of 4 gives 15 at both ends.
            g.top = core::RoundLoad(g.total / w.LoadWork[9]);
            g.bottom = g.top;
        } else {
            // Trapezoid: the bottom is the factored pressure at Zb, and the top makes the mean
            // times the width equal the total. A total of 60, a width of 4 and a bottom of 20 give
            // a top of 10.
            g.bottom = core::RoundLoad(F.Pt[5]);
            g.top = core::RoundLoad(g.total * 2 / w.LoadWork[9] - g.bottom);
        }
        w.LoadWork[70 + 2 * s] = g.top;
        w.LoadWork[71 + 2 * s] = g.bottom;
    }
    // A negative kind returns here with the loads stored and nothing printed.
    if (kind < 0) return V;

    auto& r = core::CurrentReport();
    const double Li = InnerLevel();
    const double Zb = SlabMidLevel();
    const bool lidDiffers = ak == 2 && std::fabs(iv.st[0].fill.tsub - iv.st[1].fill.tsub) > kDiffers;
    const bool levelsDiffer = ak == 2 && std::fabs(iv.st[0].W - iv.st[1].W) > kDiffers;

    // Wall heading.
    if (ak == 3 || d.Opt.DesignMethodSw == 0) {
        const std::string name = WallHeadingName(wallNo, kind);
        r.HeadingN(3, name);
        r.Template(0, "1行.pfm");
        r.Field(0, "   " + name);
    }

    // Fill pressure.
    PrintFillHeader();
    for (int s = 0; s <= (lidDiffers ? 1 : 0); ++s) {
        if (lidDiffers) PrintStateCaption(s);
        PrintFillState(iv.st[s].fill, LD);
    }

    // Internal water pressure S.
    if (V != 2) {
        r.Template(0, "S01.pfm");
        r.Field(0, "内部水圧");
        r.Field(1, "壁前面とケーソン内部水位との水位差を求める");
        for (int s = 0; s <= (levelsDiffer ? 1 : 0); ++s) {
            const InnerStateValues& v = iv.st[s];
            if (levelsDiffer) PrintStateCaption(s);
            r.Template(0, "S1.pfm");
            PrintWaterFields("S", v.S, v.dH, v.h, v.totalS, v.dH);
            if (v.S < 0.001) PrintWaterCounted(w.SideLdLevelC[s].Pt[5], v.adoptS);
        }
    }

    // Wave-trough internal water pressure S'.
    if (V == 2 || V == 4) {
        r.Template(0, "S01.pfm");
        r.Field(0, ak == 1 ? "内部水圧" : "波の谷内部水圧");
        r.Field(1, iv.trough3 ? "壁前面(潮位－Hmax/3)とケーソン内水位との水位差を求める"
                              : "壁前面(潮位－H1/3×0.5)とケーソン内水位との水位差を求める");
        for (int s = 0; s <= (V == 4 ? 1 : 0); ++s) {
            const InnerStateValues& v = iv.st[s];
            if (V == 4) PrintStateCaption(s);
            // Same test as the cap in CalcInnerRecords: S2 when the trough level stays above Zb.
            r.Template(0, Li - Zb >= Li - v.W + v.wave ? "S2.pfm" : "S1.pfm");
            PrintTroughFields(v, v.HD, v.wave, iv.trough3);
        }
    }

    // Variation ΔS.
    if (V == 4) {
        r.Template(0, "1行.pfm");
        r.Template(0, "S01.pfm");
        r.Field(0, "内部水圧変動分");
        for (int s = 0; s <= 1; ++s) {
            const InnerStateValues& v = iv.st[s];
            PrintStateCaption(s);
            r.Template(0, "ΔS.pfm");
            r.FieldNum(10, 8, LD, w.SideLdLevelC[s].Pt[5]);
            r.FieldNum(70, 8, LD, w.SideLdLevelD[s].Pt[5]);
            r.FieldNum(63, 8, LD, v.adoptSt);
            r.FieldNum(64, 8, LD, w.SideLdLevelE[s].Pt[5]);
            r.FieldNum(65, 8, LD, v.totalDS);
            r.FieldNum(51, 8, LD, v.adoptS);
        }
    }

    // Design load.
    PrintDesignLoadHeading("4行.pfm");
    for (int s = 0; s < designCnt; ++s) {
        const DesignState& g = ds[s];
        r.Template(0, "1行.pfm");
        if (ak == 2) PrintStateCaption(s);
        r.Template(0, ak == 1 ? "側設K1.pfm" : (V == 4 ? "側設G2.pfm" : "側設G1.pfm"));
        r.Field(4, "ΔS");
        r.Field(1, FactorText(g.gE));
        r.Field(2, FactorText(g.gW));
        r.Field(3, FactorText(g.gDS));
        r.FieldNum(0, 8, LD, g.total);
        if (uniform) {
            r.Template(0, "側設等.pfm");
            r.FieldNum(15, 8, LD, g.total);
            r.FieldNum(16, 8, LD, g.top);
            r.FieldNum(17, 7, 3, w.LoadWork[9]);
        } else {
            r.Template(0, ak == 1 ? "側設台K1.pfm" : (V == 4 ? "側設台G2.pfm" : "側設台G1.pfm"));
            r.FieldNum(15, 8, LD, g.total);
            r.FieldNum(16, 8, LD, g.top);
            r.FieldNum(17, 7, 3, w.LoadWork[9]);
            r.FieldNum(0, 8, LD, w.SideLdLevelB[s].Pt[5]);
            r.Field(1, FactorText(g.gE));
            r.FieldNum(2, 8, LD, V == 2 ? w.SideLdLevelD[s].Pt[5] : w.SideLdLevelC[s].Pt[5]);
            r.Field(3, FactorText(g.gW));
            if (V == 4) {
                r.FieldNum(4, 8, LD, w.SideLdLevelE[s].Pt[5]);
                r.Field(5, FactorText(g.gDS));
            }
            r.FieldNum(20, 8, LD, g.bottom);
            // A negative top is shown as an extra line with 0.
            if (g.top < 0.001) {
                r.Template(0, "側設台-.pfm");
                r.FieldNum(0, 8, LD, 0.0);
            }
        }
        // Here, on the printing path only, a top below 0.0001 is stored as 0; the bottom is left
        // as computed.
        if (w.LoadWork[70 + 2 * s] < 0.0001) w.LoadWork[70 + 2 * s] = 0;
    }
    return V;
}

}  // namespace loads
