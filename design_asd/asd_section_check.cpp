/*
 * Checks one cell of the allowable-stress design. CalcAsdSection turns a moment, an effective
 * depth and a bar area into the rounded p, k, j, σs and σc of a cracked one-metre strip.
 * CalcAsdFootShear reuses it at zero moment to get the j' of the footing's shear section, then
 * derives τ, Vc, Vs and Aw. CalcCellFootShear and StoreCellFootShear move that shear between the
 * kernel and the shared arrays, converting kN, cm and cm2 to N, mm and mm2 and back. Get_σ1 reads
 * one cell from core::D(), runs the kernel, writes the arrangement and its stresses, and compares
 * them with σsa and σca.
 */
#include "design_asd/asd_section_check.h"

#include <cmath>

#include "core/design_data.h"
#include "core/rounding.h"
#include "platform/platform.h"
#include "rebar/bar_select.h"

namespace design_asd {

namespace {

// Used only to turn the shear-bar angle from degrees into radians.
constexpr double kPi = 3.14159265358979;

// Every stored value goes through this, so the stresses are computed from the same rounded p, k
// and j that the report shows.
double R(double value, double unit) { return core::RoundValue(value, unit, core::RoundProject); }

// isfinite is tested first, so NaN and infinity are rejected along with zero and negative values.
bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// The allowable stresses σsa and σca are usable.
bool AllowablesUsable() {
    // Index 1 is σsa and index 2 is σca, the same entries Get_σ1 compares against; index 3 (τa) is
    // used only by the footing shear.
    const core::Arr<double, 3>& a = core::D().Inp.DesignCond.AllowStress;
    return Positive(a[1]) && Positive(a[2]);
}

}  // namespace

bool CalcAsdSection(double momentNmm, double dMm, double asMm2, AsdSection& out) {
    if (!Positive(dMm) || !Positive(asMm2) || !std::isfinite(momentNmm)) return false;
    AsdSection s;
    const double n = kModularRatio;
    // p = As / (b·d); for example, As = 1000 mm2 and d = 500 mm give 1000 / 500000 = 0.002.
    s.p = R(asMm2 / (dMm * kStripWidth), 0.00001);
    // k = √((np)² + 2np) − np; with n = 15 and p = 0.002, np = 0.03 and √0.0609 = 0.24678, so k =
    // 0.21678.
    s.k = R(std::sqrt((n * s.p) * (n * s.p) + 2.0 * n * s.p) - n * s.p, 0.00001);
    // Continuing the example, j = 1 − 0.21678 / 3 = 0.92774.
    s.j = R(1.0 - s.k / 3.0, 0.00001);
    if (!Positive(s.k) || !Positive(s.j)) return false;
    // σs = M / (As·j·d); M = 100 kN·m = 1e8 N·mm gives 1e8 / 463870 = 215.6 N/mm2.
    s.sigmaS = R(momentNmm / (asMm2 * s.j * dMm), 0.1);
    // σc = 2M / (k·j·b·d²); the same example gives 2e8 / 5.028e7 = 3.98 N/mm2.
    s.sigmaC = R(2.0 * momentNmm / (dMm * dMm * s.k * s.j * kStripWidth), 0.01);
    out = s;
    return true;
}

bool CalcAsdFootShear(double shearN, double dShearMm, double asMm2, double tauA, double sigmaSa,
                      double spacingMm, double angleDeg, AsdFootShear& out) {
    AsdFootShear f;
    // A zero moment is passed because only p', k' and j' of the shear section are needed; its σs
    // and σc come out 0.
    if (!CalcAsdSection(0.0, dShearMm, asMm2, f.shearSection)) return false;
    const double j = f.shearSection.j;
    // τ = S / (j'·b·d').
    f.tau = R(shearN / (j * kStripWidth * dShearMm), 0.01);
    f.vc = R(0.5 * tauA * kStripWidth * j * dShearMm, 0.001);
    f.vs = R(shearN - f.vc, 0.001);
    // Vs is dropped to 0 whenever τ is below τa, even if S exceeds Vc; the next line also clamps a
    // negative remainder to 0.
    if (f.tau < tauA) f.vs = 0.0;
    if (f.vs < 0.0) f.vs = 0.0;
    const double theta = angleDeg * kPi / 180.0;
    // The denominator is not positive when σsa, j' or d' is zero, or when sin θ + cos θ ≤ 0; Aw is
    // then 0.
    const double denom = sigmaSa * j * dShearMm * (std::sin(theta) + std::cos(theta));
    f.aw = denom > 0.0 ? spacingMm * f.vs / denom : 0.0;
    // Also catches NaN, which fails the comparison.
    if (!(f.aw > 0.0)) f.aw = 0.0;
    out = f;
    return true;
}

bool CalcCellFootShear(int point, int section, int table, double asMm2, AsdFootShear& out) {
    const core::DesignData& d = core::D();
    const core::FootShearRebarRec& bars = d.Res.FootShearRebar[section];
    const core::Arr<double, 3>& a = d.Inp.DesignCond.AllowStress;
    // Vd is converted from kN to N and the depth from cm to mm; the depth comes from row point +
    // 2, which holds the shear section.
    return CalcAsdFootShear(d.Work.ReqRebar[point][section][1].Vd * 1000.0,
                            d.Res.EffDepth[point + 2][section][0][table] * 10.0, asMm2, a[3], a[1],
                            bars.Spacing, bars.Angle, out);
}

void StoreCellFootShear(int point, int section, int table, const AsdFootShear& f) {
    core::DesignData& d = core::D();
    core::FootShearChkRec& rec = d.Work.ReqRebar[point][section][1];
    rec.Tau = f.tau;
    // Vs and Vc are converted from N to kN; Aw is rounded to whole mm2 and then converted to cm2,
    // so 1234.6 mm2 is stored as 12.35.
    rec.Vs = f.vs * 0.001;
    rec.Vc = f.vc * 0.001;
    rec.Aw = R(f.aw, 1.0) * 0.01;
    core::FootShearRebarRec& bars = d.Res.FootShearRebar[section];
    // A bar size outside 0 .. 51 reads table entry 0 rather than indexing past the table.
    const int dia = bars.Dia >= 0 && bars.Dia <= 51 ? bars.Dia : 0;
    // The area of one bar in cm2 times the bars per metre (1000 / Spacing); for example, 200 at a
    // spacing of 250 gives 2.00 × 4 = 8.00.
    bars.AwAsd = bars.Spacing > 0.000001 ? R(d.Tbl.BarArea[dia] * 0.01 * (1000.0 / bars.Spacing), 0.01)
                                         : 0.0;
    d.Res.LeverArmJ[point + 2][section][0][table] = f.shearSection.j;
}

double CellBarPitch(int dia2, int stateFlg) {
    double pitch = core::D().Pres.RebarPitch;
    // dia2 is an int, so this halves the pitch for any dia2 ≥ 1; for example, 25 becomes 12.5, and
    // setting bit 2 restores it to 25.
    if (dia2 >= 0.1) pitch = pitch / 2.0;
    if ((stateFlg & 2) != 0) pitch = pitch * 2.0;
    return pitch;
}

// For example, T = 50 kN (50000 N) over 1000 mm2 gives 50.000 N/mm2.
double PullOutStress(double tN, double asMm2) { return R(tN / asMm2, 0.001); }

bool PullOutCounts(int location, int point) {
    return location == 43 || location == 45 || point == 1 || core::D().Opt.PullRangeSw != 1;
}

bool IsPartition(int location) { return location >= 43 && location <= 46; }

// Only locations from 51 upward with a nonzero direction use table 1.
int DirTable(int location, int direction) { return location >= 51 && direction != 0 ? 1 : 0; }

void ShowUncomputableMessage(int location, int direction) {
    plat::MsgBox("「" + LocationName(location, direction) +
                     "」に計算できない照査点があります（有効高さが0以下など）。寸法とかぶりを確認してください。",
                 plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

std::int16_t Get_σ1(std::int16_t point, std::int16_t section, std::int16_t location,
                     std::int16_t dia1, std::int16_t dia2, std::int16_t table) {
    core::DesignData& d = core::D();
    core::ResultData& r = d.Res;
    const int p = point, s = section, l = location, t = table;
    const double sigmaSa = d.Inp.DesignCond.AllowStress[1];
    const double sigmaCa = d.Inp.DesignCond.AllowStress[2];

    // Checked before anything is read or stored, so a bad allowable stress leaves the cell's
    // earlier results in place.
    if (!AllowablesUsable()) {
        plat::MsgBox("許容応力度（σsa、σca）が0以下のため照査できません。Get_σ1()");
        return 0;
    }
    // The moment entry at index 1 is converted from kN·m to N·mm.
    const double m = d.Work.MomSummary[p][s][l][1][t] * 1000000.0;
    const double depth = r.EffDepth[p][s][l][t] * 10.0;
    double area = rebar::GetBarArea(dia1, dia2, d.Opt.RebarPitchSw);
    const int stateFlg = r.BarStateFlg[p][s][l][t];
    if ((stateFlg & 2) != 0) area = area * 0.5;
    // The area is halved for the double-pitch bit and then rounded once; that same value feeds the
    // stresses, BarAs and the pull-out.
    const double as = R(area, 1.0);
    if (!(as > 0.0)) {
        // A "not checked" cell: the caller shows it as failing, with no
        // values of an earlier arrangement left to mislead.
        plat::MsgBox("鉄筋量を求められませんでした。Get_σ1()");
        return 0;
    }
    // Footing shear is computed only at location 0, with point and section at most 2.
    const bool footing = l == 0 && p <= 2 && s <= 2;
    AsdSection sec;
    AsdFootShear shear;
    // Both computations finish before any store, so a failure leaves every array of the cell
    // unchanged.
    if (!CalcAsdSection(m, depth, as, sec) || (footing && !CalcCellFootShear(p, s, t, as, shear))) {
        ShowUncomputableMessage(l, t);
        return 0;
    }

    r.BarDia1[p][s][l][t] = dia1;
    r.BarDia2[p][s][l][t] = dia2;
    r.BarPitch[p][s][l][t] = CellBarPitch(dia2, stateFlg);
    r.BarAs[p][s][l][t] = R(as * 0.01, 0.01);
    r.LeverArmJ[p][s][l][t] = sec.j;
    r.AsdChkA[p][s][l][t] = sec.sigmaS;
    r.AsdChkB[p][s][l][t] = sec.sigmaC;
    r.ChkResultC[p][s][l][t] = sec.p;

    std::int16_t result = 1;
    // The comparisons are strict, so a stress equal to its allowable passes; either one alone
    // makes the cell fail.
    if (sec.sigmaS > sigmaSa) result = -1;
    if (sec.sigmaC > sigmaCa) result = -1;

    // The shear is stored but takes no part in the returned verdict.
    if (footing) StoreCellFootShear(p, s, t, shear);
    if (IsPartition(l)) {
        // AsdChkC is written even at points where the pull-out does not count, so it holds the
        // value from the last cell checked for the wall.
        const double sigmaSt = PullOutStress(d.Work.MemberForce[l - 42].T * 1000.0, as);
        r.AsdChkC[l - 42] = sigmaSt;
        if (PullOutCounts(l, p) && sigmaSt > sigmaSa) result = -1;
    }
    return result;
}

int CalcPullOutStressKyo(std::int16_t location, double asCm2) {
    // Only when both checks pass is AsdChkC written; the area is converted from cm2 to mm2 (×100).
    if (location < 42 || location > 46 || !Positive(asCm2)) return -1;
    core::D().Res.AsdChkC[location - 42] =
        PullOutStress(core::D().Work.MemberForce[location - 42].T * 1000.0, asCm2 * 100.0);
    return 0;
}

}  // namespace design_asd
