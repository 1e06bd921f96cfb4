// Footing shear: concrete, shear reinforcement and the three states, for
// the bar-member and both deep-beam methods.
#include <cmath>

#include "section_fixture.h"

namespace {

using design_lsd::kInfiniteRatio;

class FootShearTest : public lsdtest::SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        core::DesignData& d = core::D();
        d.Inp.Footing[0].Kind = 1;
        SetDepth(3, 1, 0, 75.0);  // the shear section of check point 1
        // Two D13 per set at 250 mm, 45 degrees.
        core::FootShearRebarRec& sh = d.Res.FootShearRebar[1];
        sh.Dia = 13;
        sh.BarCnt = 2;
        sh.Spacing = 250;
        sh.Angle = 45;
        SetCase(1, 300.0, 400.0);
        SetCase(2, 200.0, 250.0);
        SetCase(3, 350.0, 380.0);
    }
    static void SetCase(int k, double md, double vd) {
        SetMoment(1, 1, 0, k, md);
        core::D().Work.ReqRebar[1][1][k].Vd = vd;
    }
    static const core::FootShearChkRec& Rec(int k) { return core::D().Work.ReqRebar[1][1][k]; }
    int Check() { return design_lsd::Get_Vyd1(1, 1, 0, 22, 19, core::D().Res.FootShearRebar[1]); }
};

// Hand case: d = 75.0 cm, D22 + D19 of the 20 cm class (3368 mm2), 2·D13
// (Aw = 2·126.7 = 253.4 mm2) at s = 250 mm, θ = 45°.
//   p  = 3368/750000 = 0.00449;  βd = (1000/750)^(1/4) = 1.07457
//   βp = 0.449^(1/3) = 0.76574 (methods 0, 1); (1 + √0.449)/2 = 0.83504 (method 2)
//   z  = 750/1.15 = 652.2;  pw = 253.4/750000·100 = 0.033787 % (method 1)
//   Case 1 (γc 1.3, γb 1.3 / 1.1, γi 1.1), Md 300, Vd 400: a = 0.75 m, a/d = 1, βa = 2.5
//     f'cd = 23.1, fvcd = 0.2·23.1^(1/3) = 0.570, fdd = 0.19·√23.1 = 0.913187
//     Vsd = (sin 45° + cos 45°)·345·253.4/250·652.2/1.1 = 293.217 kN (kv = 1: 9.9 capped)
//     method 0: Vcd = 1.07457·0.76574·0.570·750000/1.3 = 270.588 kN
//     method 1: Vcd = 1.07457·0.76574·2.5·0.913187·750000/1.3 = 1083.761 kN
//     method 2: pw = 253.4/750000 = 0.00034 < 0.002 -> βw = 0;
//               Vcd = 1.07457·0.83504·2.5·0.913187·750000/1.3 = 1181.842, Vsd = 0
//   Case 2 (all factors 1.0), Md 200, Vd 250: a = 0.8, βa = 5/(1 + 1.0667²) = 2.33888
//     f'cd = 30.0, fvcd = 0.621, fdd = 1.040673, Vsd = 322.538
//   Case 3 (γi 1.0), Md 350, Vd 380: a = 0.92105, βa = 1.99350
struct Expected {
    int method, kase;
    double betaP, betaA, fvcd, vcd, vsd, vyd, ratioVcd, ratioVyd;
};
const Expected kHand[] = {
    {0, 1, 0.76574, 2.5, 0.570, 270.588, 293.217, 563.805, 1.626088, 0.780412},
    {0, 2, 0.76574, 2.338877, 0.621, 383.238, 322.538, 705.776, 0.652336, 0.354220},
    {0, 3, 0.76574, 1.993496, 0.570, 270.588, 293.217, 563.805, 1.404349, 0.673992},
    {1, 1, 0.76574, 2.5, 0.570, 1083.761, 293.217, 1376.978, 0.405994, 0.319540},
    {1, 2, 0.76574, 2.338877, 0.621, 1502.100, 322.538, 1824.638, 0.166434, 0.137013},
    {1, 3, 0.76574, 1.993496, 0.570, 864.189, 293.217, 1157.406, 0.439719, 0.328320},
    {2, 1, 0.83504, 2.5, 0.570, 1181.842, 0.0, 1181.842, 0.372300, 0.372300},
    {2, 2, 0.83504, 2.338877, 0.621, 1638.042, 0.0, 1638.042, 0.152621, 0.152621},
    {2, 3, 0.83504, 1.993496, 0.570, 942.399, 0.0, 942.399, 0.403226, 0.403226},
};

TEST_F(FootShearTest, HandCasesOfTheThreeMethods) {
    for (const Expected& e : kHand) {
        core::D().Opt.FootShearSw = static_cast<std::int16_t>(e.method);
        EXPECT_EQ(Check(), 0);
        const core::FootShearChkRec& r = Rec(e.kase);
        SCOPED_TRACE(testing::Message() << "method " << e.method << " case " << e.kase);
        EXPECT_DOUBLE_EQ(r.BetaD, 1.07457);
        EXPECT_DOUBLE_EQ(r.BetaP, e.betaP);
        EXPECT_DOUBLE_EQ(r.BetaN, 1.0);
        EXPECT_NEAR(r.BetaA, e.betaA, 5e-6);
        EXPECT_DOUBLE_EQ(r.Fvcd, e.fvcd);
        EXPECT_DOUBLE_EQ(r.Z, 652.2);
        EXPECT_DOUBLE_EQ(r.Vcd, e.vcd);
        EXPECT_DOUBLE_EQ(r.Vsd, e.vsd);
        EXPECT_NEAR(r.Vyd, e.vyd, 1e-9);
        EXPECT_NEAR(r.RatioVcd, e.ratioVcd, 5e-6);
        EXPECT_NEAR(r.RatioVyd, e.ratioVyd, 5e-6);
        EXPECT_DOUBLE_EQ(r.BetaW, 0.0);
        EXPECT_DOUBLE_EQ(core::D().Res.FootShearRebar[1].AwLsd, 253.4);
    }
    EXPECT_NEAR(Rec(1).Fdd, 0.913187, 5e-7);
    EXPECT_DOUBLE_EQ(Rec(1).Fwyd, 345.0);
    EXPECT_DOUBLE_EQ(Rec(1).GammaI, 1.1);
    EXPECT_DOUBLE_EQ(Rec(3).GammaI, 1.0);
    EXPECT_DOUBLE_EQ(Rec(2).GammaBc, 1.0);
}

// The 2007 deep beam with enough shear bars: 12·D13, Aw = 1520.4 mm2,
// pw = 1520.4/750000 = 0.0020272 >= 0.002; Md 1500, Vd 1000, a/d = 2, βa = 1.
//   βw = 4.2·(0.20272)^(1/3)·(2 - 0.75)/√23.1 = 0.64168
//   Vcd = (1.07457 + 0.64168)·0.83504·1.0·0.913187·750000/1.3 = 755.032 kN
TEST_F(FootShearTest, DeepBeamOf2007WithShearBars) {
    core::D().Opt.FootShearSw = 2;
    core::D().Res.FootShearRebar[1].BarCnt = 12;
    SetCase(1, 1500.0, 1000.0);
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).BetaW, 0.64168);
    EXPECT_DOUBLE_EQ(Rec(1).Vcd, 755.032);
    EXPECT_DOUBLE_EQ(Rec(1).Vsd, 0.0);
}

// Two D16 (Aw = 397.2), d = 800 mm, a/d = 2, f'ck 30: pw = 397.2/800000 =
// 0.0004965 < 0.002, so βw = 0. Taking pw in per cent (0.04965) would pass
// the threshold and give βw = 4.2·4.965^(1/3)·1.25/√23.1 = 1.86.
TEST_F(FootShearTest, DeepBeamOf2007TakesPwAsARatio) {
    core::D().Opt.FootShearSw = 2;
    SetDepth(3, 1, 0, 80.0);
    core::FootShearRebarRec& sh = core::D().Res.FootShearRebar[1];
    sh.Dia = 16;
    SetCase(1, 1600.0, 1000.0);
    Check();
    EXPECT_DOUBLE_EQ(sh.AwLsd, 397.2);
    EXPECT_DOUBLE_EQ(Rec(1).BetaW, 0.0);
    EXPECT_NEAR(Rec(1).BetaA, 1.0, 1e-12);
}

TEST_F(FootShearTest, EffectiveDepthFactor) {
    // (1000/500)^(1/4) = 1.189207 -> 1.18921; (1000/150)^(1/4) = 1.607 -> 1.5.
    core::D().Opt.FootShearSw = 0;
    SetDepth(3, 1, 0, 50.0);
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).BetaD, 1.18921);
    SetDepth(3, 1, 0, 15.0);
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).BetaD, 1.5);
}

TEST_F(FootShearTest, NoShearForce) {
    core::D().Opt.FootShearSw = 1;
    SetCase(1, 300.0, 0.0);
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).BetaA, 5.0);
    EXPECT_DOUBLE_EQ(Rec(1).RatioVcd, 0.0);
    EXPECT_DOUBLE_EQ(Rec(1).RatioVyd, 0.0);
}

TEST_F(FootShearTest, NoSpacingMeansNoShearReinforcement) {
    core::D().Opt.FootShearSw = 0;
    core::D().Res.FootShearRebar[1].Spacing = 0;
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).Vsd, 0.0);
    EXPECT_DOUBLE_EQ(Rec(1).Vyd, 270.588);
}

TEST_F(FootShearTest, DamagedShearBarDiameterMeansNoShearBars) {
    core::D().Opt.FootShearSw = 1;
    core::FootShearRebarRec& sh = core::D().Res.FootShearRebar[1];
    for (int dia : {-1, 0, 99}) {
        sh.Dia = static_cast<std::int16_t>(dia);
        EXPECT_EQ(Check(), 0);
        EXPECT_DOUBLE_EQ(sh.AwLsd, 0.0);
        EXPECT_DOUBLE_EQ(Rec(1).Vsd, 0.0);
        EXPECT_DOUBLE_EQ(Rec(1).Vcd, 1083.761);
    }
}

// Double pitch: As = 3368/2 = 1684, p = 0.00225, βp = 0.225^(1/3) = 0.60822,
// Vcd = 1.07457·0.60822·0.570·750000/1.3 = 214.926 kN (method 0).
TEST_F(FootShearTest, DoublePitchHalvesTheAreaBeforeP) {
    core::D().Opt.FootShearSw = 0;
    core::D().Res.BarStateFlg[1][1][0][0] = 2;
    Check();
    EXPECT_DOUBLE_EQ(Rec(1).BetaP, 0.60822);
    EXPECT_DOUBLE_EQ(Rec(1).Vcd, 214.926);
}

TEST_F(FootShearTest, NoCapacityNeverPasses) {
    SetDepth(3, 1, 0, 0.0);
    for (int method : {0, 1, 2}) {
        core::D().Opt.FootShearSw = static_cast<std::int16_t>(method);
        Check();
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(Rec(k).RatioVyd, kInfiniteRatio) << method << "/" << k;
            EXPECT_EQ(Rec(k).RatioVcd, kInfiniteRatio) << method << "/" << k;
            EXPECT_FALSE(std::isnan(Rec(k).BetaD));
        }
    }
}

TEST_F(FootShearTest, PairMissingFromClassFailsEveryCase) {
    os.QueueMsgBox(plat::ID_OK, "鉄筋量を求められませんでした。Get_Vyd1()");
    EXPECT_EQ(design_lsd::Get_Vyd1(1, 1, 0, 22, 20, core::D().Res.FootShearRebar[1]), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Rec(k).RatioVyd, kInfiniteRatio);
}

TEST_F(FootShearTest, BendingCheckOfTheFootingRunsTheShearCheck) {
    core::D().Opt.FootShearSw = 0;
    SetDepth(1, 1, 0, 75.0);
    EXPECT_EQ(design_lsd::Get_Mud1(1, 1, 0, 22, 19, 0), design_lsd::kCellPass);
    EXPECT_DOUBLE_EQ(Rec(1).Vcd, 270.588);
}

}  // namespace
