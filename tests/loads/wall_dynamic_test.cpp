#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "loads/wall_dynamic.h"
#include "wall_fixture.h"

namespace {

// The hand-worked quay wall in the earthquake: Li 2.0 above W 0.0, ground
// level -8.0 above the slab mid-plane -9.6, k 0.2.
class DynWaterTest : public walltest::ReportFixture {
protected:
    void SetUp() override {
        walltest::ReportFixture::SetUp();
        walltest::SetHandWorkedWall(1, 1);
        auto& in = core::D().Inp;
        in.DynKh = 0.2;
        in.DynGroundLevel = -8.0;
        core::D().Pres.QuakeCaseName = "L1地震動";
    }
};

TEST_F(DynWaterTest, PressureAtThePointsAndResultant) {
    ASSERT_EQ(loads::WriteDynWater(1, 2, 0.0, 0.0, 0), 5);
    const auto& w = core::D().Work;
    // Points: 1 Li 2.0, 2 W 0.0, 3 Li - L = -2.5, 4 trough = W, 5 and 6 Zb.
    const double levels[7] = {0, 2.0, 0.0, -2.5, 0.0, -9.6, -9.6};
    // Pdw: 0 at and above the surface, 1.7675 · √(8 · 2.5) at -2.5, and 0 at
    // the slab mid-plane, which lies below the ground level.
    const double pdw[7] = {0, 0, 0, 7.90, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(w.SideLdLevelA[0].Pt[k], levels[k]);
        EXPECT_DOUBLE_EQ(w.SideLdLevelPdw.Pt[k], pdw[k]);
    }
    // Resultant: 7.90 · 2.5 / 2 = 9.875 -> 9.88 from the surface down to
    // -2.5, then 7.90 · 7.1 / 2 = 28.045 -> 28.05 down to the mid-plane
    // (counted, though that segment is not listed); 37.93 in all.
    EXPECT_TRUE(Printed("00          Pdw" + std::string(54, ' ') + "=    37.93(kN/m)"));
    const std::vector<std::string> rows = {
        "$0  H_Da2.pfm", "00   Pdw1", "01      7.90", "02     2.500", "03      9.88",
        "$0  1行.pfm",
    };
    EXPECT_EQ(BodyFrom("$0  H_Da2.pfm", rows.size()), rows);
    EXPECT_TRUE(Printed("03          k = 0.2, γw = 10.1(kN/m$U3$Z), H = 8(m), y:各検討箇所"));
}

// Design total = fill 435.50 + internal water 214.12 + Pdw 37.93 = 687.55
// (all factors 1.0). Fill: B1 = (10 + 5 + 0.5 · 22.6) · 0.6 = 15.78,
// B3 = 10 · 4.5 · 0.6 + 15.78 = 42.78, D = 58.56 · 2.25 + 42.78 · 7.1.
TEST_F(DynWaterTest, DesignLoadByConversion) {
    struct Row {
        int conv;
        double top, bottom;
    };
    const Row rows[] = {
        {1, 59.27, 59.27},  // 687.55 / 11.6
        {2, 55.56, 62.98},  // bottom 20.2 + 42.78 + 0; top 2 · 687.55 / 11.6 - 62.98
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.conv);
        core::D().Opt.WallConvSw = static_cast<std::int16_t>(r.conv);
        ASSERT_EQ(loads::WriteDynWater(1, -2, 0.0, 0.0, 0), 5);
        const auto& w = core::D().Work;
        EXPECT_DOUBLE_EQ(w.LoadWork[70], r.top);
        EXPECT_DOUBLE_EQ(w.LoadWork[71], r.bottom);
        EXPECT_DOUBLE_EQ(w.LoadWork[9], 11.6);
        // Design pressure at -2.5: 20.2 + 42.78 + 7.90.
        EXPECT_DOUBLE_EQ(w.SideLdLevelF[0].Pt[3], 70.88);
    }
    EXPECT_TRUE(Body().empty());
}

TEST_F(DynWaterTest, LandSideSurchargeOptionReliefsWallTwoOnly) {
    core::D().Opt.LandSurchSw = 1;
    struct Row {
        int wallNo;
        double B1;
    };
    // Without Q and T: B1 = 0.5 · 22.6 · 0.6 = 6.78.
    const Row rows[] = {{1, 15.78}, {2, 6.78}, {3, 15.78}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.wallNo);
        loads::WriteDynWater(r.wallNo, -2, 0.0, 0.0, 0);
        EXPECT_DOUBLE_EQ(core::D().Work.SideLdLevelB[0].Pt[1], r.B1);
    }
}

TEST_F(DynWaterTest, ZeroActingWidthStopsWithAMessage) {
    core::D().Inp.Level[14] = -9.6;  // internal water at the slab mid-plane
    os_.QueueMsgBox(plat::ID_OK);
    core::D().Work.LoadWork[70] = 99;
    EXPECT_EQ(loads::WriteDynWater(1, 2, -12.0, -12.0, 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_DOUBLE_EQ(core::D().Work.LoadWork[70], 0.0);
    EXPECT_TRUE(Body().empty());
}

}  // namespace
