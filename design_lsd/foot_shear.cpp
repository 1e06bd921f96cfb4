// Shear capacity of a footing cell for the three states of the limit-state
// method: concrete Vcd, shear reinforcement Vsd and their sum Vyd.
#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"

namespace design_lsd {

namespace {

constexpr double kPi = 3.14159265358979;

// Factors of one case: 1 ultimate normal, 2 serviceability, 3 ultimate
// seismic.
struct ShearFactors {
    double gs, gc, gi, gbc, gbs;
};

ShearFactors CaseFactors(int k) {
    const core::FactorData& f = core::D().Fac;
    if (k == 2) return {f.GammaSSvc, f.GammaCSvc, f.GammaISvc, f.GammaBSvc, f.GammaBSvc};
    if (k == 3)
        return {f.GammaSUlt, f.GammaCUlt, f.GammaIUltEq, f.GammaBShearConcUltEq, f.GammaBShearBarUltEq};
    return {f.GammaSUlt, f.GammaCUlt, f.GammaIUlt, f.GammaBShearConcUlt, f.GammaBShearBarUlt};
}

// What the three cases share.
struct ShearCommon {
    double d = 0;      // mm
    double betaD = 0;
    double betaP = 0;
    double aw = 0;     // mm2
    double z = 0;      // mm
    double pw = 0;     // per cent for FootShearSw = 1, a ratio for 2
    double s = 0;      // mm
    double theta = 0;  // degrees
};

// Area of the shear bars of one set: none for a diameter outside the
// bar-area table (0 or less means no shear reinforcement).
double ShearBarArea(const core::FootShearRebarRec& shear) {
    const auto& area = core::D().Tbl.BarArea;
    if (shear.Dia <= 0 || shear.Dia >= static_cast<int>(area.size())) return 0.0;
    return core::RoundValue(shear.BarCnt * area[shear.Dia], 0.01);
}

ShearCommon CommonValues(double d, double As, int sw, core::FootShearRebarRec& shear) {
    ShearCommon c;
    c.d = d;
    const double p = d > 0.0 ? core::RoundValue(As / (d * 1000.0), 0.00001) : 0.0;
    double betaD = d > 0.0 ? std::pow(1000.0 / d, 0.25) : 1.5;
    if (betaD > 1.5) betaD = 1.5;
    c.betaD = core::RoundValue(betaD, 0.00001);
    double betaP = (sw == 2) ? (1.0 + std::sqrt(100.0 * p)) / 2.0 : std::pow(100.0 * p, 1.0 / 3.0);
    if (betaP > 1.5) betaP = 1.5;
    c.betaP = core::RoundValue(betaP, 0.00001);
    c.aw = ShearBarArea(shear);
    shear.AwLsd = c.aw;
    c.z = core::RoundValue(d / 1.15, 0.1);
    c.theta = shear.Angle;
    c.s = shear.Spacing;
    // pw enters kv of the deep beam (FootShearSw = 1) in per cent, and the
    // threshold 0.002 and (100·pw)^(1/3) of the 2007 deep beam as a ratio.
    if (c.aw > 0.00001 && d > 0.00001) {
        if (sw == 1) c.pw = c.aw / (d * 1000.0) * 100.0;
        if (sw == 2) c.pw = c.aw / (d * 1000.0);
    }
    if (sw == 2 && c.pw < 0.002) c.pw = 0.0;
    return c;
}

// Demand over capacity; a capacity of 0 or less never passes.
double ShearRatio(double gi, double vd, double capacity) {
    return capacity > 0.0 ? gi * vd / capacity : kInfiniteRatio;
}

void CheckCase(int point, int section, int k, int sw, const ShearCommon& c) {
    const core::DesignData& dd = core::D();
    const ShearFactors g = CaseFactors(k);
    core::FootShearChkRec& rec = core::D().Work.ReqRebar[point][section][k];
    const double d = c.d;
    const double betaN = 1.0;

    const double fwyd = g.gs > 0.0 ? core::RoundValue(dd.Inp.Fyk / g.gs, 0.1) : 0.0;
    const double fcd = g.gc > 0.0 ? core::RoundValue(dd.Inp.Fck / g.gc, 0.1) : 0.0;
    const double fvcd = core::RoundValue(0.2 * std::pow(fcd, 1.0 / 3.0), 0.001);
    const double fdd = 0.19 * std::sqrt(fcd);

    const double Md = dd.Work.MomSummary[point][section][0][k][0];
    const double Vd = rec.Vd;
    const double a = std::fabs(Vd) > 0.00001 ? Md / Vd : 0.0;
    const double aOverD = d > 0.00001 ? a / (d / 1000.0) : 0.0;
    const double betaA = d > 0.00001 ? 5.0 / (1.0 + aOverD * aOverD) : 0.0;
    const double concBase = g.gbc > 0.0 ? 1000.0 * d / g.gbc : 0.0;

    double vcd = (sw == 0) ? c.betaD * c.betaP * betaN * fvcd * concBase
                           : c.betaD * c.betaP * betaA * fdd * concBase;
    vcd = core::RoundValue(vcd / 1000.0, 0.001);

    double betaW = 0.0;
    if (sw == 2 && c.aw > 0.00001 && d > 0.00001 && fcd > 0.0) {
        betaW = 4.2 * std::pow(100.0 * c.pw, 1.0 / 3.0) * (aOverD - 0.75) / std::sqrt(fcd);
        if (betaW < 0.0) betaW = 0.0;
        betaW = core::RoundValue(betaW, 0.00001);
    }

    double vsd = 0.0;
    if (c.s > 0.0 && g.gbs > 0.0) {
        const double th = c.theta * kPi / 180.0;
        vsd = (std::sin(th) + std::cos(th)) * fwyd * c.aw / c.s * c.z / g.gbs;
    }
    double kv = 1.0;
    if (sw == 1 && c.aw > 0.00001 && d > 0.00001) {
        kv = 0.3 * aOverD - 0.17 + 0.33 / c.pw;
        if (kv > 1.0) kv = 1.0;
    }
    vsd = core::RoundValue(kv * vsd / 1000.0, 0.001);

    if (sw == 2) {
        vcd = core::RoundValue((betaN * c.betaD + betaW) * c.betaP * betaA * fdd * concBase / 1000.0,
                               0.001);
        vsd = 0.0;
    }
    const double vyd = vcd + vsd;

    rec.GammaS = g.gs;
    rec.GammaC = g.gc;
    rec.GammaI = g.gi;
    rec.GammaBc = g.gbc;
    rec.GammaBs = g.gbs;
    rec.BetaD = c.betaD;
    rec.BetaP = c.betaP;
    rec.BetaN = betaN;
    rec.Fvcd = fvcd;
    rec.Vcd = vcd;
    rec.RatioVcd = ShearRatio(g.gi, Vd, vcd);
    rec.Fwyd = fwyd;
    rec.Z = c.z;
    rec.Vsd = vsd;
    rec.Vyd = vyd;
    rec.RatioVyd = ShearRatio(g.gi, Vd, vyd);
    rec.BetaA = betaA;
    rec.Fdd = fdd;
    rec.BetaW = betaW;
}

}  // namespace

void MarkShearNotChecked(int point, int section) {
    if (point < 1 || point > 2 || section < 1 || section > 2) return;
    for (int k = 1; k <= 3; ++k) {
        core::FootShearChkRec& rec = core::D().Work.ReqRebar[point][section][k];
        rec.RatioVcd = kInfiniteRatio;
        rec.RatioVyd = kInfiniteRatio;
    }
}

int Get_Vyd1(int point, int section, int location, int dia1, int dia2,
             core::FootShearRebarRec& shear) {
    (void)location;  // always the footing (0)
    if (point < 1 || point > 2 || section < 1 || section > 2) return 0;
    const core::DesignData& dd = core::D();
    const double As = GetCellBarArea(point, section, 0, 0, dia1, dia2);
    if (As == 0.0) {
        plat::MsgBox("鉄筋量を求められませんでした。Get_Vyd1()");
        MarkShearNotChecked(point, section);
        return 0;
    }
    // The shear sections keep their effective depths two points above the
    // bending check points.
    const double d = dd.Res.EffDepth[point + 2][section][0][0] * 10.0;
    const int sw = dd.Opt.FootShearSw;
    const ShearCommon c = CommonValues(d, As, sw, shear);
    for (int k = 1; k <= 3; ++k) CheckCase(point, section, k, sw, c);
    return 0;
}

}  // namespace design_lsd
