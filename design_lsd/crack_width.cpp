// Serviceability check of one cell: crack width, then the chloride ion and
// the compressive stress where the options ask for them.
#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"
#include "rebar/bar_dia.h"

namespace design_lsd {

namespace {


// Stored values may be +infinity (no steel); rounding keeps them so.
double RoundFinite(double value, double unit) {
    return std::isfinite(value) ? core::RoundValue(value, unit) : value;
}


}  // namespace

// The compressive-stress check runs only when H19Flg and DesignMethodSw are both 1.
bool CompressiveStressChecked() {
    const core::OptionData& o = core::D().Opt;
    return o.H19Flg == 1 && o.DesignMethodSw == 1;
}

// Chloride and stress results are overwritten only when their checks are on, so the values of
// checks that are not made stay as they were.
void MarkSvcNotChecked(int point, int section, int location, int table) {
    core::ResultData& r = core::D().Res;
    r.CrackW[point][section][location][table] = kInfiniteRatio;
    if (core::D().Opt.ChlorideSw == 2) r.ChlorideRes[point][section][location][table].Ratio = kInfiniteRatio;
    if (CompressiveStressChecked()) r.SigmaCd[point][section][location][table] = kInfiniteRatio;
}

SvcConst GetSvcConst(int location) {
    const core::DesignData& d = core::D();
    SvcConst k;
    k.n = d.Inp.Ec > 0.0 ? core::RoundValue(d.Inp.Es / d.Inp.Ec, 0.1) : 0.0;
    // k1, k2, k3 and F are set only under this rule; otherwise they keep the defaults of SvcConst.
    k.rule2002 = d.Opt.ChlorideSw == 2 || d.Opt.H19Flg == 1;
    if (k.rule2002) {
        k.k1 = d.Inp.ChlorideSet.K1;
        if (d.Opt.K2InputFlg == 1) {
            k.k2 = d.Inp.K2Value;
        } else {
            // With fck 24 and γc 1.0, k2 = 15/44 + 0.7 ≈ 1.041.
            const double fc = d.Fac.GammaCSvc > 0.0 ? d.Inp.Fck / d.Fac.GammaCSvc : 0.0;
            k.k2 = 15.0 / (fc + 20.0) + 0.7;
        }
        // The number of tension bar layers as a whole number, halves to even.
        const double m = std::nearbyint(d.Inp.ChlorideSet.LayerCnt);
        // k3 = 5(m+2)/(7m+8), so one layer gives 1.0 and two layers give 20/22 ≈ 0.909.
        const double den = 7.0 * m + 8.0;
        k.k3 = den != 0.0 ? 5.0 * (m + 2.0) / den : 0.0;
        k.F = 1.1 * k.k1 * k.k2 * k.k3;
    }
    k.epsCsd = GetShrinkStrain(location);
    return k;
}

CrackEval EvalCrackWidth(int point, int section, int location, int table, double As,
                         int dia1, int dia2, double cs, const SvcConst& k) {
    const core::DesignData& dd = core::D();
    CrackEval e;
    // Multiplying by 10⁶ gives the moment in N·mm, and multiplying by 10 gives the depth in mm, as
    // in the other checks.
    const double Ms = dd.Work.MomSummary[point][section][location][2][table] * 1000000.0;
    const double d = dd.Res.EffDepth[point][section][location][table] * 10.0;
    const double Es = dd.Inp.Es;

    // Only a positive area and depth yield p, k and j; a lever of 0 or less gives an infinite σse
    // and so an infinite W.
    if (As > 0.0 && d > 0.0) {
        e.p = core::RoundValue(As / (d * 1000.0), 0.00001);
        const double np = k.n * e.p;
        e.k = core::RoundValue(std::sqrt(np * np + 2.0 * np) - np, 0.00001);
        e.j = core::RoundValue(1.0 - e.k / 3.0, 0.00001);
    }
    const double lever = As * e.j * d;
    e.sigmaSe = lever > 0.0 ? core::RoundValue(Ms / lever, 0.001) : kInfiniteRatio;

    // The footing takes its cover and limit from its point; other locations use the stored cover
    // in mm and a limit equal to the location's factor times that cover.
    if (location == 0) {
        e.c = GetFootCrackCover(point);
        e.Wlim = GetFootCrackWlim(point) * 10.0;
    } else {
        e.c = dd.Res.CrackCover[location][table] * 10.0;
        e.Wlim = rebar::GetPointFactor(location) * e.c;
    }
    // The smaller of two diameters sets φ; without a second bar, or when the second bar is larger,
    // the first diameter does.
    e.phi = rebar::Get_Φ((dia2 > 0 && dia2 < dia1) ? dia2 : dia1);
    // The spacing is 4c + 0.7(cs − φ), so c = 70, cs = 125 and φ = 22 give 280 + 72.1 = 352.1 mm.
    const double spacing = 4.0 * e.c + 0.7 * (cs - e.phi);
    if (std::isfinite(e.sigmaSe) && Es > 0.0) {
        e.W = spacing * k.F * (e.sigmaSe / (Es * 1000.0) + k.epsCsd);
    } else {
        e.W = kInfiniteRatio;
    }
    return e;
}

// Values go back into their stored units: pitch is multiplied by 0.1, area by 0.01 and crack width
// by 0.1.
void StoreCrackWidth(int point, int section, int location, int table, double As, int dia1,
                     int dia2, double cs, const CrackEval& e) {
    core::ResultData& r = core::D().Res;
    r.BarDia1[point][section][location][table] = static_cast<std::int16_t>(dia1);
    r.BarDia2[point][section][location][table] = static_cast<std::int16_t>(dia2);
    r.BarPitch[point][section][location][table] = core::RoundValue(cs * 0.1, 0.1);
    r.BarAs[point][section][location][table] = core::RoundValue(As * 0.01, 0.01);
    r.SigmaSe[point][section][location][table] = e.sigmaSe;
    r.CrackW[point][section][location][table] = RoundFinite(e.W * 0.1, 0.0001);
    r.CrackWlim[location][table] = core::RoundValue(e.Wlim * 0.1, 0.0001);
    r.ChkResultC[point][section][location][table] = e.p;
}

// Evaluates one given pair at a cell, stores it, and returns kCellNotChecked, kCellFail or
// kCellPass.
int Get_W1(int point, int section, int location, int dia1, int dia2, int direction) {
    const int t = CellTable(location, direction);
    const SvcConst k = GetSvcConst(location);
    const double As = GetCellBarArea(point, section, location, t, dia1, dia2);
    if (As == 0.0) {
        plat::MsgBox("鉄筋量を求められませんでした。Get_W1");
        MarkSvcNotChecked(point, section, location, t);
        return kCellNotChecked;
    }
    const double cs = GetCellBarPitch(point, section, location, t, dia2) * 10.0;
    const CrackEval e = EvalCrackWidth(point, section, location, t, As, dia1, dia2, cs, k);
    StoreCrackWidth(point, section, location, t, As, dia1, dia2, cs, e);

    const core::ResultData& r = core::D().Res;
    const double crackW = r.CrackW[point][section][location][t];
    const double crackWlim = r.CrackWlim[location][t];
    int result = kCellPass;
    // The stored, rounded values decide the result, and a limit of 0 or less always fails.
    if (crackWlim <= 0.0 || crackW > crackWlim) result = kCellFail;

    if (core::D().Opt.ChlorideSw == 2) {
        // Multiplying by 10 hands the stored cm values back in mm, so the chloride check sees
        // exactly what was stored.
        const double ratio = CalcChlorideG(point, section, location, crackW * 10.0, crackWlim * 10.0,
                                           r.SigmaSe[point][section][location][t], e.c, t);
        if (ratio > 1.0) result = kCellFail;
    }
    if (CompressiveStressChecked()) {
        if (Get_σG1(point, section, location, dia1, dia2, t) != 0) result = kCellFail;
    }
    return result;
}

}  // namespace design_lsd
