// The ※ mark of a check cell: its serviceability ratio exceeds its ultimate
// safety ratio.
#include "core/design_data.h"
#include "design_lsd/section_checks.h"

namespace design_lsd {

namespace {

// The footing's serviceability shear ratio is compared with the limit 0.7.
constexpr double kFootSvcShearLimit = 0.7;

void TakeLarger(double& best, double candidate) {
    if (candidate > best) best = candidate;
}

}  // namespace

int ChkSvcMark(int point, int section, int location, int direction) {
    core::DesignData& d = core::D();
    const int t = CellTable(location, direction);
    const bool footing = location == 0;
    const bool footCell = footing && point >= 1 && point <= 2 && section >= 1 && section <= 2;

    double wlim = d.Res.CrackWlim[location][t];
    if (footing) {
        wlim = GetFootCrackWlim(point);
        d.Res.CrackWlim[0][t] = wlim;
    }

    // Ultimate ratio: bending, pull-out, footing shear.
    double u = 0.0;
    const double mud1 = d.Res.MudRatio[point][section][location][1][t];
    if (mud1 > 0.0) TakeLarger(u, mud1);
    if (HasSeismicMoment(location, t)) TakeLarger(u, d.Res.MudRatio[point][section][location][3][t]);
    if (location >= 43 && location <= 46 && PullOutActsAt(location, point)) {
        TakeLarger(u, d.Work.MemberForce[location - 42].Ratio);
    }
    if (footCell) {
        TakeLarger(u, d.Work.ReqRebar[point][section][1].RatioVyd);
        TakeLarger(u, d.Work.ReqRebar[point][section][3].RatioVyd);
    }

    // Serviceability ratio: only the checks of this calculation, only
    // against a limit above 0.
    double s = 0.0;
    if (wlim > 0.0) {
        const double crack = d.Res.CrackW[point][section][location][t] / wlim;
        if (crack > 0.0) TakeLarger(s, crack);
    }
    const double sigmaLimit = 0.4 * d.Inp.Fck;
    if (d.Opt.H19Flg == 1 && d.Opt.DesignMethodSw == 1 && sigmaLimit > 0.0) {
        TakeLarger(s, d.Res.SigmaCd[point][section][location][t] / sigmaLimit);
    }
    if (d.Opt.ChlorideSw == 2) TakeLarger(s, d.Res.ChlorideRes[point][section][location][t].Ratio);
    if (footCell) TakeLarger(s, d.Work.ReqRebar[point][section][2].RatioVyd / kFootSvcShearLimit);

    return ((u >= 0.001 || s >= 0.001) && u < s) ? 1 : 0;
}

}  // namespace design_lsd
