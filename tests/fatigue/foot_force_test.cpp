// The footing fatigue forces by hand.
//
// Outer footing: L = 2.00 m, root height h = 1.00 m. Downward loads (upper
// side): tip -32, root -20 kN/m2; upward loads (lower side): tip 52,
// root 40 kN/m2.
//   M = (Pr + 2 Pt) L² / 6: upper (-20 - 64) × 4 / 6 = -56.00,
//                           lower (40 + 104) × 4 / 6 = 96.00
//   FootShearSecSw 1, L' = L = 2.00: S = (Pt + Pr) L' / 2
//       upper (-32 - 20) × 1 = -52.00, lower (52 + 40) × 1 = 92.00
//   FootShearSecSw 2, L' = 2.00 - 0.50 = 1.50, section load
//       Ps = Pt - (Pt - Pr) L'/L: upper -32 + 12 × 0.75 = -23.00,
//       lower 52 - 12 × 0.75 = 43.00
//       S upper (-32 - 23) × 0.75 = -41.25, lower (52 + 43) × 0.75 = 71.25
//   FootShearSecSw 3, d = 0.60 m (upper), 0.40 m (lower):
//       upper tip -32 / (3 / (2.00/0.60)) = -35.556 -> -35.56,
//             section -23 / (3 / (0.50/0.60)) = -6.389 -> -6.39,
//             S = (-35.56 - 6.39) × 0.75 = -31.4625 -> -31.46
//       lower tip 52 / (3 / (2.00/0.40)) = 86.667 -> 86.67,
//             section 43 / (3 / (0.50/0.40)) = 17.917 -> 17.92,
//             S = (86.67 + 17.92) × 0.75 = 78.4425 -> 78.44
// Inner footing (its tip is end 2), L = 1.50 m: downward tip -10, root -16;
// upward tip 30, root 24; FootShearSecSw 1:
//   M upper (-16 - 20) × 2.25 / 6 = -13.50, lower (24 + 60) × 0.375 = 31.50
//   S upper (-10 - 16) × 0.75 = -19.50, lower (30 + 24) × 0.75 = 40.50
//   FootShearSecSw 2, h = 0.80, L' = 1.50 - 0.40 = 1.10:
//       Ps upper -10 - 6 × 1.10/1.50 = -14.40, lower 30 - 6 × 1.10/1.50 = 25.60
//       S upper (-10 - 14.40) × 0.55 = -13.42, lower (30 + 25.60) × 0.55 = 30.58
//   FootShearSecSw 3, d = 0.50 m on both sides:
//       upper tip -10 / (3 / (1.50/0.50)) = -10.00,
//             section -14.40 / (3 / (0.40/0.50)) = -3.84,
//             S = (-10.00 - 3.84) × 0.55 = -7.612 -> -7.61
//       lower tip 30.00, section 25.60 / 3.75 = 6.827 -> 6.83,
//             S = (30 + 6.83) × 0.55 = 20.2565 -> 20.26
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "fatigue/fatigue_foot_force.h"
#include "fatigue_life_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class FootForceTest : public testsupport::FatigueTest {
protected:
    void SetUp() override {
        FatigueTest::SetUp();
        auto& d = core::D();
        d.Inp.RoomCnt[2] = 2;
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Footing[0].Width[0] = 2.0;
        d.Inp.Footing[0].RootHeight[0] = 1.0;
        d.Inp.Footing[0].Width[1] = 1.5;
        d.Inp.Footing[0].RootHeight[1] = 0.8;
        d.Res.EffDepth[3][1][0][0] = 60;
        d.Res.EffDepth[4][1][0][0] = 40;
        auto& G = d.Res.FatMomGrid;
        G[2][1][2][0] = -32;  // outer footing, trough: end 1 is the tip
        G[2][2][2][0] = -20;
        G[1][1][2][0] = 52;
        G[1][2][2][0] = 40;
        G[2][2][1][3] = -10;  // inner footing, crest: end 2 is the tip
        G[2][1][1][3] = -16;
        G[1][2][1][3] = 30;
        G[1][1][1][3] = 24;
    }
    void Reopen() {
        core::CurrentReport().Abandon();
        ASSERT_EQ(core::CurrentReport().Open(dir_.path(), "K5.pdt", "疲労限界状態の検討"), 0);
    }
    static void ExpectForces(int f, int s, double mNeg, double mPos, double sNeg, double sPos) {
        const auto& r = core::D().Res;
        EXPECT_DOUBLE_EQ(r.FatShearUpper[1][f][s], mNeg);
        EXPECT_DOUBLE_EQ(r.FatShearUpper[2][f][s], mPos);
        EXPECT_DOUBLE_EQ(r.FatShearLower[1][f][s], sNeg);
        EXPECT_DOUBLE_EQ(r.FatShearLower[2][f][s], sPos);
    }
};

TEST_F(FootForceTest, OuterFootingAtTheWallFace) {
    core::D().Opt.FootShearSecSw = 1;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(2, 0), 0);
    ExpectForces(1, 2, -56, 96, -52, 92);
    // A negative load is bracketed in fields 01, 03 and 09, never in 07.
    EXPECT_EQ(Body(), (Lines{"$0  Mﾌ2.pfm", "44     2.00", "01  (  -32.00)", "03  (  -20.00)",
                             "05    -56.00", "45     2.00", "07    -32.00", "09  (  -20.00)",
                             "11    -52.00", "$0  Mﾌ2.pfm", "44     2.00", "01     52.00",
                             "03     40.00", "05     96.00", "45     2.00", "07     52.00",
                             "09     40.00", "11     92.00"}));
    ExpectFiniteBody();
}

TEST_F(FootForceTest, OuterFootingAtHalfTheRootHeight) {
    core::D().Opt.FootShearSecSw = 2;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(2, 0), 0);
    ExpectForces(1, 2, -56, 96, -41.25, 71.25);
    const auto body = Body();
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(body[5], "45      1.50");
    EXPECT_EQ(body[8], "11    -41.25");
    EXPECT_EQ(body[7], "09  (  -23.00)");
    EXPECT_EQ(body[16], "09     43.00");
}

TEST_F(FootForceTest, OuterFootingByTheConcreteStandard) {
    core::D().Opt.FootShearSecSw = 3;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(2, 0), 0);
    ExpectForces(1, 2, -56, 96, -31.46, 78.44);
    const auto body = Body();
    ASSERT_EQ(body.size(), 2u + 2u * 10u + 18u);
    EXPECT_EQ(Lines(body.begin(), body.begin() + 12),
              (Lines{"$0  2行.pfm", "01     せん断力計算に用いる設計荷重", "$0  Mﾌ4.pfm", "50  上側",
                     "01    -32.00", "03    2.000", "05    0.600", "07    -35.56", "02    -23.00",
                     "04    0.500", "06    0.600", "08     -6.39"}));
    EXPECT_EQ(body[12 + 1], "50  下側");
    EXPECT_EQ(body[12 + 5], "07     86.67");
    EXPECT_EQ(body[12 + 9], "08     17.92");
    EXPECT_EQ(body[22 + 6], "07    -35.56");  // the reduced tip load, unbracketed
    EXPECT_EQ(body[22 + 7], "09  (   -6.39)");
}

// Without an effective depth at the section the loads stay unreduced, as
// the member-force section does it.
TEST_F(FootForceTest, NoDepthKeepsTheLoads) {
    core::D().Opt.FootShearSecSw = 3;
    core::D().Res.EffDepth[3][1][0][0] = 0;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(2, 0), 0);
    ExpectForces(1, 2, -56, 96, -41.25, 78.44);
    ExpectFiniteBody();
}

TEST_F(FootForceTest, InnerFootingTipIsEndTwo) {
    core::D().Opt.FootShearSecSw = 1;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(1, 3), 0);
    ExpectForces(2, 1, -13.5, 31.5, -19.5, 40.5);
    const auto body = Body();
    ASSERT_EQ(body.size(), 18u);
    EXPECT_EQ(body[1], "44     1.50");
    EXPECT_EQ(body[2], "01  (  -10.00)");
    EXPECT_EQ(body[3], "03  (  -16.00)");
    // The outer footing and the other states are untouched.
    ExpectForces(1, 2, 0, 0, 0, 0);
    ExpectForces(2, 2, 0, 0, 0, 0);
}

TEST_F(FootForceTest, InnerFootingAtTheShearSection) {
    auto& d = core::D();
    d.Res.EffDepth[3][2][0][0] = 50;
    d.Res.EffDepth[4][2][0][0] = 50;
    d.Opt.FootShearSecSw = 2;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(1, 3), 0);
    ExpectForces(2, 1, -13.5, 31.5, -13.42, 30.58);
    EXPECT_EQ(Body()[5], "45      1.10");
    EXPECT_EQ(Body()[7], "09  (  -14.40)");
    Reopen();
    d.Opt.FootShearSecSw = 3;
    ASSERT_EQ(fatigue::CalcFatigueFootForce(1, 3), 0);
    ExpectForces(2, 1, -13.5, 31.5, -7.61, 20.26);
    const auto body = Body();
    ASSERT_EQ(body.size(), 40u);
    EXPECT_EQ(body[7], "07    -10.00");
    EXPECT_EQ(body[11], "08     -3.84");
    EXPECT_EQ(body[21], "08      6.83");
    ExpectFiniteBody();
}

// Both sides positive: the lower side overwrites the upper side's slot and
// the negative slot keeps 0.
TEST_F(FootForceTest, SameSignKeepsTheLowerSide) {
    auto& d = core::D();
    d.Opt.FootShearSecSw = 1;
    d.Res.FatMomGrid[2][1][2][0] = 10;
    d.Res.FatMomGrid[2][2][2][0] = 10;
    d.Res.FatShearUpper[1][1][2] = 99;  // an old value is cleared first
    ASSERT_EQ(fatigue::CalcFatigueFootForce(2, 0), 0);
    ExpectForces(1, 2, 0, 96, 0, 92);
}

TEST_F(FootForceTest, FootingWithoutWidthIsRefused) {
    core::D().Inp.Footing[0].Width[0] = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(fatigue::CalcFatigueFootForce(2, 0), -1);
    EXPECT_TRUE(Body().empty());
}

}  // namespace
