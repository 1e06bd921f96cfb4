/*
 * Builds the seismic-state inner loads of one side wall and adds the dynamic water pressure to
 * them. CalcInnerRecords supplies the fill and internal-water values with no wave. The Pdw at six
 * levels comes from core::CalcDynWater, is sorted top-down and is summed into trapezoid areas. The
 * factored sum is converted over the acting width LoadWork(9) into the top and bottom design loads
 * LoadWork(70) and (71). A negative kind stops after the computation; otherwise the fill,
 * internal-water, Pdw and design-load blocks are written in that order.
 */
#include "loads/wall_dynamic.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/design_data.h"
#include "core/dyn_water.h"
#include "core/format.h"
#include "core/numeric.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "loads/wall_load_report.h"
#include "loads/wall_water.h"

namespace loads {

namespace {

// A pressure at or below this value counts as zero, both when segments are summed and when rows
// are printed.
constexpr double kPositive = 1e-7;

// A number as the Pdw block writes it into a sentence: plain decimal form
// to 15 significant digits, no padding.
std::string PlainText(double value) {
    // Up to 14 decimals are kept. A trailing point, left when the value has no fraction, is
    // removed, so the sentence shows 5 rather than "5.".
    std::string s = core::Format(value, "0.##############");
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

int WriteDynWater(int wallNo, int kind, double frontLevel0, double frontLevel1, int dirNo) {
    auto& d = core::D();
    const auto& in = d.Inp;
    auto& w = d.Work;
    const int ak = std::abs(kind);
    const int LD = d.Pres.LoadDecCnt;

    // Seismic surcharges on the fill. The land-side option relieves the
    // land-side parallel wall (wall 2), the wall its caption names.
    double Q = (wallNo == 1 || wallNo == 2) ? in.SurchWallQuake[1] : in.SurchWallQuake[0];
    // The option in the next line clears both surcharges, Q and T, for wall 2 only.
    double T = in.DesignCond.RoomSurch[1];
    if (d.Opt.LandSurchSw == 1 && wallNo == 2) {
        Q = 0;
        T = 0;
    }
    const double noWave[2] = {0, 0};
    const InnerValues iv = CalcInnerRecords(wallNo, kind, frontLevel0, frontLevel1, dirNo, Q, T,
                                            noWave);
    // Only the first state of the inner records is used for the seismic case.
    const InnerStateValues& v = iv.st[0];
    const auto& A = w.SideLdLevelA[0];
    const auto& B = w.SideLdLevelB[0];
    const auto& C = w.SideLdLevelC[0];
    const auto& Dr = w.SideLdLevelD[0];
    auto& P = w.SideLdLevelPdw;
    auto& F = w.SideLdLevelF[0];

    // Pdw at the six points, the front level being the water surface.
    P = {};
    // Index 0 of P stays zero from the reset; the loop fills points 1 .. 6.
    for (int k = 1; k <= 6; ++k) P.Pt[k] = core::CalcDynWater(A.Pt[2], A.Pt[k]);

    // The Pdw diagram from the top down and its resultant.
    const int order[6] = {1, 2, 4, 3, 6, 5};
    double z[6];
    double p[6];
    for (int i = 0; i < 6; ++i) {
        z[i] = A.Pt[order[i]];
        p[i] = P.Pt[order[i]];
    }
    // After the sort the levels fall from top to bottom, so each area below is a trapezoid between
    // neighbouring levels.
    core::SortDescPair(z, p);
    double area[5];
    double totalPdw = 0;
    for (int i = 0; i < 5; ++i) {
        // The area is the mean pressure times the height. Pressures 0 and 10 over 2 m give 10
        // kN/m.
        area[i] = core::RoundLoad((p[i + 1] + p[i]) * (z[i] - z[i + 1]) / 2);
        // A segment adds to the total only when one of its ends carries pressure.
        if (p[i] > kPositive || p[i + 1] > kPositive) totalPdw += area[i];
    }

    // Design pressure and design load of the seismic state.
    const double gE = d.Fac.GammaFQwEqWallEarthUlt;
    const double gW = d.Fac.GammaFQwEqWallWaterUlt;
    const double gP = d.Fac.GammaFQwEqWallDynWaterUlt;
    // total = γW·adoptSt + γE·fill.D + γP·ΣPdw, the resultant that the conversion below spreads
    // over the width.
    const double total = core::RoundLoad(gW * v.adoptSt + gE * v.fill.D + totalPdw * gP);
    for (int k = 1; k <= 6; ++k) {
        F.Pt[k] = core::RoundLoad(Dr.Pt[k] * gW + B.Pt[k] * gE + P.Pt[k] * gP);
    }
    auto& lw = w.LoadWork;
    // When the width is unusable both design loads are set to 0 and -1 is returned before any
    // report line is written.
    if (!ActingWidthUsable()) {
        lw[70] = 0;
        lw[71] = 0;
        return -1;
    }
    const bool uniform = d.Opt.WallConvSw != 2;
    if (uniform) {
        // With a total of 60 kN/m over a width of 4 m, top and bottom are both 15.
        lw[70] = core::RoundLoad(total / lw[9]);
        lw[71] = lw[70];
    } else {
        lw[71] = core::RoundLoad(Dr.Pt[5] * gW + B.Pt[5] * gE + P.Pt[5] * gP);
        // The top is chosen so that the trapezoid keeps the resultant: (top + bottom)/2·width =
        // total. With a total of 60, a width of 4 and a bottom of 20, the top is 10.
        lw[70] = core::RoundLoad(total * 2 / lw[9] - lw[71]);
    }
    // A negative kind computes the loads and records without writing anything.
    if (kind < 0) return 5;

    auto& r = core::CurrentReport();
    const double Li = InnerLevel();
    const double Zb = SlabMidLevel();

    // Fill pressure, seismic state.
    PrintFillHeader();
    PrintStateCaption(0);
    PrintFillState(v.fill, LD);

    // Internal water pressure (S', with no wave the same as S).
    r.Template(0, "S01.pfm");
    r.Field(0, ak == 1 ? "内部水圧" : "波の谷内部水圧");
    r.Template(0, Li - Zb >= Li - v.W ? "S2.pfm" : "S1.pfm");
    PrintTroughFields(v, 0.0, 0.0, iv.trough3);

    // Dynamic water pressure.
    r.Template(0, "4行.pfm");
    r.Field(1, "       動水圧");
    r.Field(2, "        Pdw = 7/8･k･γw･√(H･y)");
    r.Field(3, "        k = " + PlainText(in.DynKh) + ", γw = " +
                   PlainText(in.DesignCond.UnitWt[5]) + "(kN/m$U3$Z), H = " +
                   PlainText(v.W - in.DynGroundLevel) + "(m), y:各検討箇所");
    int n = 0;
    for (int i = 0; i < 5; ++i) {
        const double height = z[i] - z[i + 1];
        // Rows are numbered over printed segments only. A segment that starts at zero prints as a
        // triangle, and one that is positive and grows downward prints as a trapezoid. Any other
        // positive segment still counts in the total but gets no row.
        if (p[i] < kPositive && p[i + 1] > kPositive) {
            PrintRowOneEnd("Pdw", ++n, p[i + 1], LD, height, area[i]);
        } else if (p[i] > kPositive && p[i + 1] > kPositive && p[i + 1] - p[i] > kPositive) {
            PrintRowTrapezoid("Pdw", ++n, p[i], p[i + 1], height, area[i]);
        }
    }
    r.Template(0, "1行.pfm");
    r.Field(0, std::string(8, ' ') + "Pdw" + std::string(54, ' ') + "= " + core::FormatLoad(totalPdw) +
                   "(kN/m)");

    // Design load.
    PrintDesignLoadHeading("4行.pfm");
    r.Template(0, "1行.pfm");
    // Kind ±2 adds the caption of the ultimate state with the quake case name.
    if (ak == 2) {
        r.Template(0, "DS02.pfm");
        r.Field(0, "終局限界状態－" + d.Pres.QuakeCaseName);
    }
    r.Template(0, "側設G2.pfm");
    r.Field(4, "Pdw");
    r.Field(1, FactorText(gE));
    r.Field(2, FactorText(gW));
    r.Field(3, FactorText(gP));
    r.FieldNum(0, 8, LD, total);
    if (uniform) {
        r.Template(0, "側設等.pfm");
        r.FieldNum(15, 8, LD, total);
        r.FieldNum(16, 8, LD, lw[70]);
        r.FieldNum(17, 7, 3, lw[9]);
    } else {
        r.Template(0, "側設台G2.pfm");
        r.FieldNum(15, 8, LD, total);
        r.FieldNum(16, 8, LD, lw[70]);
        r.FieldNum(17, 7, 3, lw[9]);
        r.FieldNum(0, 8, LD, B.Pt[5]);
        r.Field(1, FactorText(gE));
        r.FieldNum(2, 8, LD, C.Pt[5]);
        r.Field(3, FactorText(gW));
        r.FieldNum(4, 8, LD, P.Pt[5]);
        r.Field(5, FactorText(gP));
        r.FieldNum(20, 8, LD, lw[71]);
        // A top below 0.001 adds the note that prints it as 0.
        if (lw[70] < 0.001) {
            r.Template(0, "側設台-.pfm");
            r.FieldNum(0, 8, LD, 0.0);
        }
    }
    // The top is cleared only after it has been printed, and a negative top is cleared too.
    if (lw[70] < 0.0001) lw[70] = 0;
    return 5;
}

}  // namespace loads
