// The chloride-ion check (Fick's diffusion into cracked concrete) and the
// compressive-stress check of the cracked section, both at the
// serviceability limit state.
#include <cmath>

#include "core/design_data.h"
#include "core/numeric.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "platform/platform.h"

namespace design_lsd {

// This picks the index into C0 by surface: the footing uses 4 and partitions 43–46 use 5.
// Locations 1–32 use 0 when even and 1 when odd, and any other location uses 2 or 3 the same way.
int ChlorideSurfaceEntry(int location) {
    if (location == 0) return 4;
    if (location >= 43 && location <= 46) return 5;
    if (location >= 1 && location <= 32) return location % 2 == 0 ? 0 : 1;
    return location % 2 == 0 ? 2 : 3;
}

double CalcChlorideG(int point, int section, int location, double w, double wlim,
                     double sigmaSe, double c, int direction) {
    const core::DesignData& d = core::D();
    const core::ChlorideSetRec& cl = d.Inp.ChlorideSet;
    const int t = CellTable(location, direction);
    core::ChlorideResRec& res = core::D().Res.ChlorideRes[point][section][location][t];
    // The cover is stored before any early return, so the record shows it even when the check
    // cannot be made.
    res.Cover = c;

    const double es = d.Inp.Es * 1000.0;
    // The crack ratio is 3·(σse/Es + εcsd); an infinite σse (no steel) or an Es of 0 gives an
    // infinite ratio, which leaves Dd at 0 below.
    const double crackRatio = (es > 0.0 && std::isfinite(sigmaSe))
                                  ? core::RoundValue(3.0 * (sigmaSe / es + GetShrinkStrain(location)), 0.000001)
                                  : kInfiniteRatio;
    res.CrackRatio = crackRatio;
    double dd = 0.0;
    // Dd = (w/wlim)²·ratio·D0 + γc·Dk, so w = 0.1 and wlim = 0.2 put a factor of 0.25 on ratio·D0.
    if (wlim > 0.0 && std::isfinite(w) && std::isfinite(crackRatio)) {
        const double wr = w / wlim;
        dd = core::RoundValue(wr * wr * crackRatio * cl.D0 + d.Fac.GammaCSvc * cl.Dk, 0.000001);
    }
    const double dt = dd * cl.DesignLife;
    if (dd <= 0.0 || dt <= 0.0 || cl.Clim <= 0.0) {
        // No limit, no diffusion or no corrosion limit: the check cannot be
        // made and must not pass.
        res.Dd = 0.0;
        res.Cd = 0.0;
        res.Ratio = kInfiniteRatio;
        return res.Ratio;
    }
    // The 0.1 scales the cover c, which is held in mm, before x = c/(2√(Dd·t)) is formed.
    const double x = 0.1 * c / (2.0 * std::sqrt(dt));
    res.Dd = dd;
    // Cd = γcl·C0·(1 − erf x), so the larger x is against the diffusion, the smaller Cd becomes.
    res.Cd = core::RoundValue(cl.GammaCl * cl.C0[ChlorideSurfaceEntry(location)] * (1.0 - core::CalcErf(x)),
                              0.000001);
    // Callers fail the check when this ratio exceeds 1.0.
    res.Ratio = core::RoundValue(d.Fac.GammaISvc * res.Cd / cl.Clim, 0.01);
    return res.Ratio;
}

// Returns 0 when σcd is within 0.4·fck, 1 when the pair yields no area and 2 otherwise; only 0
// passes.
int Get_σG1(int point, int section, int location, int dia1, int dia2, int direction) {
    core::DesignData& dd = core::D();
    const int t = CellTable(location, direction);
    const double M = dd.Work.MomSummary[point][section][location][4][t] * 1000000.0;
    const double d = dd.Res.EffDepth[point][section][location][t] * 10.0;
    const double As = GetCellBarArea(point, section, location, t, dia1, dia2);
    core::ResultData& r = dd.Res;
    if (As == 0.0) {
        plat::MsgBox("鉄筋量を求められませんでした。Get_σG1()");
        r.SigmaCd[point][section][location][t] = kInfiniteRatio;
        return 1;
    }
    const double p = d > 0.0 ? core::RoundValue(As / (d * 1000.0), 0.00001) : 0.0;
    const double n = dd.Inp.Ec > 0.0 ? core::RoundValue(dd.Inp.Es / dd.Inp.Ec, 0.1) : 0.0;
    const double np = n * p;
    // For example, n = 7 and p = 0.005 give np = 0.035, k = √(0.001225 + 0.07) − 0.035 = 0.23188
    // and j = 0.923.
    const double k = core::RoundValue(std::sqrt(np * np + 2.0 * np) - np, 0.00001);
    const double j = core::RoundValue(1.0 - k / 3.0, 0.001);
    const double section2 = d * d * k * j * 1000.0;
    // A section without a compression zone has no capacity: never passes.
    const double sigmaC = section2 > 0.0 ? 2.0 * M / section2 : kInfiniteRatio;
    const double sigmaCd = dd.Fac.GammaISvc * sigmaC;

    // The pair being checked becomes the cell's stored arrangement, overwriting its diameters,
    // pitch and area.
    r.BarDia1[point][section][location][t] = static_cast<std::int16_t>(dia1);
    r.BarDia2[point][section][location][t] = static_cast<std::int16_t>(dia2);
    r.BarPitch[point][section][location][t] = GetCellBarPitch(point, section, location, t, dia2);
    r.BarAs[point][section][location][t] = core::RoundValue(As * 0.01, 0.01);
    r.LeverArmJ[point][section][location][t] = j;
    r.SigmaCd[point][section][location][t] = std::isnan(sigmaCd) ? kInfiniteRatio : sigmaCd;
    r.ChkResultC[point][section][location][t] = p;

    // An fck of 0 or less gives no limit and never passes.
    const double limit = 0.4 * dd.Inp.Fck;
    return (limit > 0.0 && limit >= r.SigmaCd[point][section][location][t]) ? 0 : 2;
}

}  // namespace design_lsd
