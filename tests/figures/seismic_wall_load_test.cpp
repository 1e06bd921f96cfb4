// The seismic side-wall figure. With the caisson of wall_figure_support.h
// and the front wall (span 4.5, thickness 0.5): xInL 458, xInR 977, xOutR
// 1035; yIW 415, depthEndY 935 (growth depth 4.5), yMid 1754, yBot 1800.
// D at x 1335 (D5 24.0: 240 long), S at 1875 (S5 20.2: 202), Pdw at 2377,
// W at 2852 (Pdw at the mid-plane 4.47: 44.7 < 175).
#include "figures/wall/seismic_wall_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "core/dyn_water.h"
#include "core/report_file.h"
#include "core/rounding.h"
#include "figures/figure_ops.h"
#include "support/golden_bytes.h"
#include "wall_figure_support.h"

namespace {

using core::D;
using walltest::FigCmd;

TEST(ScaleLen, DifferenceTimesScale) {
    EXPECT_DOUBLE_EQ(figures::ScaleLen(1.5, 4.0, 100), 250);
    EXPECT_DOUBLE_EQ(figures::ScaleLen(4.0, 1.5, 100), -250);
}

class SeismicWallLoadTest : public walltest::WallFigureTest {
protected:
    void SetUp() override {
        walltest::WallFigureTest::SetUp();
        D().Pres.FigCnt = 7;
        D().Inp.DynKh = 0.2;
        D().Inp.DynGroundLevel = -12.0;
        auto& w = D().Work;
        w.SideLdLevelB[0].Pt[1] = 5.0;
        w.SideLdLevelB[0].Pt[5] = 24.0;
        w.SideLdLevelD[0].Pt[5] = 20.2;
        SetTide(-8.0, 4.5);
    }
    // The levels and Pdw ordinates as the dynamic-water block leaves them.
    static void SetTide(double tide, double earthDepth) {
        auto& w = D().Work;
        auto& A = w.SideLdLevelA[0].Pt;
        A[1] = 2.0;
        A[2] = tide;
        A[3] = core::RoundValue(2.0 - earthDepth, 0.001, 0);
        A[4] = core::RoundValue(tide, 0.001, 0);
        A[5] = -9.6;
        A[6] = -9.6;
        for (int k = 1; k <= 6; ++k) w.SideLdLevelPdw.Pt[k] = core::CalcDynWater(A[2], A[k]);
    }
    int Draw(int wallNo = 1, double top = 30.0, double bottom = 45.0, double tide = -8.0,
             double waveHD = 0) {
        return figures::DrawSeismicWallLoad(wallNo, top, bottom, 11.6, tide, waveHD);
    }
    std::vector<FigCmd> DrawCmds(int wallNo = 1, double top = 30.0, double bottom = 45.0,
                                 double tide = -8.0, double waveHD = 0) {
        const std::string name = "K側Uti" + std::to_string(D().Pres.FigCnt) + ".pzk";
        EXPECT_EQ(Draw(wallNo, top, bottom, tide, waveHD), 0);
        return Cmds(name);
    }
    // The pieces of the Pdw curve: the lines between the third value label
    // after the title "  Pdw" and the line of the first level mark.
    static std::vector<std::array<int, 4>> Curve(const std::vector<FigCmd>& cmds) {
        std::vector<std::array<int, 4>> out;
        size_t i = 0;
        while (i < cmds.size() && cmds[i].text != "  Pdw") ++i;
        int labels = 0;
        for (++i; i < cmds.size() && labels < 3; ++i) {
            if (cmds[i].line.rfind("K ", 0) == 0) ++labels;
        }
        for (; i < cmds.size() && cmds[i].line.rfind("L ", 0) == 0; ++i) {
            std::array<int, 4> p{};
            if (std::sscanf(cmds[i].line.c_str(), "L %d %d %d %d 0 1", &p[0], &p[1], &p[2], &p[3]) == 4) {
                out.push_back(p);
            }
        }
        if (!out.empty()) out.pop_back();   // the line of the first level mark
        return out;
    }
};

// Worked out by hand from the figure layout (tests/figures/golden).
TEST_F(SeismicWallLoadTest, GoldenShortCurve) {
    ASSERT_EQ(Draw(), 0);
    EXPECT_EQ(D().Pres.FigCnt, 8);
    testsupport::ExpectGoldenBytes(dir_, "K側Uti7.pzk", "figures", "seismic_short_curve.pzk");
    ASSERT_EQ(core::CurrentReport().Close(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K2.pdt", "figures", "seismic_short_curve.pdt");
}

TEST_F(SeismicWallLoadTest, WallNumberChoosesSpanAndThickness) {
    struct Row {
        int wallNo;
        const char* span;
        int xInL, xInR, xOutR;   // t × S + 400, (t + span) × S + 400, (2t + span) × S + 400
    };
    const Row rows[] = {
        {0, "4.000", 446, 908, 954},
        {3, "4.000", 446, 908, 954},
        {1, "4.500", 458, 977, 1035},
        {2, "4.500", 469, 988, 1058},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wallNo);
        const auto cmds = DrawCmds(r.wallNo);
        const std::string xl = std::to_string(r.xInL), xr = std::to_string(r.xInR),
                          xo = std::to_string(r.xOutR);
        EXPECT_TRUE(Has(cmds, "L " + xr + " 300 " + xo + " 300 0 1"));   // far wall as thick
        EXPECT_TRUE(Has(cmds, "L 400 300 " + xl + " 300 0 1"));
        const int xText = static_cast<int>(std::nearbyint((r.xInL + r.xInR) / 2.0 - 62.5));
        EXPECT_EQ(TextAt(cmds, xText, 235), r.span);
    }
}

TEST_F(SeismicWallLoadTest, LowInternalWaterCutsTheGrowthDepth) {
    D().Inp.Level[14] = -7.6;   // 2.0 above the mid-plane, less than 4.5
    SetTide(-8.0, 2.0);
    D().Work.SideLdLevelA[0].Pt[1] = -7.6;
    const auto cmds = DrawCmds();
    // depthEndY = 300 + (3 + 7.6 + 2.0) × S = 1754: the D value is written once
    EXPECT_TRUE(Has(cmds, "Y 1575 1754 1335 1754 25 25 1"));
    EXPECT_EQ(TextAt(cmds, 1360, 1754), "(none)");
    EXPECT_EQ(TextAt(cmds, 1360, 1809), "24.00");
}

TEST_F(SeismicWallLoadTest, TideBelowTheMidPlane) {
    SetTide(-11.0, 4.5);   // tideY = 300 + 14 × S = 1915
    const auto cmds = DrawCmds(1, 30.0, 45.0, -11.0);
    // S: the shape breaks at the mid-plane, and the tide text is left out
    EXPECT_TRUE(Has(cmds, "L 1875 415 2077 1754 0 1"));
    EXPECT_TRUE(Has(cmds, "L 1865 1754 1665 1754 0 1"));
    EXPECT_EQ(TextsOnRow(cmds, 1754).size(), 5u + 1u);   // marks: section, S, Pdw, W; S and Pdw values
    // the tide mark itself stays at the tide
    EXPECT_TRUE(Has(cmds, "L 390 1915 190 1915 0 1"));
    // no curve below the acting zone
    EXPECT_EQ(Count(cmds, "L 2377 1915 "), 0);
    EXPECT_EQ(Curve(cmds).size(), 0u);
}

TEST_F(SeismicWallLoadTest, CurvePiecesMeetAndFollowWestergaard) {
    const auto cmds = DrawCmds();
    const auto curve = Curve(cmds);
    ASSERT_EQ(curve.size(), 50u);
    for (size_t i = 1; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i][0], curve[i - 1][2]) << i;
        EXPECT_EQ(curve[i][1], curve[i - 1][3]) << i;
    }
    // 7/8 · 0.2 · 10.1 = 1.7675; H = -8 - (-12) = 4; step 1.6 / 50 = 0.032 m
    // y 0.032: 1.7675 √0.128 = 0.632 -> 0.63 -> x 2377 + 6.3; y 1569 + 3.69
    EXPECT_EQ(curve[0], (std::array<int, 4>{2377, 1569, 2383, 1573}));
    // y 0.8: 1.7675 √3.2 = 3.162 -> 3.16 -> x 2408.6; y 1569 + 92.31
    EXPECT_EQ(curve[24][2], 2409);
    EXPECT_EQ(curve[24][3], 1661);
    // y 1.6: 1.7675 √6.4 = 4.471 -> 4.47 -> x 2421.7; y 1569 + 184.62
    EXPECT_EQ(curve[49][2], 2422);
    EXPECT_EQ(curve[49][3], 1754);
}

TEST_F(SeismicWallLoadTest, GroundAboveTheTideGivesZeroOrdinates) {
    D().Inp.DynGroundLevel = -7.0;
    SetTide(-8.0, 4.5);
    const auto cmds = DrawCmds();
    EXPECT_EQ(TextAt(cmds, 2402, 1569), "0.00");
    EXPECT_EQ(TextAt(cmds, 2402, 935), "0.00");
    EXPECT_EQ(TextAt(cmds, 2402, 1809), "0.00");
    EXPECT_EQ(Count(cmds, "Y 2377 "), 0);
    for (const auto& p : Curve(cmds)) {
        EXPECT_EQ(p[0], 2377);
        EXPECT_EQ(p[2], 2377);
    }
    // W moves 3.5 text sizes on: 2377 + 175 + 300
    EXPECT_TRUE(Has(cmds, "L 2852 415 2852 1754 0 1"));
}

TEST_F(SeismicWallLoadTest, DesignLoadSignsAndThresholds) {
    {
        SCOPED_TRACE("negative bottom");
        const auto cmds = DrawCmds(1, 30.0, -20.0);   // -200 long: axis 2852 + 200
        EXPECT_EQ(TextAt(cmds, 2852, 2050), "設計荷重");
        EXPECT_TRUE(Has(cmds, "L 3052 415 3052 1754 0 1"));
        EXPECT_TRUE(Has(cmds, "Y 2852 1754 3052 1754 25 25 1"));
        EXPECT_EQ(TextAt(cmds, 2852, 1809), "-20.00");
        EXPECT_TRUE(Has(cmds, "L 3352 415 2852 1754 0 1"));
        EXPECT_TRUE(Has(cmds, "L 3062 1754 3262 1754 0 1"));
        // The top mark (3062 .. 3237, ink 366.5 .. 413.5) and the top value
        // "30.00" (3077 .. 3202, ink 370 .. 410) on one base line: the value
        // lies wholly in the mark, they overprint (nothing else collides).
        // Sharing all the value's length they are not end to end; across
        // (along, one would move 152.5 past the other) the value, drawn first,
        // goes above: mark's move e - value's move v >= 410 - 366.5 + 5 =
        // 48.5, so 49. Above the value nothing is drawn (the arrow head at
        // 3052 .. 3077 and its base at x 3077, 402.5 .. 427.5, ran through
        // both texts as drawn). Under the mark run its own line and the
        // value's arrow at 415, 1.5 under its ink: down 2 they stay half a
        // unit inside its ink edge, just clear; more puts them through it
        // (5000, the arrow striking it out), hung under them 1250 and 48.5.
        // So v = -47, e = 2: 2213 (v = -48, e = 1: 2305).
        EXPECT_EQ(TextAt(cmds, 3077, 368), "30.00");
        EXPECT_EQ(TextAt(cmds, 3062, 417), "＋2.000");
    }
    for (double top : {0.00001, -0.00001}) {
        SCOPED_TRACE(top);
        const auto cmds = DrawCmds(1, top, 45.0);
        EXPECT_EQ(Count(cmds, "Y 2852 415"), 0);
        EXPECT_EQ(TextAt(cmds, 2877, 415), "(none)");
        EXPECT_TRUE(Has(cmds, "L 2852 415 3302 1754 0 1"));
    }
    {
        SCOPED_TRACE("negative top");
        const auto cmds = DrawCmds(1, -12.34, 45.0);   // six characters: 2852 - 150
        EXPECT_TRUE(Has(cmds, "Y 2729 415 2852 415 25 25 1"));
        EXPECT_TRUE(Has(cmds, "L 2842 415 2642 415 0 1"));
        // The value "-12.34" (2702 .. 2852, ink 370 .. 410) and the top mark
        // on the left (2642 .. 2817, ink 366.5 .. 413.5) share 115 × 40 of
        // the value's 150 × 40: they overprint. 115 of 150 along the line
        // is more than half: not end to end; along, one would move 127.5
        // past the other, so they part across, the value (drawn first) above,
        // 49 further apart as above. Above the value nothing is drawn (the
        // head of its arrow, 2827 .. 2852, 402.5 .. 427.5, ran through it as
        // drawn). Under the mark run its own line (2642 .. 2842) and the
        // value's arrow (from 2729) at 415, and the outline leaves (2729,
        // 415) downwards: down 2 they stay half a unit inside its ink edge,
        // just clear. So the value up 47, the mark down 2: 2213.
        EXPECT_EQ(TextAt(cmds, 2702, 368), "-12.34");
        EXPECT_EQ(TextAt(cmds, 2642, 417), "＋2.000");
    }
}

TEST_F(SeismicWallLoadTest, WaveTroughMarkUnderHighestWave) {
    D().Opt.H19Flg = 1;
    D().Opt.WaveHeightSw = 1;
    const auto cmds = DrawCmds(1, 30.0, 45.0, -8.0, 6.0);
    // dH = 6 / 3 = 2: trough -10.0 at 300 + 13 × S = 1800
    EXPECT_TRUE(Has(cmds, "L 390 1800 190 1800 0 1"));
    EXPECT_EQ(TextAt(cmds, 215, 1855), "－10.000");
    EXPECT_TRUE(Has(cmds, "Y 250 1800 250 1569 25 50 2"));
    EXPECT_TRUE(Has(cmds, "L 400 1800 400 1569 0 1"));
    // (1800 + 1569) / 2 - 50 = 1634.5 <= 1569 + 80: under the symbol
    EXPECT_TRUE(Has(cmds, "L 180 1649 80 1649 0 1"));
    EXPECT_EQ(TextAt(cmds, 80, 1649), "Hmax");
    EXPECT_EQ(TextAt(cmds, 80, 1699), "  3  ");
    // the rest stays at the still tide: the S diagram breaks at 1569
    EXPECT_TRUE(Has(cmds, "L 1875 415 2077 1569 0 1"));
}

TEST_F(SeismicWallLoadTest, BadWallNumberAndFailures) {
    for (int wallNo : {-1, 4}) {
        SCOPED_TRACE(wallNo);
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(Draw(wallNo), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        os_.msgBoxes.clear();
        EXPECT_EQ(D().Pres.FigCnt, 7);
        EXPECT_EQ(core::CurrentReport().Lines().size(), 2u);
    }
    struct Row {
        const char* what;
        void (*arrange)();
    };
    const Row rows[] = {
        {"unwritable folder", [] { D().Path.WorkDir /= "missing"; }},
        {"counter at its limit", [] { D().Pres.FigCnt = 32767; }},
        {"scale far too large", [] { D().Work.WallFigScale = 1e6; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        r.arrange();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(Draw(), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        os_.msgBoxes.clear();
        EXPECT_FALSE(core::CurrentReport().IsOpen());
        EXPECT_TRUE(dir_.Names().empty());
    }
}

}  // namespace
