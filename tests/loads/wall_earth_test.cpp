#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "loads/wall_earth.h"
#include "wall_fixture.h"

namespace {

// The hand-worked quay wall against an earth-pressure diagram rising
// linearly from 5 at 3.0 to 35 at -12.0, read at the ends of the range:
// 7.0 at Li 2.0 and 30.2 at Zb -9.6; Da = 37.2 · 0.5 · 11.6 = 215.76.
// Inside: fill D 435.50 (B3 42.78), internal water S 20.2, total 214.12.
// Residual water: R.W.L 0.5 over the L.W.L 0.0, Sr = 5.05, total
// 5.05 · 0.25 + 5.05 · 9.6 = 49.74.
class EarthPressureTest : public walltest::ReportFixture {
protected:
    void SetUp() override {
        walltest::ReportFixture::SetUp();
        walltest::SetHandWorkedWall(1, 1);
        auto& in = core::D().Inp;
        for (int c = 1; c <= 4; ++c) in.EarthP[c] = walltest::Profile({{3.0, 5.0}, {-12.0, 35.0}});
    }
};

TEST_F(EarthPressureTest, ProfileReadAtTheEndsOfTheRange) {
    ASSERT_EQ(loads::WriteEarthPressure(1, 1, 0.0), 0);
    const auto& w = core::D().Work;
    EXPECT_DOUBLE_EQ(w.WallLoadLevel[1], 2.0);
    EXPECT_DOUBLE_EQ(w.WallLoadOrd[1], 7.0);
    EXPECT_DOUBLE_EQ(w.WallLoadLevel[2], -9.6);
    EXPECT_DOUBLE_EQ(w.WallLoadOrd[2], 30.2);
    const std::vector<std::string> table = {
        "$0  1行.pfm",  "00         主働土圧", "$0  H_Da3.pfm", "00   Da1",  "01      7.00",
        "02     30.20", "03    11.600",        "04    215.76",  "$0  H_Da0.pfm", "00  Da",
        "01    215.76",
    };
    EXPECT_EQ(BodyFrom("$0  1行.pfm", table.size()), table);
    EXPECT_DOUBLE_EQ(w.LoadWork[24], 5.05);
    EXPECT_DOUBLE_EQ(w.LoadWork[33], 49.74);
}

TEST_F(EarthPressureTest, DesignStatesAndFactors) {
    struct Row {
        int method, surchNo, stateNo;
        double inner1, outer1, top1, bottom1;
        bool second;
        double top2, bottom2;
        const char* why;
    };
    const Row rows[] = {
        // Ultimate: inner 1.1 · (214.12 + 435.50) = 714.58, outer
        // 0.9 · (49.74 + 215.76) = 238.95, net 475.63; bottom
        // 1.1 · 20.2 + 1.1 · 42.78 - (0.9 · 5.05 + 0.9 · 30.2) = 37.553.
        // Serviceability: net 649.62 - 265.50 = 384.12, bottom 62.98 - 35.25.
        {1, 1, 1, 714.58, 238.95, 44.46, 37.55, true, 38.50, 27.73, "limit state, normal"},
        // Seismic state of the allowable-stress method: the loads of the
        // serviceability row above divided by 1.5.
        {0, 1, 2, 649.62, 265.50, 25.67, 18.49, false, 0, 0, "allowable stress, seismic"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto& d = core::D();
        d.Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        d.Work.LoadWork[72] = -1;
        d.Work.LoadWork[73] = -1;
        ASSERT_EQ(loads::WriteEarthPressure(r.surchNo, r.stateNo, 0.0), 0);
        const auto& lw = d.Work.LoadWork;
        EXPECT_DOUBLE_EQ(lw[50], r.inner1);
        EXPECT_DOUBLE_EQ(lw[52], r.outer1);
        EXPECT_DOUBLE_EQ(lw[70], r.top1);
        EXPECT_DOUBLE_EQ(lw[71], r.bottom1);
        EXPECT_DOUBLE_EQ(lw[72], r.second ? r.top2 : -1);
        EXPECT_DOUBLE_EQ(lw[73], r.second ? r.bottom2 : -1);
    }
}

// An earth pressure of 300 at Li falling to 0 at -5.0 outweighs the inside
// (Da = 300 · 0.5 · 7 = 1050, net 649.62 - (49.74 + 1050) = -450.12), while
// the pressure at Zb still acts inwards (62.98 - 5.05 = 57.93): the bottom
// is cut to 0, and the top carries 2 · -450.12 / 11.6.
TEST_F(EarthPressureTest, BottomAgainstTheNetTotalIsCut) {
    auto& d = core::D();
    d.Opt.DesignMethodSw = 0;
    d.Inp.EarthP[1] = walltest::Profile({{2.0, 300.0}, {-5.0, 0.0}});
    ASSERT_EQ(loads::WriteEarthPressure(1, 1, 0.0), 0);
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[40], 649.62 - 1099.74);
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[70], -77.61);
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[71], 0.0);
    const std::vector<std::string> tail = {
        "$0  H_Da6.pfm", "00     42.78", "01  1.0",       "02     20.20", "03  1.0",
        "04      0.00",  "05  1.0",      "06      5.05",  "07  1.0",      "20     57.93",
        "$0  H_Da-.pfm", "$0  H_Da8.pfm", "20        0.00", "16    -77.61", "15   -450.12",
        "17   11.600",
    };
    EXPECT_EQ(BodyFrom("$0  H_Da6.pfm", tail.size()), tail);
}

// Front level above Li and R.W.L below the L.W.L: both water pressures
// are printed negative and then count as 0.
TEST_F(EarthPressureTest, NegativeWaterPressuresCountAsZero) {
    auto& d = core::D();
    d.Opt.DesignMethodSw = 0;
    d.Inp.Level[10] = -0.5;
    ASSERT_EQ(loads::WriteEarthPressure(1, 1, 2.5), 0);
    const auto& lw = d.Work.LoadWork;
    EXPECT_DOUBLE_EQ(lw[10], -0.5);
    EXPECT_DOUBLE_EQ(lw[4], 0.0);
    EXPECT_DOUBLE_EQ(lw[13], 0.0);
    EXPECT_DOUBLE_EQ(lw[23], -0.5);
    EXPECT_DOUBLE_EQ(lw[24], 0.0);
    EXPECT_DOUBLE_EQ(lw[33], 0.0);
    EXPECT_TRUE(Printed("40  ( -5.05)"));
    EXPECT_TRUE(Printed("$0  S3.pfm"));
}

TEST_F(EarthPressureTest, UniformWhenTheInsideGoverns) {
    auto& d = core::D();
    d.Opt.DesignMethodSw = 0;
    d.Opt.WallConvSw = 3;
    ASSERT_EQ(loads::WriteEarthPressure(1, 1, 0.0), 0);
    // 384.12 / 11.6 = 33.11
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[70], 33.11);
    EXPECT_DOUBLE_EQ(d.Work.LoadWork[71], 33.11);
    EXPECT_TRUE(Printed("$0  側設等.pfm"));
}

}  // namespace
