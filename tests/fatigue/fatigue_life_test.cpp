// Stresses and lives of the bending members, checked by hand.
//
// Section analysis of a doubly reinforced section 1 m wide (b = 1000 mm),
// 60 cm wall: As = 12.67 cm2 = 1267 mm2, As' = 6.33 cm2 = 633 mm2,
// d = 520 mm, d' = 80 mm, n = 7.1:
//   p  = 1267 / 520000 = 0.0024365 -> 0.002437
//   p' =  633 / 520000 = 0.0012173 -> 0.001217
//   n(p + p') = 7.1 × 0.003654 = 0.0259434
//   k  = √(0.0259434² + 2 × 7.1 × (0.002437 + 0.001217 × 80/520)) − 0.0259434
//      = √(0.0379371) − 0.0259434 = 0.194775 − 0.025943 = 0.16883 -> 0.169
//   C  = (0.169 − 0.153846)(0.001217 × 7.1 / 0.169)(1 − 0.153846)
//        + (1 − 0.169/3)(0.169/2) = 0.080395
//   M = 80 kN·m: m0 = 80e6 / (1000 × 520²) = 0.295858
//      σc  = 0.295858 / 0.080395 = 3.680    σc' = 3.68 × 3/4 = 2.760
//      σs  = (1 − 0.169)/0.169 × 7.1 × 3.68 = 128.476
//      σs' = (1 − 80/(520 × 0.169)) × 7.1 × 3.68 = 2.343
//   M = −45: σc = −2.070, σc' = −1.5525 -> −1.553 (an exact half goes up
//      under the project rule 2), σs = −72.267, σs' = −1.318
//   M = 30: σc 1.380, σc' 1.035, σs 48.178, σs' 0.879
//   M = 50: σc 2.300, σc' 1.725, σs 80.297, σs' 1.464
#include <gtest/gtest.h>

#include <cmath>

#include "core/design_data.h"
#include "fatigue/fatigue_life.h"
#include "fatigue/fatigue_strength.h"
#include "fatigue_life_fixture.h"

namespace {

using core::FatLifeRec;
using core::FatMomResRec;

class FatigueLifeTest : public testsupport::FatigueTest {
protected:
    // The side wall of the standard direction: MX on locations 11 (face 1,
    // D22, 12.67 cm2) and 12 (face 2, D16, 6.33 cm2), MY on 9 and 10 the
    // same; 60 cm thick, d = 52 cm on both faces. Check points of the wall:
    // MX point 5 on row Ⅱ and point 1 on row Ⅱ, MY point 5 on rows Ⅰ and Ⅲ.
    void SetUpWall() {
        DesignLocation(11, 0, 22, 12.67, 52, 60);
        DesignLocation(12, 0, 16, 6.33, 52, 60);
        DesignLocation(9, 0, 22, 12.67, 52, 60);
        DesignLocation(10, 0, 16, 6.33, 52, 60);
        SetCheckPoints(1);
    }
    static void SetCheckPoints(int g) {
        auto& r = core::D().Res;
        r.ChkPtPoint[1][1][g] = 5;
        r.ChkPtSection[1][1][g] = 2;
        r.ChkPtPoint[1][2][g] = 1;
        r.ChkPtSection[1][2][g] = 2;
        r.ChkPtPoint[2][1][g] = 5;
        r.ChkPtSection[2][1][g] = 1;
        r.ChkPtPoint[2][2][g] = 5;
        r.ChkPtSection[2][2][g] = 3;
    }
    static void SetMoments(int kind, int point, double crest, double trough, double calm) {
        auto& m = core::D().Res.FatMomDesign;
        m[kind][point][1] = crest;
        m[kind][point][2] = trough;
        m[kind][point][3] = calm;
    }
};

TEST_F(FatigueLifeTest, SectionAnalysisByHand) {
    FatMomResRec rec{};
    ASSERT_EQ(fatigue::AnalyseFatigueSection(7.1, 80, 12.67, 6.33, 520, 80, 1, rec), 0);
    ASSERT_EQ(fatigue::AnalyseFatigueSection(7.1, -45, 12.67, 6.33, 520, 80, 2, rec), 0);
    struct Row {
        int s;
        double M, k, sigC, sigCF, sigS, sigSC, s1, s2;
    };
    const Row rows[] = {
        {1, 80, 0.169, 3.680, 2.760, 128.476, 2.343, 128.476, 2.343},
        {2, -45, 0.169, -2.070, -1.553, -72.267, -1.318, -1.318, -72.267},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.M);
        EXPECT_DOUBLE_EQ(rec.Mom[r.s], r.M);
        EXPECT_DOUBLE_EQ(rec.As[r.s], 12.67);
        EXPECT_DOUBLE_EQ(rec.AsC[r.s], 6.33);
        EXPECT_DOUBLE_EQ(rec.D[r.s], 52);
        EXPECT_DOUBLE_EQ(rec.DC[r.s], 8);
        EXPECT_NEAR(rec.P[r.s], 0.002437, 1e-12);
        EXPECT_NEAR(rec.PC[r.s], 0.001217, 1e-12);
        EXPECT_NEAR(rec.K[r.s], r.k, 1e-12);
        EXPECT_NEAR(rec.SigC[r.s], r.sigC, 1e-9);
        EXPECT_NEAR(rec.SigCF[r.s], r.sigCF, 1e-9);
        EXPECT_NEAR(rec.SigS[r.s], r.sigS, 1e-9);
        EXPECT_NEAR(rec.SigSC[r.s], r.sigSC, 1e-9);
        EXPECT_NEAR(rec.SigS1[r.s], r.s1, 1e-9);
        EXPECT_NEAR(rec.SigS2[r.s], r.s2, 1e-9);
    }
    // A section whose bars round to no ratio has no neutral axis.
    FatMomResRec none{};
    EXPECT_EQ(fatigue::AnalyseFatigueSection(7.1, 80, 0.0001, 0.0001, 520, 80, 1, none), -1);
    EXPECT_EQ(none, FatMomResRec{});
}

// Crest 80, trough 30, calm 50 kN·m on the positive MX slot of point 1 only.
// Face 1 bars (item 3, D22: φ 22, α = 0.81 − 0.066 = 0.744):
//   σp = σs(calm) = 80.297 (the negative kind gives 0)
//   σr = |128.476 − 48.178| = 80.298 (no reversal; pairs with a 0 do not count)
//   N  = (10^0.744 × 190 × (1 − 80.297/467) / 80.298 / 1.05)^(1/0.12) = 2.86859e8
// Face 2 bars (item 4, D16: φ 16, α = 0.762):
//   σp = σs'(calm) = 1.464, σr = |2.343 − 0.879| = 1.464
//   N  = (10^0.762 × 190 × (1 − 1.464/467) / 1.464 / 1.05)^(1/0.12) = 5.91784e23
// Concrete of face 2 (item 2): σp = 1.725, σr = |2.760 − 1.035| = 1.725,
//   A = (23.1 − 1.725) × 0.85 = 18.16875, N = 10^(10 × 16.44375/18.16875) = 1.12349e9
// Concrete of face 1 (item 1): no stress, N = 10^10.
TEST_F(FatigueLifeTest, WallLivesByHand) {
    SetUpWall();
    SetMoments(1, 1, 80, 30, 50);
    ASSERT_EQ(fatigue::CalcFatigueLife(11, 0), 0);
    const FatLifeRec& L = core::D().Res.FatLife[1][1];
    EXPECT_NEAR(L.SigP[3], 80.297, 1e-9);
    EXPECT_NEAR(L.SigR[3], 80.298, 1e-9);
    EXPECT_DOUBLE_EQ(L.Phi[3], 22);
    EXPECT_NEAR(L.Alpha[3], 0.744, 1e-12);
    EXPECT_NEAR(L.Life[3] / 2.86859e8, 1, 1e-5);
    EXPECT_NEAR(L.SigP[4], 1.464, 1e-9);
    EXPECT_NEAR(L.SigR[4], 1.464, 1e-9);
    EXPECT_DOUBLE_EQ(L.Phi[4], 16);
    EXPECT_NEAR(L.Alpha[4], 0.762, 1e-12);
    EXPECT_NEAR(L.Life[4] / 5.91784e23, 1, 1e-5);
    EXPECT_NEAR(L.SigP[2], 1.725, 1e-9);
    EXPECT_NEAR(L.SigR[2], 1.725, 1e-9);
    EXPECT_NEAR(L.Life[2] / 1.12349e9, 1, 1e-5);
    EXPECT_DOUBLE_EQ(L.SigR[1], 0);
    EXPECT_DOUBLE_EQ(L.Life[1], 1e10);
    EXPECT_DOUBLE_EQ(L.Alpha[1], 0);
    // The stresses behind them.
    const FatMomResRec& pos = core::D().Res.FatMomRes[1][1];
    EXPECT_NEAR(pos.SigS1[1], 128.476, 1e-9);
    EXPECT_NEAR(pos.SigS2[2], 0.879, 1e-9);
    EXPECT_NEAR(pos.SigCF[3], 1.725, 1e-9);
}

TEST_F(FatigueLifeTest, AllZeroMomentsGiveZeroStressesAndNoBarLife) {
    SetUpWall();
    ASSERT_EQ(fatigue::CalcFatigueLife(11, 0), 0);
    const auto& d = core::D();
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 2; ++j) {
            for (int s = 1; s <= 3; ++s) {
                EXPECT_EQ(d.Res.FatMomRes[i][j].SigC[s], 0);
                EXPECT_EQ(d.Res.FatMomRes[i][j].SigS1[s], 0);
                EXPECT_EQ(d.Res.FatMomRes[i][j].SigS2[s], 0);
            }
        }
    }
    for (int c = 1; c <= 2; ++c) {
        for (int j = 1; j <= 2; ++j) {
            const FatLifeRec& L = d.Res.FatLife[c][j];
            EXPECT_DOUBLE_EQ(L.Life[1], 1e10);
            EXPECT_DOUBLE_EQ(L.Life[2], 1e10);
            EXPECT_EQ(L.Life[3], -1);
            EXPECT_EQ(L.Life[4], -1);
        }
    }
}

// Trough 30 on the positive kind and crest −45 on the negative kind: the
// concrete stress alternates between crest and trough.
TEST_F(FatigueLifeTest, AlternatingConcreteStress) {
    SetUpWall();
    SetMoments(1, 1, 0, 30, 50);
    SetMoments(3, 1, -45, 0, 0);
    for (int altSw : {1, 2}) {
        SCOPED_TRACE(altSw);
        core::D().Opt.FatAltSw = static_cast<std::int16_t>(altSw);
        ASSERT_EQ(fatigue::CalcFatigueLife(11, 0), 0);
        const FatLifeRec& L = core::D().Res.FatLife[1][1];
        EXPECT_NEAR(L.SigP[2], altSw == 1 ? 0 : 1.725, 1e-9);
        EXPECT_DOUBLE_EQ(L.SigP[1], 0);  // no calm stress of the negative kind
        EXPECT_NEAR(L.SigR[2], 1.035, 1e-9);
    }
}

TEST_F(FatigueLifeTest, LifeRules) {
    // A bar whose permanent stress reaches fud fails at once; −1 only means
    // "no stress range".
    EXPECT_EQ(fatigue::BarFatigueLife(467, 0.744, 467, 10, 1.05), 1);
    EXPECT_EQ(fatigue::BarFatigueLife(467, 0.744, -500, 10, 1.05), 1);
    EXPECT_EQ(fatigue::BarFatigueLife(467, 0.744, 500, 0, 1.05), -1);
    // Just below fud the life is tiny but still a life, which the screening
    // flags.
    const double nearFud = fatigue::BarFatigueLife(467, 0.744, 466, 10, 1.05);
    EXPECT_GT(nearFud, 0);
    EXPECT_LT(nearFud, 1);
    // Concrete: |σp| at or above f'cd fails at once; an underflow keeps the
    // smallest life, never 0.
    EXPECT_EQ(fatigue::ConcreteFatigueLife(23.1, 23.1, 0), 1);
    EXPECT_EQ(fatigue::ConcreteFatigueLife(23.1, -30, 1), 1);
    EXPECT_EQ(fatigue::ConcreteFatigueLife(23.1, 0, 1000), fatigue::kFatMinLife);
    EXPECT_DOUBLE_EQ(fatigue::ConcreteFatigueLife(23.1, 0, 0), 1e10);
}

TEST_F(FatigueLifeTest, WallBarsAboveFudFailAtOnce) {
    SetUpWall();
    // 300 kN·m: σs = 128.476 × 300/80 ≈ 481.8, above fud 467.
    SetMoments(1, 1, 300, 280, 300);
    ASSERT_EQ(fatigue::CalcFatigueLife(11, 0), 0);
    const FatLifeRec& L = core::D().Res.FatLife[1][1];
    EXPECT_GT(std::fabs(L.SigP[3]), 467);
    EXPECT_EQ(L.Life[3], 1);
}

// The vertical bars of the side wall come from the corner-corrected rows:
// a check point on row Ⅰ reads row 4, on row Ⅲ row 5.
TEST_F(FatigueLifeTest, WallVerticalBarsFromCornerRows) {
    SetUpWall();
    auto& r = core::D().Res;
    r.BarAs[5][4][9][0] = 9.99;
    r.BarAs[5][5][9][0] = 8.88;
    SetMoments(2, 1, 40, 0, 0);
    ASSERT_EQ(fatigue::CalcFatigueLife(11, 0), 0);
    EXPECT_DOUBLE_EQ(r.FatMomRes[2][1].As[1], 9.99);
    EXPECT_DOUBLE_EQ(r.FatMomRes[2][2].As[1], 8.88);
    EXPECT_DOUBLE_EQ(r.FatMomRes[1][1].As[1], 12.67);  // MX keeps row Ⅱ
}

TEST_F(FatigueLifeTest, UndesignedCheckCellIsRefused) {
    SetUpWall();
    SetMoments(1, 1, 80, 30, 50);
    auto& r = core::D().Res;
    r.ChkPtPoint[2][2][1] = 0;  // point 0 is never designed
    const auto before = r.FatLife;
    r.FatMomRes[1][1].SigC[1] = 7;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueLife(11, 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    // The bars of the MY check point on row Ⅲ are those of the corner-
    // corrected section, which the member-design tables caption Ⅲ'.
    EXPECT_NE(os_.msgBoxes[0].prompt.find("断面Ⅲ'、点0"), std::string::npos) << os_.msgBoxes[0].prompt;
    EXPECT_EQ(r.FatLife, before);
    EXPECT_EQ(r.FatMomRes[1][1].SigC[1], 7);
}

TEST_F(FatigueLifeTest, MaterialNotAboveZeroIsRefused) {
    SetUpWall();
    core::D().Inp.Ec = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueLife(11, 0), -1);
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueLifeFoot(0), -1);
}

// Footing 1 (outer), section 1: point 1 the upper bars D22, 12.67 cm2,
// d 72 cm; point 2 the lower bars D16, 6.33 cm2, d 70 cm; covers: lower
// 0.09 m, upper 0.10 m, so d' = 100 mm on side 1 and 110 mm on side 2.
// Side 1 (negative moments, upper bars in tension): crest −62, calm −23;
// side 2 (lower bars in tension): trough 24.
//   side 1: p = 1267/720000 = 0.00176, p' = 0.000879, k = 0.146,
//           C = 0.0697091; crest σc −1.716, σc' −1.287, σs (upper) −71.266,
//           σs' (lower) −0.593; calm σc −0.636, σc' −0.477, σs −26.413,
//           σs' −0.220
//   side 2: p = 633/700000 = 0.000904, p' = 0.00181, k = 0.112,
//           C = 0.0495436; trough σc 0.989, σc' 0.742, σs (lower) 55.674,
//           σs' (upper) −2.830
// Item 3, the upper bars (SigS2 on both sides), φ 22, α 0.744:
//   σp = −26.413, σr = |−71.266 − (−2.830)| = 68.436,
//   N = (10^0.744 × 190 × (1 − 26.413/467) / 68.436 / 1.05)^(1/0.12) = 3.22320e9
// Item 4, the lower bars (SigS1), φ 16, α 0.762:
//   σp = −0.220, σr = |−0.593 − 55.674| = 56.267, N = 3.76602e10
// Item 1 (side 2): σp 0, σr 0.742, N = 10^(10 × (19.635 − 0.742)/19.635) = 4.18893e9
// Item 2 (side 1): σp −0.477, |σp| enters A = (23.1 − 0.477) × 0.85,
//   σr 1.287, N = 2.14150e9
TEST_F(FatigueLifeTest, FootingByHand) {
    auto& d = core::D();
    d.Opt.FatAltSw = 2;
    d.Inp.Footing[0].CoverLow = 0.09;
    d.Inp.Footing[0].CoverUp = 0.10;
    for (int f = 1; f <= 2; ++f) {
        d.Res.BarDia1[1][f][0][0] = 22;
        d.Res.BarAs[1][f][0][0] = 12.67;
        d.Res.EffDepth[1][f][0][0] = 72;
        d.Res.BarDia1[2][f][0][0] = 16;
        d.Res.BarAs[2][f][0][0] = 6.33;
        d.Res.EffDepth[2][f][0][0] = 70;
    }
    auto& M = d.Res.FatShearUpper;  // the footing root moments
    M[1][1][1] = -62;
    M[1][1][3] = -23;
    M[2][1][2] = 24;
    ASSERT_EQ(fatigue::CalcFatigueLifeFoot(0), 0);
    const FatMomResRec& s1 = d.Res.FatMomRes[1][1];
    const FatMomResRec& s2 = d.Res.FatMomRes[2][1];
    EXPECT_DOUBLE_EQ(s1.DC[1], 10);
    EXPECT_DOUBLE_EQ(s2.DC[1], 11);
    EXPECT_NEAR(s1.K[1], 0.146, 1e-12);
    EXPECT_NEAR(s2.K[2], 0.112, 1e-12);
    EXPECT_NEAR(s1.SigS2[1], -71.266, 1e-9);
    EXPECT_NEAR(s1.SigS1[1], -0.593, 1e-9);
    EXPECT_NEAR(s2.SigS1[2], 55.674, 1e-9);
    EXPECT_NEAR(s2.SigS2[2], -2.830, 1e-9);
    const FatLifeRec& L = d.Res.FatLife[1][1];
    EXPECT_NEAR(L.SigP[3], -26.413, 1e-9);
    EXPECT_NEAR(L.SigR[3], 68.436, 1e-9);
    EXPECT_DOUBLE_EQ(L.Phi[3], 22);
    EXPECT_NEAR(L.Life[3] / 3.22320e9, 1, 1e-5);
    EXPECT_NEAR(L.SigP[4], -0.220, 1e-9);
    EXPECT_NEAR(L.SigR[4], 56.267, 1e-9);
    EXPECT_DOUBLE_EQ(L.Phi[4], 16);
    EXPECT_NEAR(L.Life[4] / 3.76602e10, 1, 1e-5);
    EXPECT_NEAR(L.SigR[1], 0.742, 1e-9);
    EXPECT_NEAR(L.Life[1] / 4.18893e9, 1, 1e-5);
    EXPECT_NEAR(L.SigP[2], -0.477, 1e-9);
    EXPECT_NEAR(L.Life[2] / 2.14150e9, 1, 1e-5);

    // The inner footing takes the covers of the first footing record too.
    d.Inp.Footing[1].CoverLow = 0.5;
    d.Inp.Footing[1].CoverUp = 0.5;
    ASSERT_EQ(fatigue::CalcFatigueLifeFoot(5), 0);
    EXPECT_DOUBLE_EQ(d.Res.FatMomRes[1][2].DC[1], 10);
    EXPECT_DOUBLE_EQ(d.Res.FatMomRes[2][2].DC[1], 11);
}

TEST_F(FatigueLifeTest, FootingWithoutBarsIsRefused) {
    core::D().Res.EffDepth[1][1][0][0] = 72;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueLifeFoot(0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    // The upper bars of the sea-side footing, as the footing pages label the row.
    EXPECT_NE(os_.msgBoxes[0].prompt.find("、港外側上："), std::string::npos)
        << os_.msgBoxes[0].prompt;
    EXPECT_EQ(core::D().Res.FatLife[1][1], FatLifeRec{});
}

}  // namespace
