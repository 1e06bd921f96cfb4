// Serviceability of one cell: crack width, chloride ion and compressive
// stress.
#include <cmath>

#include "section_fixture.h"

namespace {

using design_lsd::kInfiniteRatio;

class ServiceabilityTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Opt.BarDiaSw = 1;
        d.Opt.ChlorideSw = 1;
        d.Opt.H19Flg = 1;
        d.Opt.K2InputFlg = 1;
        d.Inp.K2Value = 0.9;
        d.Inp.ChlorideSet.K1 = 1.0;
        d.Inp.ChlorideSet.LayerCnt = 1.0;
        // A bottom-slab cell, lower bars: d = 55.0 cm, c = 8.0 cm.
        SetDepth(1, 1, kLoc, 55.0);
        d.Res.CrackCover[kLoc][0] = 8.0;
        SetMoment(1, 1, kLoc, 2, 120.0);
    }
    static constexpr int kLoc = 52;
    static const core::ResultData& R() { return core::D().Res; }
};

// Hand case: D22 single of the 20 cm class, As = 1935.5 -> 1936 mm2, s = 200 mm,
// φ = 22.2 (nominal), Ms = 120 kN·m/m, ε'csd = 150e-6.
//   n = 200/28 = 7.14 -> 7.1;  p = 1936/550000 = 0.00352;  np = 0.024992
//   k = √(0.024992² + 2·0.024992) - 0.024992 = 0.19997;  j = 1 - k/3 = 0.93334
//   σse = 120e6/(1936·0.93334·550) = 120.746 N/mm2
//   Wlim = 0.0035·80 = 0.28 mm -> 0.0280 cm
//   rule2002, k2 typed 0.9, k1 = 1, k3 = 5·3/15 = 1: F = 1.1·0.9 = 0.99
//     W = (4·80 + 0.7·(200 - 22.2))·0.99·(120.746/200000 + 0.00015)
//       = 444.46·0.99·0.00075373 = 0.33165 mm -> 0.0332 cm  (> 0.0280: fails)
//   older formula, F = 1: W = 0.33500 mm -> 0.0335 cm
TEST_F(ServiceabilityTest, CrackWidthHandCase) {
    struct Case {
        int h19, chlorideSw;
        double F, crackW;
    } cases[] = {{1, 1, 0.99, 0.0332}, {0, 1, 1.0, 0.0335}};
    for (const Case& c : cases) {
        core::D().Opt.H19Flg = static_cast<std::int16_t>(c.h19);
        core::D().Opt.ChlorideSw = static_cast<std::int16_t>(c.chlorideSw);
        EXPECT_NEAR(design_lsd::GetSvcConst(kLoc).F, c.F, 1e-12);
        EXPECT_EQ(design_lsd::Get_W1(1, 1, kLoc, 22, 0, 0), design_lsd::kCellFail);
        EXPECT_DOUBLE_EQ(R().SigmaSe[1][1][kLoc][0], 120.746);
        EXPECT_DOUBLE_EQ(R().CrackW[1][1][kLoc][0], c.crackW);
        EXPECT_DOUBLE_EQ(R().CrackWlim[kLoc][0], 0.028);
        EXPECT_DOUBLE_EQ(R().ChkResultC[1][1][kLoc][0], 0.00352);
        EXPECT_DOUBLE_EQ(R().BarAs[1][1][kLoc][0], 19.36);
        EXPECT_DOUBLE_EQ(R().BarPitch[1][1][kLoc][0], 20.0);
    }
    const design_lsd::CrackEval e = design_lsd::EvalCrackWidth(
        1, 1, kLoc, 0, 1936.0, 22, 0, 200.0, design_lsd::GetSvcConst(kLoc));
    EXPECT_DOUBLE_EQ(e.k, 0.19997);
    EXPECT_DOUBLE_EQ(e.j, 0.93334);
    EXPECT_DOUBLE_EQ(e.phi, 22.2);
    EXPECT_DOUBLE_EQ(e.c, 80.0);
}

TEST_F(ServiceabilityTest, CrackWidthFactorsUnderRule2002) {
    // k2 from the strength: 15/(30/1.0 + 20) + 0.7 = 1.0; two layers:
    // k3 = 5·4/22 = 0.90909; F = 1.1·1.0·1.0·0.90909 = 1.0.
    core::D().Opt.K2InputFlg = 0;
    core::D().Inp.ChlorideSet.LayerCnt = 2.0;
    const design_lsd::SvcConst k = design_lsd::GetSvcConst(kLoc);
    EXPECT_NEAR(k.k2, 1.0, 1e-12);
    EXPECT_NEAR(k.k3, 20.0 / 22.0, 1e-12);
    EXPECT_NEAR(k.F, 1.0, 1e-12);
    // Outside rule2002 F = 1 whatever the settings hold.
    core::D().Opt.H19Flg = 0;
    core::D().Inp.ChlorideSet.K1 = 3.0;
    EXPECT_DOUBLE_EQ(design_lsd::GetSvcConst(kLoc).F, 1.0);
}

TEST_F(ServiceabilityTest, SmallerOfTwoBarsGivesPhi) {
    // D22 + D19 alternating: φ of D19 = 19.1.
    const design_lsd::CrackEval e = design_lsd::EvalCrackWidth(
        1, 1, kLoc, 0, 3368.0, 22, 19, 100.0, design_lsd::GetSvcConst(kLoc));
    EXPECT_DOUBLE_EQ(e.phi, 19.1);
}

// Chloride ion of the same cell under ChlorideSw = 2 (rule2002, F = 0.99),
// C0 = 13 (lower slab face), t = 100 years, γcl 1.3, Clim 1.2, Dk 0.1,
// D0 200, γc = γi = 1.0; w = 0.332 mm, wlim = 0.280 mm (stored widths):
//   w/l = 3·(120.746/200000 + 0.00015) = 0.00226119 -> 0.002261
//   Dd  = (0.332/0.28)²·0.002261·200 + 0.1 = 0.635756 + 0.1 = 0.735756 cm2/year
//   x   = 0.1·80/(2·√(0.735756·100)) = 8/17.15524 = 0.466330
//   Cd  = 1.3·13·(1 - erf 0.466330) = 16.9·0.509581 = 8.611924 kg/m3
//   ratio = 8.611924/1.2 = 7.18
TEST_F(ServiceabilityTest, ChlorideHandCase) {
    core::D().Opt.ChlorideSw = 2;
    core::D().Inp.ChlorideSet.DesignLife = 100;
    EXPECT_EQ(design_lsd::Get_W1(1, 1, kLoc, 22, 0, 0), design_lsd::kCellFail);
    const core::ChlorideResRec& c = R().ChlorideRes[1][1][kLoc][0];
    EXPECT_DOUBLE_EQ(c.CrackRatio, 0.002261);
    EXPECT_DOUBLE_EQ(c.Dd, 0.735756);
    EXPECT_DOUBLE_EQ(c.Cd, 8.611924);
    EXPECT_DOUBLE_EQ(c.Ratio, 7.18);
    EXPECT_DOUBLE_EQ(c.Cover, 80.0);
}

TEST_F(ServiceabilityTest, ChlorideEdgeCases) {
    core::DesignData& d = core::D();
    d.Inp.ChlorideSet.DesignLife = 100;
    // C0 = 0 (upper slab face, entry 3): Cd = 0 and ratio 0.
    EXPECT_DOUBLE_EQ(design_lsd::CalcChlorideG(1, 1, 51, 0.3, 0.32, 120.0, 80.0, 0), 0.0);
    EXPECT_DOUBLE_EQ(R().ChlorideRes[1][1][51][0].Cd, 0.0);
    // Cover 0: x = 0, erf 0, Cd = γcl·C0 = 1.3·13 = 16.9.
    design_lsd::CalcChlorideG(1, 1, kLoc, 0.3, 0.32, 120.0, 0.0, 0);
    EXPECT_DOUBLE_EQ(R().ChlorideRes[1][1][kLoc][0].Cd, 16.9);
    // w = 0: Dd = γc·Dk = 0.1.
    design_lsd::CalcChlorideG(1, 1, kLoc, 0.0, 0.32, 120.0, 80.0, 0);
    EXPECT_DOUBLE_EQ(R().ChlorideRes[1][1][kLoc][0].Dd, 0.1);
    // No allowable width: no division, the check fails.
    EXPECT_EQ(design_lsd::CalcChlorideG(1, 1, kLoc, 0.3, 0.0, 120.0, 80.0, 0), kInfiniteRatio);
    EXPECT_EQ(R().ChlorideRes[1][1][kLoc][0].Ratio, kInfiniteRatio);
    // The footing uses the footing's C0 (entry 4).
    d.Inp.ChlorideSet.C0[4] = 0.0;
    EXPECT_DOUBLE_EQ(design_lsd::CalcChlorideG(1, 1, 0, 0.3, 0.32, 120.0, 80.0, 0), 0.0);
}

// Compressive stress of the same cell under M = 100 kN·m/m:
//   k = 0.19997 (as above);  j = 1 - 0.19997/3 = 0.93334 -> 0.933 (to 0.001)
//   σ'c = 2·100e6/(550²·0.19997·0.933·1000) = 3.54371 N/mm2 <= 0.4·30 = 12
TEST_F(ServiceabilityTest, CompressiveStressHandCase) {
    SetMoment(1, 1, kLoc, 4, 100.0);
    EXPECT_EQ(design_lsd::Get_σG1(1, 1, kLoc, 22, 0, 0), 0);
    EXPECT_DOUBLE_EQ(R().LeverArmJ[1][1][kLoc][0], 0.933);
    EXPECT_NEAR(R().SigmaCd[1][1][kLoc][0], 3.54371, 5e-6);
    EXPECT_DOUBLE_EQ(R().ChkResultC[1][1][kLoc][0], 0.00352);
    EXPECT_DOUBLE_EQ(R().BarPitch[1][1][kLoc][0], 20.0);
}

TEST_F(ServiceabilityTest, CompressiveStressAtItsLimitPasses) {
    // A γi that brings γi·σ'c exactly onto 0.4·30 = 12.
    SetMoment(1, 1, kLoc, 4, 100.0);
    core::D().Fac.GammaISvc = 1.0;
    design_lsd::Get_σG1(1, 1, kLoc, 22, 0, 0);
    const double sigma = R().SigmaCd[1][1][kLoc][0];
    const double limit = 0.4 * core::D().Inp.Fck;
    double gamma = limit / sigma;
    for (int i = 0; i < 16 && gamma * sigma != limit; ++i)
        gamma = std::nextafter(gamma, gamma * sigma < limit ? 2.0 * gamma : 0.0);
    ASSERT_EQ(gamma * sigma, limit);
    core::D().Fac.GammaISvc = gamma;
    EXPECT_EQ(design_lsd::Get_σG1(1, 1, kLoc, 22, 0, 0), 0);
    EXPECT_EQ(R().SigmaCd[1][1][kLoc][0], limit);
    core::D().Fac.GammaISvc = gamma * 1.000001;
    EXPECT_EQ(design_lsd::Get_σG1(1, 1, kLoc, 22, 0, 0), 2);
    // No limit at all never passes.
    core::D().Inp.Fck = 0.0;
    core::D().Fac.GammaISvc = 1.0;
    EXPECT_EQ(design_lsd::Get_σG1(1, 1, kLoc, 22, 0, 0), 2);
}

TEST_F(ServiceabilityTest, PassingCellPassesEveryCheck) {
    // Ms = 60: σse = 60.373, W = 444.46·0.99·(0.00030187 + 0.00015) = 0.19898 mm
    // -> 0.0199 cm <= 0.0280; C0 of the upper face is 0; σ'c = 0 under M = 0.
    core::D().Opt.ChlorideSw = 2;
    core::D().Inp.ChlorideSet.DesignLife = 100;
    SetDepth(1, 1, 51, 55.0);
    core::D().Res.CrackCover[51][0] = 8.0;
    SetMoment(1, 1, 51, 2, 60.0);
    EXPECT_EQ(design_lsd::Get_W1(1, 1, 51, 22, 0, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(R().CrackW[1][1][51][0], 0.0199);
    EXPECT_DOUBLE_EQ(R().CrackWlim[51][0], 0.032);  // upper bars: 0.004·80
}

TEST_F(ServiceabilityTest, PairMissingFromClassIsNotCheckedAndFails) {
    core::D().Opt.ChlorideSw = 2;
    core::D().Res.CrackW[1][1][kLoc][0] = 0.01;
    core::D().Res.SigmaCd[1][1][kLoc][0] = 1.0;
    core::D().Res.ChlorideRes[1][1][kLoc][0].Ratio = 0.2;
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_W1");
    EXPECT_EQ(design_lsd::Get_W1(1, 1, kLoc, 22, 20, 0), design_lsd::kCellNotChecked);
    EXPECT_EQ(R().CrackW[1][1][kLoc][0], kInfiniteRatio);
    EXPECT_EQ(R().SigmaCd[1][1][kLoc][0], kInfiniteRatio);
    EXPECT_EQ(R().ChlorideRes[1][1][kLoc][0].Ratio, kInfiniteRatio);

    core::D().Res.SigmaCd[1][1][kLoc][0] = 1.0;
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_σG1()");
    EXPECT_EQ(design_lsd::Get_σG1(1, 1, kLoc, 22, 20, 0), 1);
    EXPECT_EQ(R().SigmaCd[1][1][kLoc][0], kInfiniteRatio);
}

TEST_F(ServiceabilityTest, DegenerateCellsStoreNoNaN) {
    core::D().Opt.ChlorideSw = 2;
    core::D().Inp.ChlorideSet.DesignLife = 100;
    // Zero moment, zero cover, zero depth in turn.
    SetMoment(1, 1, kLoc, 2, 0.0);
    core::D().Res.CrackCover[kLoc][0] = 0.0;
    EXPECT_EQ(design_lsd::Get_W1(1, 1, kLoc, 22, 0, 0), design_lsd::kCellFail);  // no limit
    SetDepth(1, 1, kLoc, 0.0);
    EXPECT_EQ(design_lsd::Get_W1(1, 1, kLoc, 22, 0, 0), design_lsd::kCellFail);
    const double values[] = {
        R().SigmaSe[1][1][kLoc][0],  R().CrackW[1][1][kLoc][0],
        R().CrackWlim[kLoc][0],      R().SigmaCd[1][1][kLoc][0],
        R().LeverArmJ[1][1][kLoc][0], R().ChkResultC[1][1][kLoc][0],
        R().ChlorideRes[1][1][kLoc][0].Ratio, R().ChlorideRes[1][1][kLoc][0].Cd,
        R().ChlorideRes[1][1][kLoc][0].Dd,    R().ChlorideRes[1][1][kLoc][0].CrackRatio,
    };
    for (double v : values) EXPECT_TRUE(lsdtest::IsFiniteOrInf(v)) << v;
    EXPECT_EQ(R().CrackW[1][1][kLoc][0], kInfiniteRatio);
}

TEST_F(ServiceabilityTest, FootingLimitByFace) {
    core::DesignData& d = core::D();
    d.Inp.WlimCoefOut = 0.0035;
    d.Opt.CoverSw = 0;
    EXPECT_DOUBLE_EQ(design_lsd::GetFootCrackCover(1), 70.0);
    EXPECT_DOUBLE_EQ(design_lsd::GetFootCrackWlim(2), 0.0035 * 70.0 * 0.1);  // 0.0245 cm
    d.Opt.CoverSw = 1;
    d.Inp.Footing[0].CoverUp = 0.10;
    d.Inp.Footing[0].CoverLow = 0.12;
    EXPECT_DOUBLE_EQ(design_lsd::GetFootCrackCover(1), 100.0);
    EXPECT_DOUBLE_EQ(design_lsd::GetFootCrackCover(2), 120.0);
}

}  // namespace
