// Partition-wall pull-out at the ultimate limit state: the tension capacity
// of the bars crossing the joint against the pull-out force.
#include "core/design_data.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"

namespace design_lsd {

void GetPullOutFactors(const core::PullOutRec& rec, double& gammaI, double& gammaB) {
    const core::FactorData& f = core::D().Fac;
    // State 3 selects the seismic factors; every other State value, including 0, selects the
    // normal ones.
    if (rec.State == 3) {
        gammaI = f.GammaIUltEq;
        gammaB = f.GammaBBendUltEq;
    } else {
        gammaI = f.GammaIUlt;
        gammaB = f.GammaBBendUlt;
    }
}

bool PullOutActsAt(int location, int point) {
    // Locations 44 and 46 count only at point 1 when PullRangeSw is 1. Every other location
    // returns true.
    if (location == 44 || location == 46) return point == 1 || core::D().Opt.PullRangeSw != 1;
    return true;
}

double EvalPullOut(int location, double As, double tudUnit) {
    if (location < 42 || location > 46) return 0.0;
    // Location 42 maps to MemberForce 0, and 43 .. 46 map to 1 .. 4.
    core::PullOutRec& rec = core::D().Work.MemberForce[location - 42];
    GetPullOutFactors(rec, rec.GammaI, rec.GammaB);
    const double fyd = GetUltConst().fyd;
    const double td = rec.T * 1000.0;
    // For example, As 1000 mm2, fyd 345 and γb 1.1 give TudN 313636 N, stored as Tud 313.64 with a
    // unit of 0.01.
    const double tudN = rec.GammaB > 0.0 ? As * fyd / rec.GammaB : 0.0;
    rec.Ratio = tudN > 0.0 ? core::RoundValue(td * rec.GammaI / tudN, 0.001) : kInfiniteRatio;
    rec.Tud = core::RoundValue(tudN / 1000.0, tudUnit);
    return rec.Ratio;
}

// BarAs is in cm2 per metre, and ×100 gives mm2; for example, 12.5 becomes 1250.
void CalcPullOutBarG(int location, double As) { EvalPullOut(location, As * 100.0, 0.01); }

}  // namespace design_lsd
