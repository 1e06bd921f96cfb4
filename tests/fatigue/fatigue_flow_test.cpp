// One room and one footing side from their fatigue design loads to their
// pages, the way the fatigue section runs them.
#include <gtest/gtest.h>

#include "core/design_data.h"
#include "fatigue/fatigue_foot_force.h"
#include "fatigue/fatigue_foot_pages.h"
#include "fatigue/fatigue_life.h"
#include "fatigue/fatigue_load_sum.h"
#include "fatigue/fatigue_moment.h"
#include "fatigue/fatigue_stress_pages.h"
#include "fatigue_life_fixture.h"
#include "moments/moments_fixture.h"

namespace {

// Runs the fatigue section's calls for room 1 and the outer footing on one fixture. SetUp fills
// only the design results those calls read, so the test needs no earlier design run.
class FatigueFlowTest : public testsupport::FatigueTest {
protected:
    void SetUp() override {
        FatigueTest::SetUp();
        testsupport::LoadPlateTables();
        auto& d = core::D();
        d.Opt.MomDivCnt = 8;
        d.Opt.LambdaSw = 1;
        d.Opt.FootShearSecSw = 2;
        d.Inp.RoomCnt[1] = 1;
        d.Inp.RoomCnt[2] = 1;
        for (int i = 21; i <= 26; ++i) d.Inp.Dims[i] = 6;
        for (int c = 1; c <= 2; ++c) {
            for (int p = 1; p <= 2; ++p) {
                // For every c and p, point 1 takes check point 3 and point 2 takes check point 1,
                // both at section 1, in the slot with last index 2.
                d.Res.ChkPtPoint[c][p][2] = static_cast<std::int16_t>(p == 1 ? 3 : 1);
                d.Res.ChkPtSection[c][p][2] = 1;
            }
        }
        // Locations 51 to 54 in table 0 alternate bars: 51 and 53 get D22, 52 and 54 get D19, each
        // with 10.13 cm2 at depth 62 cm in a 70 cm thickness.
        for (int loc = 51; loc <= 54; ++loc) DesignLocation(loc, 0, loc % 2 ? 22 : 19, 10.13, 62, 70);
        d.Inp.Footing[0].Kind = 1;
        d.Inp.Footing[0].Width[0] = 1.5;
        d.Inp.Footing[0].RootHeight[0] = 1.0;
        d.Inp.Footing[0].CoverUp = 0.1;
        d.Inp.Footing[0].CoverLow = 0.1;
        // Footing bars at section 1 of location 0: point 1 gets D22 with 15.48 cm2 and point 2
        // gets D19 with 11.46 cm2, both 88 cm deep.
        d.Res.BarDia1[1][1][0][0] = 22;
        d.Res.BarAs[1][1][0][0] = 15.48;
        d.Res.EffDepth[1][1][0][0] = 88;
        d.Res.BarDia1[2][1][0][0] = 19;
        d.Res.BarAs[2][1][0][0] = 11.46;
        d.Res.EffDepth[2][1][0][0] = 88;
        // Room 1 and the outer footing under crest, trough and calm sea.
        auto& G = d.Res.FatMomGrid;
        const double up[4] = {0, 35, 5, 12};
        const double down[4] = {0, 0, -28, -9};
        for (int s = 1; s <= 3; ++s) {
            for (int e = 1; e <= 2; ++e) {
                G[1][e][s][1] = up[s];
                G[2][e][s][1] = down[s];
                // Column 0 moves each value by e away from zero on its own side. For s = 1 and e =
                // 2, the up grid holds 37 and the down grid holds -2, so the two columns differ.
                G[1][e][s][0] = up[s] + e;
                G[2][e][s][0] = down[s] - e;
            }
        }
    }
};

TEST_F(FatigueFlowTest, RoomAndFootingPagesHoldOnlyNumbers) {
    // The calls run in the section's order: load sum, moment, life, then pages. Each later call
    // reads what the earlier ones stored in core::D().
    fatigue::WriteFatigueLoadSum(1, 0);
    ASSERT_EQ(fatigue::CalcFatigueMoment(1, 1, 0), 0);
    ASSERT_EQ(fatigue::CalcFatigueLife(1, 0), 0);
    fatigue::WriteFatigueStressPages(1, 0);
    const auto& d = core::D();
    // The crest lifts the slab: a positive span moment; the trough presses
    // it down: a negative one. The bars of both faces see a range.
    EXPECT_GT(d.Res.FatMomDesign[1][1][1], 0);
    EXPECT_LT(d.Res.FatMomDesign[3][1][2], 0);
    EXPECT_GT(d.Res.FatLife[1][1].SigR[3], 0);
    EXPECT_GT(d.Res.FatLife[1][1].Life[3], 0);
    EXPECT_GT(d.Res.FatLife[1][1].Life[4], 0);

    fatigue::WriteFatigueLoadSum(0, 0);
    // Footing forces are computed for each of the three sea states before the force page is
    // written.
    for (int s = 1; s <= 3; ++s) ASSERT_EQ(fatigue::CalcFatigueFootForce(s, 0), 0);
    fatigue::WriteFatFootForce(0);
    ASSERT_EQ(fatigue::CalcFatigueLifeFoot(0), 0);
    fatigue::WriteFatFootLife(0);
    EXPECT_LT(d.Res.FatShearUpper[1][1][2], 0);
    EXPECT_GT(d.Res.FatShearUpper[2][1][1], 0);
    EXPECT_GT(d.Res.FatLife[1][1].Life[3], 0);
    EXPECT_GT(d.Res.FatLife[1][1].Life[4], 0);
    // Both parts write to one report, so one check covers every line for nan or inf and confirms
    // that nothing was refused before Close.
    ExpectFiniteBody();
    EXPECT_EQ(core::CurrentReport().Close(), 0);
}

}  // namespace
