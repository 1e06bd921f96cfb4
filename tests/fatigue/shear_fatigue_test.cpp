// Shear fatigue of a footing side: the concrete section alone and the shear
// reinforcement, the failures that must never pass, and the pages.
#include <cmath>

#include "fatigue/shear_fatigue.h"
#include "fatigue_fixture.h"
#include "support/golden_lines.h"

namespace {

using fatigue::Get_NiSFu;
using fatigue::WriteFatigueShearPages;

// Sign class (side) q, footing f: shears and moments of crest, trough, calm.
void SetForces(int q, int f, double v1, double v2, double v3, double m1, double m2, double m3) {
    core::ResultData& r = core::D().Res;
    r.FatShearLower[q][f] = {0.0, v1, v2, v3};
    r.FatShearUpper[q][f] = {0.0, m1, m2, m3};
}

core::FootShearRebarRec Stirrups(int dia, double spacing, double angle, double aw) {
    core::FootShearRebarRec b;
    b.Dia = static_cast<std::int16_t>(dia);
    b.Spacing = spacing;
    b.BarCnt = 2;
    b.Angle = angle;
    b.AwLsd = aw;
    return b;
}

const core::FatShearResRec& Res(int q, int f) { return core::D().Res.FatShearRes[q][f]; }

class ShearFatigueTest : public fatiguetest::FatigueTest {
protected:
    void SetUp() override {
        FatigueTest::SetUp();
        // Upper side of the outer footing: d = 75.0 cm at the shear section.
        core::D().Res.EffDepth[3][1][0][0] = 75.0;
        SetForces(1, 1, -180.0, -210.5, -95.0, -120.0, -150.3, -60.0);
    }
    // D22 + D19 of the 20 cm class: 1935.5 + 1432.5 = 3368 mm2.
    static int Run(const core::FootShearRebarRec& bars, int q = 1, int f = 1) {
        return Get_NiSFu(q, f, 22, 19, bars);
    }
};

// One footing side by hand. d = 750 mm, As = 3368 mm2, Fck 30, γc 1.3, γb 1.0,
// crest/trough/calm shears -180, -210.5, -95 kN, moments -120, -150.3, -60 kN･m.
//   pw  = 3368/750000 = 0.00449067 -> 0.0044907
//   βd  = (1000/750)^(1/4) = 1.074570 -> 1.07457
//   βp  = 0.44907^(1/3) = 0.765782 -> 0.76578
//   f'cd = 30/1.3 = 23.08 -> 23.1; fvcd = 0.2·23.1^(1/3) = 0.56973 -> 0.570;
//   fdd = 0.19·√23.1 = 0.913187
//   |trough| 210.5 >= |crest| 180: trough governs, Vwave = -210.5, Vpd = 95,
//   Vrd = 210.5 - 95 = 115.5; a = -150.3/-210.5 = 0.714014 m,
//   βa = 5/((0.714014/0.75)² + 1) = 2.622827
// Bar member (FootShearSw 0):
//   Vcd = 1.07457·0.76578·0.570·750 = 351.783 kN
//   x = 11·(351.783 - 95 - 115.5)/(351.783 - 95) = 6.052243, N = 10^x = 1.127827e6
// Shear bars D13 (φ 13), s = 250, θ = 45°, Aw = 253.4, z = 750/1.15 = 652.2:
//   D = (115500 + 95000 + 351783)·√2·652.2·253.4 = 1.314188e11
//   (Vr + Vp - 0.5 Vc)·s = 34608.5·250
//   σwp = 34608.5·250·446783/D = 29.41, σwr = 34608.5·250·115500/D = 7.60
//   fud = 490/1.05 = 466.7 -> 467, α = 0.81 - 0.039 = 0.771
//   Nw = (10^0.771·190·(1 - 29.41/467)/7.60/1.05)^(1/0.12) = 4.597377e17
// Deep beam (FootShearSw 1): Vcd = 1.07457·0.76578·2.622827·0.913187·750
//   = 1478.186 kN, x = 11·(1478.186 - 210.5)/(1478.186 - 95) = 10.081468,
//   N = 1.206336e10; σwp = |(210500 - 739093)·250·1573186/D'| = 526.73 with
//   D' = (115500 + 95000 + 1478186)·√2·652.2·253.4, σwr = 38.67; σwp >= fud
//   leaves the bars without fatigue strength: Nw = -1.
TEST_F(ShearFatigueTest, OneSideByHandAsBarMember) {
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    const core::FatShearResRec& r = Res(1, 1);
    EXPECT_DOUBLE_EQ(r.Pw, 0.0044907);
    EXPECT_DOUBLE_EQ(r.BetaD, 1.07457);
    EXPECT_DOUBLE_EQ(r.BetaP, 0.76578);
    EXPECT_DOUBLE_EQ(r.BetaN, 1.0);
    EXPECT_DOUBLE_EQ(r.Fvcd, 0.570);
    EXPECT_NEAR(r.Fdd, 0.913187, 1e-6);
    EXPECT_NEAR(r.BetaA, 2.622827, 1e-6);
    EXPECT_DOUBLE_EQ(r.GammaB, 1.0);
    EXPECT_DOUBLE_EQ(r.Vcd, 351.783);
    EXPECT_DOUBLE_EQ(r.Vpd, 95.0);
    EXPECT_DOUBLE_EQ(r.Vwave, -210.5);
    EXPECT_EQ(r.WaveState, 2);
    EXPECT_DOUBLE_EQ(r.Vrd, 115.5);
    EXPECT_NEAR(r.LifeC / 1.127827e6, 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(r.Z.Num, 652.2);
    EXPECT_DOUBLE_EQ(r.SigWp.Num, 29.41);
    EXPECT_DOUBLE_EQ(r.SigWr.Num, 7.60);
    EXPECT_DOUBLE_EQ(r.Fud.Num, 467.0);
    EXPECT_DOUBLE_EQ(r.PhiW.Num, 13.0);
    EXPECT_NEAR(r.AlphaW.Num, 0.771, 1e-12);
    EXPECT_DOUBLE_EQ(r.Kr.Num, 0.5);
    EXPECT_DOUBLE_EQ(r.K0f.Num, 1.0);
    EXPECT_DOUBLE_EQ(r.ExpK.Num, 0.12);
    EXPECT_DOUBLE_EQ(r.Spacing.Num, 250.0);
    EXPECT_DOUBLE_EQ(r.Aw.Num, 253.4);
    EXPECT_DOUBLE_EQ(r.Theta.Num, 45.0);
    EXPECT_DOUBLE_EQ(r.Fuk.Num, 490.0);
    EXPECT_DOUBLE_EQ(r.GammaS.Num, 1.05);
    EXPECT_NEAR(r.LifeW / 4.597377e17, 1.0, 1e-6);
}

TEST_F(ShearFatigueTest, OneSideByHandAsDeepBeam) {
    core::D().Opt.FootShearSw = 1;
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    const core::FatShearResRec& r = Res(1, 1);
    EXPECT_DOUBLE_EQ(r.Vcd, 1478.186);
    EXPECT_NEAR(r.LifeC / 1.206336e10, 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(r.SigWp.Num, 526.73);
    EXPECT_DOUBLE_EQ(r.SigWr.Num, 38.67);
    EXPECT_EQ(r.LifeW, -1.0);
}

// Without shear bars: the dash texts in field order and the concrete life.
TEST_F(ShearFatigueTest, WithoutShearBarsTheDashTextsAndTheConcreteLife) {
    const char* dashes[14] = {"---", "---", "----", "-----", "--", "------", "------",
                              "---", "----", "------", "-----", "----", "-----", "----"};
    const core::FootShearRebarRec cases[] = {
        Stirrups(0, 250, 45, 253.4),   // no designation
        Stirrups(13, 0, 45, 253.4),    // spacing 0 means none
        Stirrups(13, 250, 45, 0.0),    // no area of one set
        Stirrups(-3, 250, 45, 253.4),  // a damaged designation never indexes a table
    };
    for (const core::FootShearRebarRec& bars : cases) {
        ASSERT_EQ(Run(bars), 0);
        const core::FatShearResRec& r = Res(1, 1);
        const core::Variant* v[14] = {&r.Kr, &r.Spacing, &r.Aw, &r.Z, &r.Theta, &r.SigWr, &r.SigWp,
                                      &r.K0f, &r.PhiW, &r.AlphaW, &r.Fuk, &r.GammaS, &r.Fud, &r.ExpK};
        for (int i = 0; i < 14; ++i) {
            EXPECT_TRUE(v[i]->IsText) << i;
            EXPECT_EQ(v[i]->Text, dashes[i]) << i;
        }
        EXPECT_DOUBLE_EQ(r.Vcd, 351.783);
        EXPECT_EQ(r.LifeW, r.LifeC);
    }
}

// The concrete section's edge cases.
TEST_F(ShearFatigueTest, EqualCrestAndTroughMagnitudesTheTroughGoverns) {
    core::D().Res.EffDepth[4][1][0][0] = 75.0;
    SetForces(2, 1, 150.0, 150.0, 40.0, 90.0, 60.0, 10.0);
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0), 2, 1), 0);
    EXPECT_EQ(Res(2, 1).WaveState, 2);
    EXPECT_DOUBLE_EQ(Res(2, 1).Vwave, 150.0);
}

TEST_F(ShearFatigueTest, NegativeSideGivesMagnitudes) {
    SetForces(1, 1, -100.0, -50.0, -60.0, -40.0, -20.0, -30.0);
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).Vpd, 60.0);
    EXPECT_DOUBLE_EQ(Res(1, 1).Vwave, -100.0);
    EXPECT_EQ(Res(1, 1).WaveState, 1);
    EXPECT_DOUBLE_EQ(Res(1, 1).Vrd, 40.0);
}

TEST_F(ShearFatigueTest, ZeroWaveShearGivesBetaAOfFive) {
    core::D().Opt.FootShearSw = 1;
    SetForces(1, 1, 0.0, 0.0, -60.0, -40.0, -20.0, -30.0);
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).BetaA, 5.0);
}

// d = 150 mm: (1000/150)^(1/4) = 1.607 -> 1.5. d = 50 mm with 3368 mm2:
// (100·0.06736)^(1/3) = 1.888 -> 1.5 as well.
TEST_F(ShearFatigueTest, BetaDAndBetaPNeverAboveOneAndAHalf) {
    core::D().Res.EffDepth[3][1][0][0] = 15.0;
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).BetaD, 1.5);
    EXPECT_LT(Res(1, 1).BetaP, 1.5);
    core::D().Res.EffDepth[3][1][0][0] = 5.0;
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).BetaD, 1.5);
    EXPECT_DOUBLE_EQ(Res(1, 1).BetaP, 1.5);
}

TEST_F(ShearFatigueTest, DeepBeamMethodTwoGivesTheSameAsOne) {
    core::D().Opt.FootShearSw = 1;
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    const core::FatShearResRec one = Res(1, 1);
    core::D().Opt.FootShearSw = 2;
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    EXPECT_EQ(Res(1, 1), one);
}

// Vrd = 0: x = 11, the concrete life is 10^11; the bars get no stress range
// and no life.
TEST_F(ShearFatigueTest, NoShearRangeGivesTenToTheElevenAndNoBarLife) {
    SetForces(1, 1, -95.0, -80.0, -95.0, -60.0, -50.0, -60.0);
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).Vrd, 0.0);
    EXPECT_DOUBLE_EQ(Res(1, 1).LifeC, 1e11);
    EXPECT_DOUBLE_EQ(Res(1, 1).SigWr.Num, 0.0);
    EXPECT_EQ(Res(1, 1).LifeW, -1.0);
}

// D16 alone is 993 mm2; a double-pitch cell halves it before the rounding to
// 1 mm2: 496.5 -> 497, pw = 497/750000 = 0.00066267 -> 0.0006627 (halving the
// rounded area would give 496.5 and 0.000662).
TEST_F(ShearFatigueTest, DoublePitchHalvesTheAreaBeforeTheRounding) {
    core::D().Res.BarStateFlg[1][1][0][0] = 2;
    ASSERT_EQ(Get_NiSFu(1, 1, 16, 0, Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).Pw, 0.0006627);
    core::D().Res.BarStateFlg[1][1][0][0] = 0;
    ASSERT_EQ(Get_NiSFu(1, 1, 16, 0, Stirrups(0, 0, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(Res(1, 1).Pw, 0.001324);
}

// The permanent shear at or above the capacity leaves no fatigue strength:
// the life is 1 cycle (10^x with x above 11 would pass a failing section;
// Vcd 351.783, Vpd 400, Vrd 5 gives x = 11·(-53.217)/(-48.217) = 12.14).
TEST_F(ShearFatigueTest, PermanentShearAtOrAboveTheCapacityFails) {
    struct Row {
        double calm, trough;
    };
    const Row rows[] = {{-400.0, -405.0}, {-351.783, -360.0}, {-351.783, -351.783}};
    for (const Row& row : rows) {
        SetForces(1, 1, -10.0, row.trough, row.calm, -5.0, -20.0, -10.0);
        ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
        EXPECT_DOUBLE_EQ(Res(1, 1).Vcd, 351.783);
        EXPECT_EQ(Res(1, 1).LifeC, 1.0) << row.calm;
    }
}

TEST_F(ShearFatigueTest, AMemberFactorOfZeroLeavesNoCapacity) {
    core::D().Fac.GammaBFat = 0.0;
    ASSERT_EQ(Run(Stirrups(0, 0, 0, 0)), 0);
    EXPECT_EQ(Res(1, 1).Vcd, 0.0);
    EXPECT_EQ(Res(1, 1).LifeC, 1.0);
}

// A pair outside the bar table, a depth of 0 and a shear bar without a
// diameter stop with a message and store nothing.
TEST_F(ShearFatigueTest, FailuresShowTheirMessageAndStoreNothing) {
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    const core::FatShearResRec before = Res(1, 1);

    os_.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_NiSFu()");
    EXPECT_EQ(Get_NiSFu(1, 1, 22, 23, Stirrups(13, 250, 45, 253.4)), -1);
    EXPECT_EQ(Res(1, 1), before);

    os_.QueueMsgBox(plat::ID_OK, "せん断照査断面の有効高さが0以下です。Get_NiSFu()");
    core::D().Res.EffDepth[3][1][0][0] = 0.0;
    SetForces(1, 1, -1.0, -2.0, -3.0, -1.0, -2.0, -3.0);
    EXPECT_EQ(Run(Stirrups(13, 250, 45, 253.4)), -1);
    EXPECT_EQ(Res(1, 1), before);
    core::D().Res.EffDepth[3][1][0][0] = 75.0;

    os_.QueueMsgBox(plat::ID_OK);  // Get_Φ: no such JIS designation
    EXPECT_EQ(Run(Stirrups(14, 250, 45, 253.4)), -1);
    EXPECT_EQ(Res(1, 1), before);

    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(Get_NiSFu(3, 1, 22, 19, Stirrups(0, 0, 0, 0)), -1);
}

// ---- Pages ------------------------------------------------------------

// Record A: bar member with shear bars, two moment decimals; a concrete
// life of exactly 2×10^6 ("≦") and a bar life just above it ("＞").
core::FatShearResRec PageRecordA() {
    core::FatShearResRec r;
    r.Pw = 0.0044907;
    r.GammaB = 1.0;
    r.BetaD = 1.07457;
    r.BetaP = 0.76574;
    r.BetaN = 1.0;
    r.Fvcd = 0.570;
    r.Vcd = 412.346;
    r.Vpd = 60.0;
    r.Vwave = -123.456;
    r.WaveState = 2;
    r.Vrd = 63.456;
    r.LifeC = 2000000.0;
    r.BetaA = 2.33888;
    r.Fdd = 1.040673;
    r.Kr = core::VarNum(0.5);
    r.Spacing = core::VarNum(250);
    r.Aw = core::VarNum(253.4);
    r.Z = core::VarNum(652.2);
    r.Theta = core::VarNum(45);
    r.SigWr = core::VarNum(12.34);
    r.SigWp = core::VarNum(45.67);
    r.K0f = core::VarNum(1.0);
    r.PhiW = core::VarNum(13);
    r.AlphaW = core::VarNum(0.771);
    r.Fuk = core::VarNum(490);
    r.GammaS = core::VarNum(1.05);
    r.Fud = core::VarNum(467);
    r.ExpK = core::VarNum(0.12);
    r.LifeW = 2000001.0;
    return r;
}

// Record B: record A as a deep beam on the crest without shear bars, no life.
core::FatShearResRec PageRecordB() {
    core::FatShearResRec r = PageRecordA();
    r.WaveState = 1;
    r.Vwave = 88.125;
    r.Vcd = 60.0;
    r.Vpd = 60.0;
    r.Vrd = 28.125;
    r.LifeC = -1.0;
    core::Variant* v[14] = {&r.Kr, &r.Spacing, &r.Aw, &r.Z, &r.Theta, &r.SigWr, &r.SigWp,
                            &r.K0f, &r.PhiW, &r.AlphaW, &r.Fuk, &r.GammaS, &r.Fud, &r.ExpK};
    for (int i = 0; i < 14; ++i) *v[i] = core::VarText(fatigue::kNoShearBarTexts[i]);
    r.LifeW = -1.0;
    return r;
}

TEST_F(ShearFatigueTest, PagesOfABarMemberWithShearBars) {
    core::D().Res.FatShearRes[1][2] = PageRecordA();
    core::D().Res.EffDepth[3][2][0][0] = 75.0;
    ASSERT_EQ(WriteFatigueShearPages(1, 2), 0);
    EXPECT_EQ(Body(), testsupport::GoldenLines("fatigue", "shear_pages_bar_member.txt"));
    EXPECT_TRUE(BodyIsClean());
}

TEST_F(ShearFatigueTest, PagesOfADeepBeamWithoutShearBars) {
    core::DesignData& d = core::D();
    d.Res.FatShearRes[2][1] = PageRecordB();
    d.Res.EffDepth[4][1][0][0] = 75.0;
    d.Pres.MomDecCnt = 3;
    d.Opt.FootShearSw = 1;
    ASSERT_EQ(WriteFatigueShearPages(2, 1), 0);
    const std::vector<std::string> one = Body();
    EXPECT_EQ(one, testsupport::GoldenLines("fatigue", "shear_pages_deep_beam_no_bars.txt"));
    EXPECT_TRUE(BodyIsClean());
    Reopen();
    d.Opt.FootShearSw = 2;
    ASSERT_EQ(WriteFatigueShearPages(2, 1), 0);
    EXPECT_EQ(Body(), one);
}

// What Get_NiSFu stores prints without a number that is not finite, also
// for the failing section.
TEST_F(ShearFatigueTest, ComputedPagesAreClean) {
    SetForces(1, 1, -10.0, -405.0, -400.0, -5.0, -20.0, -10.0);
    ASSERT_EQ(Run(Stirrups(13, 250, 45, 253.4)), 0);
    ASSERT_EQ(WriteFatigueShearPages(1, 1), 0);
    EXPECT_TRUE(BodyIsClean());
    EXPECT_EQ(Body()[26], "09   1.000×10$U0$Z");
    EXPECT_EQ(Body()[27], "10  ≦");
}

}  // namespace
