#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design_data.h"
#include "loads/wall_wave.h"
#include "wall_fixture.h"

namespace {

// A wave diagram entered out of order, reaching above the acting range
// (Li 2.0) and below the slab mid-plane (-9.6):
//   4.0: 10, 0.0: 40, -5.0: 30, -12.0: 20
// Cut to the range: 25.0 at 2.0 (40 - 30 · 2 / 4) and 23.43 at -9.6
// (20 + 10 · 2.4 / 7). Segment areas 65.00, 175.00 and
// (23.43 + 30) · 0.5 · 4.6 = 122.89; total H = 362.89, top ordinate 25.0.
// Fill against it at the L.W.L with the live load 10: B1 12.78, D 400.70.
core::PressProfRec TheWave() {
    return walltest::Profile({{-5.0, 30.0}, {4.0, 10.0}, {0.0, 40.0}, {-12.0, 20.0}});
}

class WavePressureTest : public walltest::ReportFixture {
protected:
    void SetUp() override {
        walltest::ReportFixture::SetUp();
        walltest::SetHandWorkedWall(2, 1);
        auto& in = core::D().Inp;
        in.WaveP[2][0] = TheWave();
        in.WaveP[6][0] = TheWave();
    }
};

TEST_F(WavePressureTest, DiagramReadAtTheElevationsOfTheActingRange) {
    ASSERT_EQ(loads::WriteWavePressure(2, 2, 0), 0);
    const auto& w = core::D().Work;
    const double levels[5] = {0, 2.0, 0.0, -5.0, -9.6};
    const double ords[5] = {0, 25.0, 40.0, 30.0, 23.43};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(w.WallLoadLevel[i], levels[i]);
        EXPECT_DOUBLE_EQ(w.WallLoadOrd[i], ords[i]);
    }
    EXPECT_EQ(w.WallLoadPtCnt[1], 4);
    EXPECT_EQ(w.WallLoadPtCnt[50], 3);
    EXPECT_DOUBLE_EQ(w.LoadWork[9], 11.6);
    EXPECT_DOUBLE_EQ(w.LoadWork[1], 12.78);
    EXPECT_DOUBLE_EQ(w.LoadWork[12], 400.70);
    const std::vector<std::string> table = {
        "$0  1行.pfm",   "00         波力", "$0  H_Da3.pfm", "00   H1",       "01     25.00",
        "02     40.00",  "03     2.000",    "04     65.00",  "$0  H_Da3.pfm", "00   H2",
        "01     40.00",  "02     30.00",    "03     5.000",  "04    175.00",  "$0  H_Da3.pfm",
        "00   H3",       "01     30.00",    "02     23.43",  "03     4.600",  "04    122.89",
    };
    EXPECT_EQ(BodyFrom("$0  1行.pfm", table.size()), table);
}

// Net total = 362.89 · γH - γE · 400.70.
TEST_F(WavePressureTest, DesignLoadByCaseAndConversion) {
    struct Row {
        int caseNo, conv, negSw, widthSw;
        double net, top, bottom;
        const char* tmpl;
        const char* why;
    };
    const Row rows[] = {
        // 1.2 · 362.89 - 0.9 · 400.70 = 74.838; top 25 · 1.2 - 0.9 · 12.78;
        // bottom 2 · 74.84 / 11.6 - 18.50 = -5.60, cut to 0.
        {2, 2, 1, 1, 74.84, 18.50, 0.0, "$0  完波設台G.pfm", "trapezoid from Li"},
        {2, 1, 1, 1, 74.84, 6.45, 6.45, "$0  完波設等G.pfm", "uniform: 74.84 / 11.6"},
        // Range from the top 3.0: the 4.0 .. 0.0 segment is cut at 3.0 to
        // 17.5, adding (17.5 + 25) · 0.5 · 1 = 21.25; top 17.5 · 1.2 = 21.0.
        {2, 2, 1, 2, 100.34, 21.0, 0.0, "$0  完波設台G.pfm", "trapezoid from the top"},
        // Serviceability factors 1.0: 362.89 - 400.70 < 0.
        {6, 2, 1, 1, -37.81, 0.0, 0.0, "$0  完波設G－.pfm", "fill outweighs, ignored"},
        {6, 2, 2, 1, -37.81, 25.0, 0.0, "$0  完波設G2.pfm", "fill outweighs, triangle"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        auto& d = core::D();
        d.Opt.WallConvSw = static_cast<std::int16_t>(r.conv);
        d.Opt.WaveNegLoadSw = static_cast<std::int16_t>(r.negSw);
        d.Opt.WallWidthSw = static_cast<std::int16_t>(r.widthSw);
        ASSERT_EQ(loads::WriteWavePressure(r.caseNo, 2, 0), 0);
        EXPECT_NEAR(d.Work.LoadWork[16], r.net, 1e-9);
        EXPECT_NEAR(d.Work.LoadWork[70], r.top, 1e-9);
        EXPECT_NEAR(d.Work.LoadWork[71], r.bottom, 1e-9);
        EXPECT_TRUE(Printed(r.tmpl));
    }
}

TEST_F(WavePressureTest, TrapezoidLinesAndTheCutBottom) {
    ASSERT_EQ(loads::WriteWavePressure(2, 2, 0), 0);
    const std::vector<std::string> lines = {
        "$0  完波設台G.pfm", "00   - ",        "03     12.78",   "04     25.00", "01  1.2",
        "02  0.9",           "17   11.600",    "23     7.100",   "24    362.89", "25     74.84",
        "26     18.50",      "30     -5.60",   "$0  完波補.pfm", "31      0.00",
    };
    EXPECT_EQ(BodyFrom("$0  完波設台G.pfm", lines.size()), lines);
}

// Fatigue rank: the diagram, tide level and live load of the fatigue
// input, factors 1.0, the limit-state templates.
TEST_F(WavePressureTest, FatigueRankReadsTheFatigueInput) {
    auto& in = core::D().Inp;
    const auto p = TheWave();
    for (int i = 1; i <= 10; ++i) {
        in.FatInput[1].WavePos[3][i] = p.Pos[i];
        in.FatInput[1].WaveForce[3][i] = p.Value[i];
    }
    in.FatInput[1].TideLevel = 0.0;
    in.FatInput[1].Surch = 10.0;
    in.Dims[1] = 4.5;  // the head direction spans Dims(1)
    ASSERT_EQ(loads::WriteWavePressure(3, 3, 1), 0);
    EXPECT_DOUBLE_EQ(core::D().Work.LoadWork[16], -37.81);
    EXPECT_TRUE(Printed("$0  完波設G－.pfm"));
}

TEST_F(WavePressureTest, ReserveCaseCarriesNothingAndNegativeKindPrintsNothing) {
    auto& lw = core::D().Work.LoadWork;
    lw[70] = 5;
    lw[71] = 5;
    EXPECT_EQ(loads::WriteWavePressure(4, 2, 0), 0);
    EXPECT_DOUBLE_EQ(lw[70], 0.0);
    EXPECT_DOUBLE_EQ(lw[71], 0.0);
    EXPECT_EQ(loads::WriteWavePressure(2, -2, 0), 0);
    EXPECT_DOUBLE_EQ(lw[70], 18.50);
    EXPECT_TRUE(Body().empty());
}

// A diagram starting below Li: no wave pressure at the top of the range,
// so the top of the trapezoid is the fill pressure there, -0.9 · 12.78.
// H = 40 · 9.6 = 384.00, net 1.2 · 384 - 360.63 = 100.17, bottom
// 2 · 100.17 / 11.6 + 11.50 = 28.77.
TEST_F(WavePressureTest, DiagramStartingBelowTheRange) {
    core::D().Inp.WaveP[2][0] = walltest::Profile({{0.0, 40.0}, {-9.6, 40.0}});
    ASSERT_EQ(loads::WriteWavePressure(2, 2, 0), 0);
    const auto& lw = core::D().Work.LoadWork;
    EXPECT_DOUBLE_EQ(lw[16], 100.17);
    EXPECT_DOUBLE_EQ(lw[70], -11.50);
    EXPECT_DOUBLE_EQ(lw[71], 28.77);
    EXPECT_TRUE(Printed("04      0.00"));
}

TEST_F(WavePressureTest, ZeroActingWidthStopsWithAMessage) {
    core::D().Inp.Level[14] = -9.6;
    core::D().Inp.WaveP[2][0] = walltest::Profile({{3.0, 500.0}, {-12.0, 500.0}});
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WriteWavePressure(2, 2, 0), -1);
    EXPECT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_DOUBLE_EQ(core::D().Work.LoadWork[70], 0.0);
    EXPECT_DOUBLE_EQ(core::D().Work.LoadWork[71], 0.0);
}

}  // namespace
