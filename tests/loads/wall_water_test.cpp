#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "loads/wall_water.h"
#include "wall_fixture.h"

namespace {

std::vector<std::string> ReadGolden(const std::string& name) {
    std::ifstream in(std::filesystem::path(CAISSON_SOURCE_DIR) / "tests" / "loads" / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GetWallLevelValue, QuayWallAtTheLwlBreakwaterAtTheLowestTickedTide) {
    struct Row {
        int facility;
        std::vector<int> ticked;  // flags set to 1 in direction table `dir`
        int dir;
        const char* tideName;
        int caseNo;
        double expected;
        const char* why;
    };
    // H.W.L 1.5, L.W.L 0.0, arbitrary tide -0.5.
    const Row rows[] = {
        {1, {1, 3}, 0, "任意", 1, 0.0, "quay wall: the L.W.L whatever is ticked"},
        {2, {}, 0, "", 1, 0.0, "breakwater, nothing ticked: the L.W.L"},
        {2, {1}, 0, "", 1, 1.5, "H.W.L only"},
        {2, {1, 2}, 0, "", 1, 0.0, "the lower of H.W.L and L.W.L"},
        {2, {1, 3}, 0, "任意", 1, -0.5, "named arbitrary tide, lowest"},
        {2, {1, 3}, 0, "", 1, 1.5, "unnamed arbitrary tide is ignored"},
        {2, {1}, 0, "", 2, 0.0, "serviceability reads flags 5..7, none ticked"},
        {2, {5}, 0, "", 2, 1.5, "serviceability H.W.L"},
        {2, {1}, 1, "", 1, 1.5, "head direction table"},
        {2, {1}, 1, "", 2, 0.0, "head direction, serviceability untouched"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        walltest::SetHandWorkedWall(r.facility, 1);
        auto& in = core::D().Inp;
        for (auto& row : in.TideChkFlg) row = {0, 0};
        for (int flag : r.ticked) in.TideChkFlg[flag][r.dir] = 1;
        in.DesignCond.TideName = r.tideName;
        double level = 999;
        loads::GetWallLevelValue(level, r.caseNo, r.dir);
        EXPECT_DOUBLE_EQ(level, r.expected);
    }
}

class InnerWaterTest : public walltest::ReportFixture {};

// Breakwater wall 1 under the limit-state method with design wave heights
// 6.0 (ultimate) and 4.5 (serviceability), both states at the L.W.L 0.0;
// worked out by hand from the rules of the report, see the golden file.
TEST_F(InnerWaterTest, ReportOfOneWallMatchesTheHandWorkedGolden) {
    walltest::SetHandWorkedWall(2, 1);
    auto& in = core::D().Inp;
    in.WaveHeight[0][1] = 6.0;
    in.WaveHeight[1][1] = 4.5;
    ASSERT_EQ(loads::WriteInnerWater(1, 2, 0.0, 0.0, 0), 4);
    const auto golden = ReadGolden("wall_water_golden.txt");
    auto lines = core::CurrentReport().Lines();
    ASSERT_GE(lines.size(), 2u);
    lines[1] = "(stamp)";
    ASSERT_EQ(lines.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;

    const auto& w = core::D().Work;
    EXPECT_DOUBLE_EQ(w.LoadWork[70], 62.33);
    EXPECT_DOUBLE_EQ(w.LoadWork[71], 90.22);
    EXPECT_DOUBLE_EQ(w.LoadWork[72], 53.99);
    EXPECT_DOUBLE_EQ(w.LoadWork[73], 75.13);
}

// The records of the same wall, point by point. Fill: B1 12.78 at Li 2.0
// growing to B3 39.78 at -2.5 (L = 4.5), so 24.78 at 0.0 and 36.78 at -2.0.
// S 20.2 below the front level 0.0; S' 40.4 below the trough level -2.0
// (ultimate, 6.0 / 3 = 2.0) and 35.35 below -1.5 (serviceability).
TEST_F(InnerWaterTest, DiagramRecordsOfBothStates) {
    walltest::SetHandWorkedWall(2, 1);
    auto& in = core::D().Inp;
    in.WaveHeight[0][1] = 6.0;
    in.WaveHeight[1][1] = 4.5;
    ASSERT_EQ(loads::WriteInnerWater(1, -2, 0.0, 0.0, 0), 4);
    const auto& w = core::D().Work;
    struct Row {
        const core::SideLdLevelRec& rec;
        std::array<double, 6> pt;
        const char* name;
    };
    const Row rows[] = {
        {w.SideLdLevelA[0], {2.0, 0.0, -2.5, -2.0, -9.6, -9.6}, "A ult"},
        {w.SideLdLevelB[0], {12.78, 24.78, 39.78, 36.78, 39.78, 39.78}, "B ult"},
        {w.SideLdLevelC[0], {0, 20.2, 20.2, 20.2, 20.2, 20.2}, "C ult"},
        {w.SideLdLevelD[0], {0, 20.2, 40.4, 40.4, 40.4, 40.4}, "D ult"},
        {w.SideLdLevelE[0], {0, 0, 20.2, 20.2, 20.2, 20.2}, "E ult"},
        // F = 1.1 C + 1.1 B + 1.2 E
        {w.SideLdLevelF[0], {14.06, 49.48, 90.22, 86.92, 90.22, 90.22}, "F ult"},
        {w.SideLdLevelA[1], {2.0, 0.0, -2.5, -1.5, -9.6, -9.6}, "A svc"},
        // 35.35 · (2 - 0) / (2 + 1.5) = 20.2 at the front level
        {w.SideLdLevelD[1], {0, 20.2, 35.35, 35.35, 35.35, 35.35}, "D svc"},
        {w.SideLdLevelE[1], {0, 0, 15.15, 15.15, 15.15, 15.15}, "E svc"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        for (int k = 1; k <= 6; ++k) EXPECT_NEAR(r.rec.Pt[k], r.pt[k - 1], 1e-9) << "point " << k;
    }
    EXPECT_TRUE(Body().empty());
}

// The hand-worked quay wall, allowable-stress method (all factors 1.0):
// fill B1 = (10 + 5 + 0.5 · 22.6) · 0.6 = 15.78, B3 = 27 + 15.78 = 42.78,
// D = (15.78 + 42.78) · 0.5 · 4.5 + 42.78 · 7.1 = 435.50; internal water
// S = 10.1 · 2.0 = 20.2, total 20.2 + 20.2 · 9.6 = 214.12; design total
// 649.62 over 11.6 m.
TEST_F(InnerWaterTest, HydrostaticAndAtRestFillOfAQuayWall) {
    struct Row {
        int wallNo, conv, landSurch;
        double B1, B3, D, top, bottom;
        const char* why;
    };
    const Row rows[] = {
        {1, 2, 0, 15.78, 42.78, 435.50, 49.02, 62.98, "trapezoid: bottom 20.2 + 42.78"},
        {1, 1, 0, 15.78, 42.78, 435.50, 56.00, 56.00, "uniform: 649.62 / 11.6"},
        // Without surcharge and live load: B1 = 11.3 · 0.6, D = 331.10,
        // total 545.22, bottom 20.2 + 33.78.
        {2, 2, 1, 6.78, 33.78, 331.10, 40.02, 53.98, "land-side option on wall 2"},
        {1, 2, 1, 15.78, 42.78, 435.50, 49.02, 62.98, "option leaves wall 1"},
        // Wall 3 spans Dims(1) = 4.0: B3 = 24 + 15.78, D = 111.12 + 302.328.
        {3, 2, 1, 15.78, 39.78, 413.45, 0, 0, "option leaves wall 3"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        walltest::SetHandWorkedWall(1, 0);
        core::D().Opt.WallConvSw = static_cast<std::int16_t>(r.conv);
        core::D().Opt.LandSurchSw = static_cast<std::int16_t>(r.landSurch);
        ASSERT_EQ(loads::WriteInnerWater(r.wallNo, -1, 0.0, 0.0, 0), 1);
        const auto& w = core::D().Work;
        EXPECT_DOUBLE_EQ(w.SideLdLevelB[0].Pt[1], r.B1);
        EXPECT_DOUBLE_EQ(w.SideLdLevelB[0].Pt[5], r.B3);
        EXPECT_DOUBLE_EQ(w.SideLdLevelC[0].Pt[5], 20.2);
        if (r.wallNo == 3) continue;
        if (r.conv == 2) {
            EXPECT_DOUBLE_EQ(w.SideLdLevelF[0].Pt[5], r.bottom);
        }
        EXPECT_DOUBLE_EQ(w.LoadWork[70], r.top);
        EXPECT_DOUBLE_EQ(w.LoadWork[71], r.bottom);
    }
}

// A front level of 3.0 above Li 2.0: the lid (2.0 .. 2.5) lies wholly
// below it, S is negative and counts as 0, and the points above the top of
// the fill carry the value at point 1, whatever the records held before.
TEST_F(InnerWaterTest, FrontLevelAboveTheInternalWater) {
    walltest::SetHandWorkedWall(1, 0);
    auto& w = core::D().Work;
    for (auto* rec : {&w.SideLdLevelB, &w.SideLdLevelC, &w.SideLdLevelD, &w.SideLdLevelE}) {
        for (auto& st : *rec) st.Pt.fill(999.0);
    }
    ASSERT_EQ(loads::WriteInnerWater(1, 1, 3.0, 0.0, 0), 1);
    // B1 = (10 + 5 + 0.5 · (22.6 - 10.1)) · 0.6 = 12.75
    EXPECT_DOUBLE_EQ(w.SideLdLevelB[0].Pt[1], 12.75);
    EXPECT_DOUBLE_EQ(w.SideLdLevelB[0].Pt[2], 12.75);
    EXPECT_DOUBLE_EQ(w.SideLdLevelC[0].Pt[2], 0.0);
    EXPECT_DOUBLE_EQ(w.SideLdLevelD[0].Pt[2], 0.0);
    EXPECT_DOUBLE_EQ(w.SideLdLevelE[0].Pt[2], 0.0);
    EXPECT_DOUBLE_EQ(w.SideLdLevelC[0].Pt[5], 0.0);
    for (const auto& st : w.SideLdLevelF) {
        for (int k = 1; k <= 6; ++k) EXPECT_LT(st.Pt[k], 999.0);
    }
    EXPECT_TRUE(Printed("$0  D1.pfm"));
    // S = 10.1 · -1.0; total -10.1 · 0.5 · -1.0 + -10.1 · 12.6 = -122.21
    const std::vector<std::string> s = {
        "$0  S1.pfm", "70  S",          "40  (-10.10)", "50    -10.10", "13  (-1.000)",
        "14    12.600", "41   -122.21", "08   10.10",   "20  (-1.000)", "$0  S3.pfm",
        "10      0.00", "51      0.00",
    };
    EXPECT_EQ(BodyFrom("$0  S1.pfm", s.size()), s);
}

// With a wave the trough point lies below Li while the front level is above
// it: the wave-trough pressure at the front level is 0, not a value
// extended from the trough line.
TEST_F(InnerWaterTest, TroughPressureAboveTheInternalWaterIsZero) {
    walltest::SetHandWorkedWall(2, 0);
    core::D().Inp.WaveHeight[0][1] = 6.0;  // H19, Hmax / 3: the trough 2.0 lower
    ASSERT_EQ(loads::WriteInnerWater(1, -1, 3.0, 0.0, 0), 2);
    const auto& w = core::D().Work;
    EXPECT_DOUBLE_EQ(w.SideLdLevelA[0].Pt[4], 1.0);  // 2.0 - (2.0 - 3.0 + 2.0)
    EXPECT_DOUBLE_EQ(w.SideLdLevelD[0].Pt[4], 10.1);
    EXPECT_DOUBLE_EQ(w.SideLdLevelD[0].Pt[2], 0.0);
}

TEST_F(InnerWaterTest, BlockVariantByKindAndWave) {
    struct Row {
        int kind;
        double hd;
        int expected;
    };
    const Row rows[] = {
        {1, 0.0, 1}, {1, 3.0, 2}, {2, 0.0, 3}, {2, 3.0, 4}, {4, 3.0, 1}, {-2, 3.0, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        walltest::SetHandWorkedWall(2, 1);
        core::D().Inp.WaveHeight[0][1] = r.hd;
        EXPECT_EQ(loads::WriteInnerWater(1, -std::abs(r.kind), 0.0, 0.0, 0), r.expected);
    }
}

// Fatigue: the wave height of the rank, the fatigue live load, factors
// 1.0, a nameless wall heading and the trough lowered by H1/3 · 0.5.
TEST_F(InnerWaterTest, FatigueRank) {
    walltest::SetHandWorkedWall(2, 1);
    auto& in = core::D().Inp;
    core::D().Opt.WaveHeightFatSw = 0;
    in.FatInput[0].HD[2] = 3.0;  // trough 1.5 lower
    in.FatInput[0].Surch = 10.0;
    in.DesignCond.RoomSurch[2] = 99.0;  // not the fatigue live load
    ASSERT_EQ(loads::WriteInnerWater(2, 3, 0.0, 0.0, 0), 2);
    const auto body = Body();
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], "$N3 ");
    EXPECT_EQ(body[1], "$0  1行.pfm");
    EXPECT_EQ(body[2], "00     ");
    EXPECT_TRUE(Printed("01  壁前面(潮位－H1/3×0.5)とケーソン内水位との水位差を求める"));
    EXPECT_TRUE(Printed("80   2 "));
    EXPECT_FALSE(Printed("00  内部水圧"));
    // Trough 2.0 + 1.5 = 3.5 below Li: S' 35.35, total 348.20; with the fill 400.70 the
    // total is 748.90, bottom 39.78 + 35.35.
    const auto& w = core::D().Work;
    EXPECT_DOUBLE_EQ(w.LoadWork[70], 53.99);
    EXPECT_DOUBLE_EQ(w.LoadWork[71], 75.13);
}

}  // namespace
