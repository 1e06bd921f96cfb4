/*
 * Computes the shear fatigue lives of one side of a footing and prints them. Get_NiSFu reads the
 * root moments and shears, the bar area and the effective depth. From these it derives Vcd, Vpd,
 * Vrd, the concrete life and, when shear bars take part, the bar stresses and life. It stores them
 * all in FatShearRes[side][footing]. WriteFatigueShearPages only reads that record, so Get_NiSFu
 * must run first for the same side and footing. The bar fields are Variants, so the pages print
 * either numbers or dash texts.
 */
#include "fatigue/shear_fatigue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/design_data.h"
#include "core/format.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "design_lsd/section_checks.h"
#include "fatigue/cycle_count_text.h"
#include "platform/platform.h"
#include "rebar/bar_dia.h"

namespace fatigue {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTiny = 1e-11;

bool ValidSideAndFooting(int sideNo, int footNo) {
    return sideNo >= 1 && sideNo <= 2 && footNo >= 1 && footNo <= 2;
}

// Life of the concrete section under the shear range vrd with the permanent
// shear vpd: the design shear fatigue strength
// Vrcd = (Vcd - Vpd)·(1 - log N / 11) solved for N at Vrd.
double ConcreteShearLife(double vcd, double vpd, double vrd) {
    const double left = vcd - vpd;
    if (left <= kTiny) return 1.0;  // no strength left: fails at once
    // Example: vcd 300, vpd 100, vrd 50 gives left 200 and x = 11·150/200 = 8.25, so the life is
    // about 1.8e8. A vrd above left makes x negative.
    const double x = 11.0 * (left - vrd) / left;
    // Exponents below −200 take the same floor as kFatMinLife.
    if (x < -200.0) return 2e-200;
    return std::pow(10.0, x);
}

// Whether the shear reinforcement takes part. Spacing 0 means "none", and a
// designation of 0 or less never indexes a bar table.
bool HasShearBars(const core::FootShearRebarRec& bar) {
    return bar.Dia >= 1 && bar.Spacing > 0.0 && bar.AwLsd > 0.0;
}

void StoreNoShearBars(core::FatShearResRec& r) {
    core::Variant* fields[14] = {&r.Kr,  &r.Spacing, &r.Aw,  &r.Z,    &r.Theta,
                                 &r.SigWr, &r.SigWp, &r.K0f, &r.PhiW, &r.AlphaW,
                                 &r.Fuk, &r.GammaS,  &r.Fud, &r.ExpK};
    // The fields are assigned in the order of kNoShearBarTexts, one text each.
    for (int i = 0; i < 14; ++i) *fields[i] = core::VarText(kNoShearBarTexts[i]);
    // Without bars the concrete carries all the shear, so the bar life repeats the concrete life.
    r.LifeW = r.LifeC;
}

// Stresses and life of the shear reinforcement (the share of the shear that
// the bars carry, with kr = 0.5); d in mm, shears in kN.
void StoreShearBars(core::FatShearResRec& r, const core::FootShearRebarRec& bar, double phiW,
                    double d) {
    const core::DesignData& dd = core::D();
    const double alphaW = 0.81 - 0.003 * phiW;
    const double s = bar.Spacing;
    const double aw = bar.AwLsd;
    const double theta = bar.Angle;
    // The lever arm is z = d/1.15 to 0.1; for example, d 450 mm gives 391.3.
    const double z = core::RoundValue(d / 1.15, 0.1);
    const double rad = theta * kPi / 180.0;
    // At 90° this is about 1, and at 45° it is about 1.414.
    const double sc = std::sin(rad) + std::cos(rad);

    // Shears are converted from kN to N.
    const double vr = 1000.0 * r.Vrd;
    const double vp = 1000.0 * r.Vpd;
    const double vc = 1000.0 * r.Vcd;
    const double den = (vr + vp + vc) * sc * z * aw;
    // The 0.5 here is the kr stored below. Example: Vrd 100, Vpd 50, Vcd 200 kN, s 250, Aw 400, z
    // 391.3 and θ 90 give σwr ≈ 22.82 and σwp ≈ 57.0.
    const double share = (vr + vp - 0.5 * vc) * s;
    // The stresses are kept as magnitudes, also where the concrete alone
    // carries the shear.
    double sigWp = den;
    double sigWr = den;
    // When the denominator is near 0, both stresses keep its value instead of being divided by it.
    if (std::fabs(den) > kTiny) {
        sigWp = share * (vc + vp) / den;
        sigWr = share * vr / den;
    }
    // The share turns negative when 0.5·Vc exceeds Vr + Vp, so only magnitudes are kept.
    sigWp = std::fabs(core::RoundValue(sigWp, 0.01));
    sigWr = std::fabs(core::RoundValue(sigWr, 0.01));

    const double gammaS = dd.Fac.GammaSFat;
    const double fud = gammaS > 0.0 ? core::RoundValue(dd.Inp.Fuk / gammaS, 1.0) : 0.0;
    double lifeW = -1.0;
    // The life stays −1 when γs ≤ 0 (fud 0), when the stress range is 0, or when σwp reaches fud.
    if (fud > kTiny && sigWr > kTiny && 1.0 - sigWp / fud > kTiny) {
        lifeW = std::pow(std::pow(10.0, alphaW) * 190.0 * (1.0 - sigWp / fud) / sigWr / gammaS,
                         1.0 / 0.12);
    }

    r.Kr = core::VarNum(0.5);
    r.Spacing = core::VarNum(s);
    r.Aw = core::VarNum(aw);
    r.Z = core::VarNum(z);
    r.Theta = core::VarNum(theta);
    r.SigWr = core::VarNum(sigWr);
    r.SigWp = core::VarNum(sigWp);
    r.K0f = core::VarNum(1.0);
    r.PhiW = core::VarNum(phiW);
    r.AlphaW = core::VarNum(alphaW);
    r.Fuk = core::VarNum(dd.Inp.Fuk);
    r.GammaS = core::VarNum(gammaS);
    r.Fud = core::VarNum(fud);
    r.ExpK = core::VarNum(0.12);
    r.LifeW = lifeW;
}

}  // namespace

int Get_NiSFu(int sideNo, int footNo, int dia1, int dia2, const core::FootShearRebarRec& shearBar) {
    if (!ValidSideAndFooting(sideNo, footNo)) {
        plat::MsgBox("フーチングの側または番号が範囲外です。Get_NiSFu()");
        return -1;
    }
    const core::DesignData& dd = core::D();
    const int q = sideNo;
    const int f = footNo;
    // Root moments and shear forces of the footing by sign class (side),
    // footing and state (1 crest, 2 trough, 3 calm).
    const auto& mom = dd.Res.FatShearUpper[q][f];
    // Index 1 is the crest, 2 the trough and 3 the calm sea, the same as for the moments.
    const auto& shear = dd.Res.FatShearLower[q][f];

    const double As = design_lsd::GetCellBarArea(q, f, 0, 0, dia1, dia2);
    if (As == 0.0) {
        plat::MsgBox("鉄筋量を求められませんでした。Get_NiSFu()");
        return -1;
    }
    // Index q + 2 selects the shear section of the same side; the cm value is converted to mm.
    const double d = dd.Res.EffDepth[q + 2][f][0][0] * 10.0;  // mm
    if (!(d > 0.0)) {
        plat::MsgBox("せん断照査断面の有効高さが0以下です。Get_NiSFu()");
        return -1;
    }
    double phiW = 0.0;
    const bool withBars = HasShearBars(shearBar);
    if (withBars) {
        phiW = rebar::Get_Φ(shearBar.Dia);
        if (!(phiW > 0.0)) return -1;  // Get_Φ has shown its message
    }

    const double vpd = std::fabs(shear[3]);
    // A tie between crest and trough goes to the trough (state 2).
    const int state = std::fabs(shear[2]) >= std::fabs(shear[1]) ? 2 : 1;
    const double vwave = shear[state];

    // pw = As/(bw·d) with bw = 1000 mm; for example, As 2000 and d 450 give 0.0044444.
    const double pw = core::RoundValue(As / (1000.0 * d), 1e-7);
    // For d 450, (1000/450)^0.25 = 1.2210, below the cap of 1.5. With pw 0.0044444 the line below
    // gives βp = 0.7631.
    const double betaD = core::RoundValue(std::min(std::pow(1000.0 / d, 0.25), 1.5), 1e-5);
    const double betaP = core::RoundValue(std::min(std::pow(100.0 * pw, 1.0 / 3.0), 1.5), 1e-5);
    const double gammaC = dd.Fac.GammaCFat;
    const double fcd = gammaC > 0.0 ? core::RoundValue(dd.Inp.Fck / gammaC, 0.1) : 0.0;
    // fcd 24 gives 0.2·2.884 = 0.577.
    const double fvcd = core::RoundValue(0.2 * std::cbrt(fcd), 0.001);
    const double fdd = 0.19 * std::sqrt(fcd);
    const double gammaB = dd.Fac.GammaBFat;

    // When the wave shear is about 0, a is 0 and βa becomes 5.
    const double a = std::fabs(vwave) > 1e-5 ? mom[state] / vwave : 0.0;  // shear span (m)
    const double aOverD = a / (d / 1000.0);
    const double betaA = 5.0 / (aOverD * aOverD + 1.0);
    // FootShearSw 0 uses fvcd, and any other value uses βa·fdd. βn is stored as 1 and not
    // multiplied. Below, bw·d in mm² times the stress is divided by 1000 to give kN.
    const double x = dd.Opt.FootShearSw == 0 ? fvcd : betaA * fdd;
    // A member factor of 0 or less leaves no capacity (never a division by 0).
    const double vcd =
        gammaB > 0.0 ? std::fabs(core::RoundValue(betaD * betaP * x * 1000.0 * d / gammaB / 1000.0, 0.001))
                     : 0.0;
    // Example: Vwave −120 with Vpd 50 gives Vrd 70.
    const double vrd = std::fabs(std::fabs(vwave) - vpd);

    // The record is written only after every check above has passed, so a −1 leaves it unchanged.
    core::FatShearResRec& r = core::D().Res.FatShearRes[q][f];
    r.Pw = pw;
    r.GammaB = gammaB;
    r.BetaD = betaD;
    r.BetaP = betaP;
    r.BetaN = 1.0;
    r.Fvcd = fvcd;
    r.Vcd = vcd;
    r.Vpd = vpd;
    r.Vwave = vwave;
    r.WaveState = static_cast<std::int16_t>(state);
    r.Vrd = vrd;
    // This must precede StoreNoShearBars, which copies LifeC into LifeW.
    r.LifeC = ConcreteShearLife(vcd, vpd, vrd);
    r.BetaA = betaA;
    r.Fdd = fdd;
    if (withBars) {
        StoreShearBars(r, shearBar, phiW, d);
    } else {
        StoreNoShearBars(r);
    }
    return 0;
}

namespace {

// A field that holds a number or a dash text.
std::string FormatVar(int width, int decimals, const core::Variant& v) {
    return v.IsText ? core::FormatNum(width, decimals, v.Text) : core::FormatNum(width, decimals, v.Num);
}

// The life line (field 09) and the mark line (field 10) of a life.
void WriteLifeLines(core::ReportFile& rep, double life) {
    rep.Field(9, CountText(life));
    rep.Field(10, LifeMark(life));
}

void WriteConcreteBlock(core::ReportFile& rep, const core::FatShearResRec& r, double depthCm) {
    // Mirrors Get_NiSFu's choice of x, so the formula line, labels and values shown match what was
    // computed.
    const bool deep = core::D().Opt.FootShearSw != 0;
    const int md = core::D().Pres.MomDecCnt;
    rep.Template(0, "4行.pfm");
    rep.Field(1, "   コンクリート断面のみとした場合");
    rep.Field(3, deep ? "     Vcd = βd･βp･βa･fdd･bw･d/γb" : "     Vcd = βd･βp･βn･fvcd･bw･d/γb");
    rep.TableHeader("Hirou08F.pfm");
    rep.Template(0, "Hirou08F.pfm");
    rep.Field(70, deep ? "βa" : "βn");
    rep.Field(71, deep ? "fdd" : "fvcd");
    rep.FieldNum(1, 9, 7, r.Pw);
    rep.FieldNum(2, 7, 5, r.BetaD);
    rep.FieldNum(3, 7, 5, r.BetaP);
    if (deep) {
        rep.FieldNum(4, 7, 5, r.BetaA);
        rep.FieldNum(5, 6, 3, r.Fdd);
    } else {
        rep.FieldNum(4, 4, 2, r.BetaN);
        rep.FieldNum(5, 6, 3, r.Fvcd);
    }
    // bw is printed as the fixed 1000 mm used in the capacity.
    rep.FieldNum(6, 4, 0, 1000.0);
    // The depth is printed in cm as stored, while Get_NiSFu worked in mm.
    rep.FieldNum(7, 5, 1, depthCm);
    rep.FieldNum(8, 4, 2, r.GammaB);
    rep.FieldNum(9, 8, md, r.Vcd);
    rep.TableEnd();

    rep.Template(0, "1行.pfm");
    rep.Template(0, "Hirou09F-1.pfm");
    // Any WaveState other than 1 is printed as the trough.
    rep.Field(1, r.WaveState == 1 ? "波の山" : "波の谷");
    rep.FieldNum(5, 8, md, r.Vwave);
    rep.TableHeader("Hirou09F-2.pfm");
    rep.Template(0, "Hirou09F-2.pfm");
    rep.FieldNum(2, 8, md, r.Vcd);
    rep.FieldNum(3, 8, md, r.Vpd);
    rep.FieldNum(4, 8, md, r.Vrd);
    WriteLifeLines(rep, r.LifeC);
    rep.TableEnd();
}

void WriteShearBarBlock(core::ReportFile& rep, const core::FatShearResRec& r) {
    rep.Template(0, "3行.pfm");
    rep.Field(1, "   せん断補強筋を考慮した場合");
    rep.Template(0, "Hirou10F-1.pfm");
    rep.TableHeader("Hirou10F-2.pfm");
    rep.Template(0, "Hirou10F-2.pfm");
    // A dash text goes through the same width as the number it replaces.
    rep.Field(0, FormatVar(3, 1, r.Kr));
    rep.Field(1, FormatVar(4, 0, r.Spacing));
    rep.Field(2, FormatVar(6, 1, r.Aw));
    rep.Field(3, FormatVar(6, 1, r.Z));
    rep.Field(4, FormatVar(3, 0, r.Theta));
    rep.Field(5, FormatVar(8, 3, r.SigWr));
    rep.Field(6, FormatVar(8, 3, r.SigWp));
    rep.TableEnd();

    rep.Template(0, "1行.pfm");
    rep.Template(0, "Hirou11F-1.pfm");
    rep.TableHeader("Hirou11F-2.pfm");
    rep.Template(0, "Hirou11F-2.pfm");
    rep.Field(0, FormatVar(3, 1, r.K0f));
    rep.Field(1, FormatVar(4, 1, r.PhiW));
    rep.Field(2, FormatVar(8, 4, r.AlphaW));
    rep.Field(3, FormatVar(6, 1, r.Fuk));
    rep.Field(4, FormatVar(4, 2, r.GammaS));
    rep.Field(5, FormatVar(6, 1, r.Fud));
    rep.Field(6, FormatVar(4, 2, r.ExpK));
    WriteLifeLines(rep, r.LifeW);
    rep.TableEnd();
}

}  // namespace

int WriteFatigueShearPages(int sideNo, int footNo) {
    if (!ValidSideAndFooting(sideNo, footNo)) {
        plat::MsgBox("フーチングの側または番号が範囲外です。WriteFatigueShearPages()");
        return -1;
    }
    const core::DesignData& dd = core::D();
    const core::FatShearResRec& r = dd.Res.FatShearRes[sideNo][footNo];
    core::ReportFile& rep = core::CurrentReport();
    // sideNo + 2 is the same effective-depth index Get_NiSFu used.
    WriteConcreteBlock(rep, r, dd.Res.EffDepth[sideNo + 2][footNo][0][0]);
    WriteShearBarBlock(rep, r);
    return 0;
}

}  // namespace fatigue
