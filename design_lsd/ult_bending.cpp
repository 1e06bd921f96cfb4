// Ultimate bending check of one cell: capacity, required area and the
// evaluation of a given bar pair.
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"

namespace design_lsd {

namespace {

// a / b for a positive divisor, else 0: a material factor of 0 or less
// gives no design strength.
double StrengthOver(double value, double factor) { return factor > 0.0 ? value / factor : 0.0; }

}  // namespace

// Marks a cell as failing every ultimate check: both bending ratio slots (1 normal, 3 seismic) get
// kInfiniteRatio. A pull-out location 43..46 also gets it in its member force ratio, at index
// location - 42 (1..4). A footing cell (location 0) also has its shear results marked through
// MarkShearNotChecked.
void MarkUltNotChecked(int point, int section, int location, int table) {
    core::ResultData& r = core::D().Res;
    r.MudRatio[point][section][location][1][table] = kInfiniteRatio;
    r.MudRatio[point][section][location][3][table] = kInfiniteRatio;
    if (location >= 43 && location <= 46) core::D().Work.MemberForce[location - 42].Ratio = kInfiniteRatio;
    if (location == 0) MarkShearNotChecked(point, section);
}

// Design strengths are the characteristic values over the ultimate material factors, each rounded
// to 0.1, and C = 1700·fcd is rounded to 1 for CalcReqAs. A factor of 0 or less gives a strength
// of 0.
UltConst GetUltConst() {
    const core::DesignData& d = core::D();
    UltConst k;
    k.fyd = core::RoundValue(StrengthOver(d.Inp.Fyk, d.Fac.GammaSUlt), 0.1);
    k.fcd = core::RoundValue(StrengthOver(d.Inp.Fck, d.Fac.GammaCUlt), 0.1);
    k.C = core::RoundValue(1700.0 * k.fcd, 1.0);
    return k;
}

// Capacity (1 - p·(fyd/fcd)/1.7)·As·fyd·d/γb with p = As/(d·1000) rounded to 0.00001, e.g. As 1000
// and d 500 give p = 0.002. Any input that is not above 0 gives 0.
double CalcMudN(double As, double d, double gammaB, const UltConst& k) {
    if (As <= 0.0 || d <= 0.0 || gammaB <= 0.0 || k.fyd <= 0.0 || k.fcd <= 0.0) return 0.0;
    const double p = core::RoundValue(As / (d * 1000.0), 0.00001);
    return (1.0 - p * (k.fyd / k.fcd) / 1.7) * As * k.fyd * d / gammaB;
}

// A capacity of 0, as CalcMudN gives for bad input, stores capacity 0 but ratio kInfiniteRatio;
// only a negative capacity stores an infinite capacity. The ratio is returned so Get_Mud1 can
// judge the cell.
double StoreMud(int point, int section, int location, int table, int slot, double mudN,
                double Md, double gammaI) {
    core::ResultData& r = core::D().Res;
    r.Mud[point][section][location][slot][table] =
        mudN < 0.0 ? kInfiniteRatio : core::RoundValue(mudN * 0.000001, 0.001);
    const double ratio = mudN > 0.0 ? core::RoundValue(gammaI * Md / mudN, 0.01) : kInfiniteRatio;
    r.MudRatio[point][section][location][slot][table] = ratio;
    return ratio;
}

// Solves the quadratic for the area, (d - √(d² - 4·γb·γi·M/C))·C/(2·fyd), rounded to 1. C ≤ 0
// forces a negative root, so it shares the message path with fyd ≤ 0. On failure asReq is left as
// it was and -1 is returned.
int CalcReqAs(double M, double d, double gammaB, double gammaI, const UltConst& k,
              double& asReq, const std::string& place) {
    const double disc = (k.C > 0.0) ? d * d - 4.0 * gammaB * gammaI * M / k.C : -1.0;
    if (disc < 0.0 || k.fyd <= 0.0) {
        plat::MsgBox("鉄筋量オーバー計算を終了します(ルート内が負)!\r" + place,
                     plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
        return -1;
    }
    asReq = core::RoundValue((d - std::sqrt(disc)) * k.C / (2.0 * k.fyd), 1.0);
    return 0;
}

// Writes the bar pair's diameters, pitch and area (As·0.01 to 0.01) into the results before
// judging. The cell fails when either ratio is above 1.0, or at locations 43..46 when the pull-out
// ratio is above 1.0 where pull-out acts.
int Get_Mud1(int point, int section, int location, int dia1, int dia2, int direction) {
    core::DesignData& dd = core::D();
    const int t = CellTable(location, direction);
    const UltConst k = GetUltConst();
    const auto& mom = dd.Work.MomSummary;
    // The moments are scaled by 10^6 and the depth by 10 so they match the units of As in
    // CalcMudN.
    const double Md = mom[point][section][location][1][t] * 1000000.0;
    const double MdEq = mom[point][section][location][3][t] * 1000000.0;
    const double d = dd.Res.EffDepth[point][section][location][t] * 10.0;

    const double As = GetCellBarArea(point, section, location, t, dia1, dia2);
    if (As == 0.0) {
        plat::MsgBox("鉄筋量を求められませんでした。Get_Mud1()");
        MarkUltNotChecked(point, section, location, t);
        return kCellNotChecked;
    }

    core::ResultData& r = dd.Res;
    r.BarDia1[point][section][location][t] = static_cast<std::int16_t>(dia1);
    r.BarDia2[point][section][location][t] = static_cast<std::int16_t>(dia2);
    r.BarPitch[point][section][location][t] = GetCellBarPitch(point, section, location, t, dia2);
    r.BarAs[point][section][location][t] = core::RoundValue(As * 0.01, 0.01);

    const double ratio1 = StoreMud(point, section, location, t, 1,
                                   CalcMudN(As, d, dd.Fac.GammaBBendUlt, k), Md, dd.Fac.GammaIUlt);
    const double ratio3 = StoreMud(point, section, location, t, 3,
                                   CalcMudN(As, d, dd.Fac.GammaBBendUltEq, k), MdEq,
                                   dd.Fac.GammaIUltEq);
    int result = kCellPass;
    if (ratio1 > 1.0 || ratio3 > 1.0) result = kCellFail;

    if (location >= 43 && location <= 46) {
        const double pull = EvalPullOut(location, As, 0.001);
        if (pull > 1.0 && PullOutActsAt(location, point)) result = kCellFail;
    }
    // Footing sections 1 and 2 also run the shear check with the same bars, into
    // FootShearRebar[section].
    if (location == 0 && section >= 1 && section <= 2) {
        Get_Vyd1(point, section, 0, dia1, dia2, r.FootShearRebar[section]);
    }
    return result;
}

}  // namespace design_lsd
