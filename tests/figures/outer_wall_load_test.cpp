// The outer wave-load and outer earth-load figures, on the caisson of the
// worked example: top 2.0, bottom -18.0, slab 0.8 (mid-plane -17.6),
// internal water 0.5 under a lid 0.3 thick, haunch 0.2, span 5.0 across
// the face line, front wall 0.5, rear wall 0.6.
//   height 20 > 1.5 × 5.0, so 75 page units per metre
//   lid top 590, internal water 612 (612.5 to even), growth end 988
//   (0.5 - 5.0 = -4.5 at 987.5), slab top 1940, mid-plane 1970, bottom 2000
//   front wall: inner faces 538 and 912 (537.5, 912.5), outer face 950
//   rear wall:  inner faces 545 and 920, outer face 965
// Loads at 10 page units per kN/m2, texts 50, loads "0.00".
#include "figures/wall/outer_wall_load.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/design_data.h"
#include "core/report_file.h"
#include "support/golden_bytes.h"
#include "wall_figure_support.h"

namespace {

using core::D;
using walltest::FigCmd;

constexpr double kSlabMid = 0.8 * 0.5 + -18.0;

struct WaveArgs {
    double earthTop = 3.2, earthBottom = 40.8, designTop = 15.0, designBottom = 25.5;
    int caseNo = 1, dirNo = 0;
};

class OuterWallLoadTest : public walltest::WallFigureTest {
protected:
    void SetUp() override {
        walltest::WallFigureTest::SetUp();
        auto& d = D();
        auto& in = d.Inp;
        in.Level[2] = 2.0;
        in.Level[3] = -18.0;
        in.Level[10] = 1.0;
        in.Level[11] = -0.5;
        in.Level[12] = 1.2;
        in.Level[13] = 0.0;
        in.Level[14] = 0.5;
        in.Dims[1] = 4.0;
        in.Dims[2] = 5.0;
        in.Dims[5] = 0.2;
        in.Dims[13] = 0.8;
        in.Dims[19] = 0.3;
        in.WallThick.Front = 0.5;
        in.WallThick.Side = 0.4;
        in.WallThick.Rear = 0.6;
        in.FatInput[0].TideLevel = 0.8;
        in.FatInput[1].TideLevel = -1.25;
        d.Opt.WallWidthSw = 1;
        d.Opt.WallConvSw = 2;
        d.Pres.FigCnt = 3;
        d.Work.LoadWork[9] = 18.1;
        Rows({});
    }
    // Profile rows 1, 2, ... as (elevation, ordinate); the rest unused.
    static void Rows(const std::vector<std::pair<double, double>>& rows) {
        auto& w = D().Work;
        for (int i = 1; i <= 10; ++i) {
            const bool used = i <= static_cast<int>(rows.size());
            w.WallLoadLevel[i] = used ? rows[i - 1].first : -999;
            w.WallLoadOrd[i] = used ? rows[i - 1].second : 0;
        }
    }
    std::string Name() const { return "K側Soto" + std::to_string(D().Pres.FigCnt) + ".pzk"; }
    std::vector<FigCmd> Wave(const WaveArgs& a = {}) {
        const std::string name = Name();
        EXPECT_EQ(figures::DrawOuterWaveLoad(a.earthTop, a.earthBottom, a.designTop, a.designBottom,
                                             a.caseNo, a.dirNo),
                  0);
        return Cmds(name);
    }
    std::vector<FigCmd> Earth(double residualPress = 10.1) {
        const std::string name = Name();
        EXPECT_EQ(figures::DrawOuterEarthLoad(residualPress, 0, 15.0, 25.5, 0), 0);
        return Cmds(name);
    }
    // The x of the vertical line written right after the K line and text
    // of the caption `text` (a diagram's axis), or -1.
    static int AxisAfter(const std::vector<FigCmd>& cmds, const std::string& text) {
        for (size_t i = 0; i + 1 < cmds.size(); ++i) {
            if (cmds[i].text != text) continue;
            for (size_t j = i + 1; j < cmds.size(); ++j) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (std::sscanf(cmds[j].line.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
                    x1 == x2) {
                    return x1;
                }
            }
        }
        return -1;
    }
    // The commands from the caption `from` (its K command included) up to
    // the caption `to` (or the end).
    static std::vector<FigCmd> Between(const std::vector<FigCmd>& cmds, const std::string& from,
                                       const std::string& to) {
        std::vector<FigCmd> out;
        bool in = false;
        for (const FigCmd& c : cmds) {
            if (c.text == from) in = true;
            if (in && !to.empty() && c.text == to) break;
            if (in) out.push_back(c);
        }
        return out;
    }
    // Lines of the file after the frame (name, size and the 43 frame lines).
    int LinesAfterFrame(const std::string& name) {
        return static_cast<int>(Lines(name).size()) - 2 - 43;
    }
};

// Worked out by hand from the figure layout (tests/figures/golden). The
// rows: one above the acting height (not drawn), one exactly at its top,
// one inside, one exactly at the mid-plane (62.5 long, a tie).
TEST_F(OuterWallLoadTest, GoldenWaveFigure) {
    Rows({{1.5, 20.0}, {0.5, 18.4}, {-5.0, 14.0}, {kSlabMid, 6.25}});
    ASSERT_EQ(figures::DrawOuterWaveLoad(3.2, 40.8, 15.0, 25.5, 1, 0), 0);
    EXPECT_EQ(D().Pres.FigCnt, 4);
    testsupport::ExpectGoldenBytes(dir_, "K側Soto3.pzk", "figures", "outer_wave_trapezoid.pzk");
    ASSERT_EQ(core::CurrentReport().Close(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K2.pdt", "figures", "outer_wave_trapezoid.pdt");
}

// Worked out by hand: the caisson top as the top of the acting width,
// R.W.L 1.0 over L.W.L 0.0, four rows inside (two at the same elevation)
// and one below the mid-plane.
//
// The jump at elevation 0.0 (y 650): "8.60" (drawn first) and "10.10" both
// at (1290, 650), inks 605 .. 645 (one-byte texts: 5 .. 45 above the base
// line), x 1290 .. 1390 and 1290 .. 1415. They overprint (all of "8.60"
// shared); no other two texts of the figure collide (the nearest on one
// line, "＋0.500" ending at 1150 and "±0.000" at 1982, stand 140 and 60
// before the next value). They part across, the first drawn above, with a
// tenth of 50 between the inks: "10.10" moves b and "8.60" a, b - a >= 40 + 5.
// The lines about them:
//   - both arrows of the jump and the piece of outline between their tips
//     run at y 650, just under the two base lines: the texts' own lines;
//   - the outline from (1265, 500) to (1351, 650) runs through both inks
//     as drawn (x 1325 .. 1348 at y 605 .. 645), and the arrow heads
//     (base x 1290, 637.5 .. 662.5) touch their left edge: taken as drawn;
//   - the outline on from (1366, 650) to (1617, 1970) starts at 650.
// "10.10" may go down until its ink ends on 650 (b = 5): one more unit puts
// the lines at 650 a unit inside it along 76 of its length (a line through
// its ink, 5000 = 2 × 50², and the outline below as well). Hung under them
// (b >= 45) it would pass its own line (1250) and cross the outline: more.
// "8.60" going up meets no line but the outline it crossed as drawn. So
// b = 5, a = -40: 1600 + 25 = 1625 (b = 4, a = -41: 1697; parted along x,
// 112.5 apart, over 6000). "8.60" at (1290, 610), "10.10" at (1290, 655).
TEST_F(OuterWallLoadTest, GoldenEarthFigure) {
    D().Pres.FigCnt = 7;
    D().Opt.WallWidthSw = 2;
    Rows({{2.0, 0.0}, {0.0, 8.6}, {0.0, 10.1}, {kSlabMid, 35.2}, {-18.0, 60.0}});
    ASSERT_EQ(figures::DrawOuterEarthLoad(10.1, 0, 15.0, 25.5, 0), 0);
    EXPECT_EQ(D().Pres.FigCnt, 8);
    testsupport::ExpectGoldenBytes(dir_, "K側Soto7.pzk", "figures", "outer_earth_four_rows.pzk");
    ASSERT_EQ(core::CurrentReport().Close(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K2.pdt", "figures", "outer_earth_four_rows.pdt");
}

TEST_F(OuterWallLoadTest, WorkedExampleFrame) {
    const std::vector<FigCmd> c = Wave();
    const std::vector<std::string> l = Lines("K側Soto3.pzk");
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "K側Soto3.pzk  β版");
    EXPECT_EQ(l[1], "46 25");
    EXPECT_TRUE(Has(c, "Q 538 612 912 590 0 1"));          // lid 590..612 between 538 and 912
    EXPECT_TRUE(Has(c, "L 538 612 913 988 0 1"));          // step 12 one unit past the face
    EXPECT_TRUE(Has(c, "L 897 1940 553 1940 0 1"));        // slab top, haunch 15
    EXPECT_TRUE(Has(c, "L 500 1970 950 1970 0 1"));        // mid-plane
    EXPECT_TRUE(Has(c, "L 950 2000 500 2000 0 1"));        // bottom
    EXPECT_EQ(TextAt(c, 960, 500), "＋2.000");
    EXPECT_EQ(TextAt(c, 960, 667), "＋0.500");
    EXPECT_EQ(TextAt(c, 960, 988), "－4.500");
    EXPECT_EQ(TextAt(c, 960, 1970), "－17.600");
    EXPECT_EQ(TextAt(c, 960, 2055), "－18.000");
    EXPECT_EQ(TextAt(c, 662, 335), "5.000");
    EXPECT_EQ(TextAt(c, 315, 560), "＋1.200");              // H.W.L at 560
    EXPECT_TRUE(Has(c, "L 250 560 225 535 0 1"));          // triangle apex on the line
    EXPECT_TRUE(Has(c, "L 225 590 275 590 0 1"));          // third bar
}

TEST_F(OuterWallLoadTest, CaseChoosesTheWaterLevel) {
    struct Row {
        int caseNo, dirNo;
        int y;
        const char* text;
    };
    // y = (2.0 - level) × 75 + 500
    const Row rows[] = {
        {1, 0, 560, "＋1.200"},  {5, 0, 560, "＋1.200"},  {2, 0, 650, "±0.000"},
        {6, 0, 650, "±0.000"},   {3, 0, 688, "－0.500"},  {7, 0, 688, "－0.500"},  // 687.5 to even
        {4, 0, 650, "±0.000"},   {8, 0, 650, "±0.000"},   {9, 0, 650, "±0.000"},   // elevation 0
        {10, 0, 590, "＋0.800"}, {10, 1, 744, "－1.250"},                          // 743.75
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "case " << r.caseNo << " dir " << r.dirNo);
        WaveArgs a;
        a.caseNo = r.caseNo;
        a.dirNo = r.dirNo;
        const std::vector<FigCmd> c = Wave(a);
        EXPECT_EQ(TextAt(c, 315, r.y), r.text);
        EXPECT_TRUE(Has(c, "L 490 " + std::to_string(r.y) + " 190 " + std::to_string(r.y) + " 0 1"));
    }
}

TEST_F(OuterWallLoadTest, HeadDirectionTakesTheSideWallAndItsSpan) {
    WaveArgs a;
    a.dirNo = 1;
    const std::vector<FigCmd> c = Wave(a);
    // Dims(1) 4.0, side wall 0.4: 530, 830, 860; span text at 680 - 62.5
    EXPECT_TRUE(Has(c, "L 860 2000 500 2000 0 1"));
    EXPECT_TRUE(Has(c, "Y 530 335 830 335 25 50 2"));
    EXPECT_EQ(TextAt(c, 618, 335), "4.000");                 // 617.5 to even
    EXPECT_TRUE(Has(c, "L 530 612 830 912 0 1"));            // growth over 4.0 m
}

TEST_F(OuterWallLoadTest, FatigueCaseRefusesAnUnknownDirection) {
    for (int dirNo : {-1, 2}) {
        SCOPED_TRACE(dirNo);
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(figures::DrawOuterWaveLoad(1, 2, 3, 4, 10, dirNo), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        os_.msgBoxes.clear();
        EXPECT_EQ(D().Pres.FigCnt, 3);
        EXPECT_EQ(core::CurrentReport().Lines().size(), 2u);  // title and stamp only
        EXPECT_TRUE(Lines("K側Soto3.pzk").empty());
    }
    // Outside the fatigue case any non-zero direction is the head direction.
    WaveArgs a;
    a.dirNo = -1;
    EXPECT_TRUE(Has(Wave(a), "L 860 2000 500 2000 0 1"));
}

TEST_F(OuterWallLoadTest, ShallowWaterCutsTheGrowthDepthAndANegativeOneRisesUpwards) {
    // Internal water 2.4 m above the mid-plane: growth over 2.4 m, the mark
    // at the mid-plane; below the mid-plane the slope runs up and left.
    struct Row {
        double level14;
        const char* slope;
        int yEnd;
        const char* endText;
    };
    const Row rows[] = {
        {-15.2, "L 538 1790 718 1970 0 1", 1970, "－17.600"},
        {-18.0, "L 538 2000 508 1970 0 1", 1970, "－17.600"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level14);
        SetUp();
        D().Inp.Level[14] = r.level14;
        const std::vector<FigCmd> c = Wave();
        EXPECT_TRUE(Has(c, r.slope));
        EXPECT_EQ(TextAt(c, 960, r.yEnd), r.endText);
    }
}

// Lines after step 43 for a few combinations of taken rows and values:
// wave 3 + (n - 1) + 3 per ordinate above 0.0001; earth 3 + 3 (top > 0)
// + 8 (bottom > 0; 6 with the growth depth cut) + 9; design 3 + 3 per end
// value above 0 + 1 + 6.
TEST_F(OuterWallLoadTest, WaveFigureLineCounts) {
    struct Row {
        const char* what;
        std::vector<std::pair<double, double>> rows;
        double earthTop, earthBottom;
        bool cut;
        int expected;
    };
    const std::vector<Row> rows = {
        {"no row", {}, 3.2, 40.8, false, 3 + (3 + 3 + 8 + 9) + (3 + 6 + 1 + 6)},
        {"one row", {{0.0, 5.0}}, 3.2, 40.8, false, 3 + 3 + 23 + 16},
        {"four rows, one at zero", {{0.5, 5.0}, {0.0, 0.0}, {-3.0, 7.0}, {-10.0, 9.0}}, 3.2, 40.8, false,
         3 + 3 + 9 + 23 + 16},
        {"no earth top", {{0.0, 5.0}}, 0.0, 40.8, false, 3 + 3 + (3 + 8 + 9) + 16},
        {"no earth bottom", {{0.0, 5.0}}, 3.2, 0.0, false, 3 + 3 + (3 + 3 + 9) + 16},
        {"no earth at all", {{0.0, 5.0}}, 0.0, 0.0, false, 3 + 3 + (3 + 9) + 16},
        {"growth cut", {{-16.0, 5.0}}, 3.2, 40.8, true, 3 + 3 + (3 + 3 + 6 + 9) + 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        if (r.cut) D().Inp.Level[14] = -15.2;
        Rows(r.rows);
        const std::string name = Name();
        WaveArgs a;
        a.earthTop = r.earthTop;
        a.earthBottom = r.earthBottom;
        Wave(a);
        EXPECT_EQ(LinesAfterFrame(name), r.expected);
    }
}

// Lines after step 43: Da 5 + (n - 1) + 3 per ordinate above 0.0001; Sr 5
// + 8 (Sr > 0) + 9.
TEST_F(OuterWallLoadTest, EarthFigureLineCounts) {
    struct Row {
        const char* what;
        std::vector<std::pair<double, double>> rows;
        double sr;
        int expected;
    };
    const std::vector<Row> rows = {
        {"no row", {}, 10.1, 5 + 22},
        {"one row", {{0.0, 5.0}}, 10.1, 5 + 3 + 22},
        {"four rows", {{0.5, 0.0}, {0.0, 5.0}, {-3.0, 7.0}, {-10.0, 9.0}}, 10.1, 5 + 3 + 9 + 22},
        {"four rows, no Sr", {{0.5, 0.0}, {0.0, 5.0}, {-3.0, 7.0}, {-10.0, 9.0}}, 0.0, 5 + 3 + 9 + 14},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        Rows(r.rows);
        const std::string name = Name();
        Earth(r.sr);
        EXPECT_EQ(LinesAfterFrame(name), r.expected);
        EXPECT_EQ(Lines(name)[1], "46 30");
    }
}

TEST_F(OuterWallLoadTest, NoRowInsideLeavesTheBaseLinesAtTheirDistances) {
    Rows({{1.0, 30.0}, {-17.7, 30.0}});   // above the internal water, below the mid-plane
    const std::vector<FigCmd> c = Wave();
    EXPECT_EQ(AxisAfter(c, "波圧"), 950 + 300);
    EXPECT_EQ(AxisAfter(c, "内部土圧"), 950 + 700);
    EXPECT_EQ(Count(Between(c, "波圧", "内部土圧"), "Y "), 0);

    const std::vector<FigCmd> e = Earth();
    const int da = AxisAfter(e, "   Da   ");
    EXPECT_EQ(da, 965 + 300);
    EXPECT_EQ(AxisAfter(e, "   Sr"), da + 400);
}

TEST_F(OuterWallLoadTest, RowsAtTheBoundsAreTakenAndAMillimetreAboveIsNot) {
    // actTop 0.5: a row at 0.501 with the largest ordinate must neither be
    // drawn nor move the axis; the rows at 0.5 and at the mid-plane are.
    Rows({{0.501, 50.0}, {0.5, 10.0}, {kSlabMid, 20.0}});
    const std::vector<FigCmd> c = Wave();
    const int axis = AxisAfter(c, "波圧");
    EXPECT_EQ(axis, 200 + 1250);
    EXPECT_TRUE(Has(c, "Y 1350 612 1450 612 25 25 1"));
    EXPECT_TRUE(Has(c, "Y 1250 1970 1450 1970 25 25 1"));
    EXPECT_TRUE(Has(c, "L 1350 612 1250 1970 0 1"));
    EXPECT_EQ(Count(Between(c, "波圧", "内部土圧"), "Y "), 2);
}

TEST_F(OuterWallLoadTest, ArrowsOnlyAboveOneTenThousandth) {
    // tips at y 650 (649.5) and 1024 (1024.5)
    Rows({{0.0, 0.0001}, {-5.0, 0.00011}});
    const std::vector<FigCmd> w = Between(Wave(), "波圧", "内部土圧");
    EXPECT_EQ(Count(w, "Y "), 1);
    EXPECT_EQ(Count(w, "L "), 2);   // axis and the segment between the two
    EXPECT_TRUE(TextsOnRow(w, 650).empty());
    EXPECT_EQ(TextsOnRow(w, 1024), std::vector<std::string>{"0.00"});

    const std::vector<FigCmd> e = Between(Earth(), "主働土圧", "残留水圧");
    EXPECT_EQ(Count(e, "Y "), 1);
    EXPECT_TRUE(TextsOnRow(e, 650).empty());
    EXPECT_EQ(TextsOnRow(e, 1024), std::vector<std::string>{"0.00"});
}

TEST_F(OuterWallLoadTest, TwoEqualLargestOrdinatesPlaceTheAxisAsOne) {
    Rows({{0.0, 12.0}});
    const int one = AxisAfter(Wave(), "波圧");
    Rows({{0.0, 12.0}, {-5.0, 12.0}});
    EXPECT_EQ(AxisAfter(Wave(), "波圧"), one);
    EXPECT_EQ(one, 120 + 1250);
}

// No wave rows: the wave axis at 1250, the earth axis at 1650 with the
// bottom value 40.8 (408 long), so the design axis at 2408 + the larger
// design ordinate.
TEST_F(OuterWallLoadTest, DesignLoadByConversion) {
    struct Row {
        const char* what;
        int conv;
        double top, bottom;
        int axis;
        std::vector<std::string> lines;   // arrows and outline of the diagram
        std::vector<std::string> texts;   // value texts, in order
    };
    const std::vector<Row> rows = {
        {"uniform: equal arrows, vertical outline", 1, 15.0, 25.5, 2558,
         {"Y 2408 612 2558 612 25 25 1", "Y 2408 1970 2558 1970 25 25 1", "L 2408 612 2408 1970 0 1"},
         {"15.00", "15.00"}},
        {"trapezoid", 2, 15.0, 25.5, 2663,
         {"Y 2513 612 2663 612 25 25 1", "Y 2408 1970 2663 1970 25 25 1", "L 2513 612 2408 1970 0 1"},
         {"15.00", "25.50"}},
        {"trapezoid from outside", 3, 15.0, 25.5, 2663,
         {"Y 2513 612 2663 612 25 25 1", "Y 2408 1970 2663 1970 25 25 1"}, {"15.00", "25.50"}},
        {"trapezoid to zero", 2, 15.0, 0.0, 2558,
         {"Y 2408 612 2558 612 25 25 1", "L 2408 612 2558 1970 0 1"}, {"15.00"}},
        {"unknown conversion", 0, 15.0, 25.5, 2558,
         {"Y 2408 612 2558 612 25 25 1", "L 2408 612 2558 1970 0 1"}, {"15.00"}},
        {"all zero", 2, 0.0, 0.0, 2408, {"L 2408 612 2408 1970 0 1"}, {}},
        {"larger top", 2, 30.0, 10.0, 2708,
         {"Y 2408 612 2708 612 25 25 1", "Y 2608 1970 2708 1970 25 25 1"}, {"30.00", "10.00"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        D().Opt.WallConvSw = static_cast<std::int16_t>(r.conv);
        WaveArgs a;
        a.designTop = r.top;
        a.designBottom = r.bottom;
        const std::vector<FigCmd> c = Between(Wave(a), "設計荷重", "");
        EXPECT_EQ(AxisAfter(c, "設計荷重"), r.axis);
        EXPECT_EQ(c[0].line, "K " + std::to_string(r.axis - 150) + " 2300 75 75 0 3");
        for (const std::string& l : r.lines) EXPECT_TRUE(Has(c, l)) << l;
        EXPECT_EQ(Count(c, "Y "), static_cast<int>(r.texts.size()));
        std::vector<std::string> values;
        for (const FigCmd& k : c) {
            if (k.line.rfind("K " + std::to_string(r.axis - 200) + " ", 0) == 0) values.push_back(k.text);
        }
        EXPECT_EQ(values, r.texts);
        // the level marks to the right of the axis, the text at their inner end
        const std::string xR = std::to_string(r.axis + 10);
        EXPECT_EQ(TextAt(c, r.axis + 10, 612), "＋0.500");
        EXPECT_EQ(TextAt(c, r.axis + 10, 1970), "－17.600");
        EXPECT_TRUE(Has(c, "L " + xR + " 612 " + std::to_string(r.axis + 210) + " 612 0 1"));
    }
}

TEST_F(OuterWallLoadTest, TextSizeSetsEveryOffset) {
    for (int ts : {50, 60}) {
        SCOPED_TRACE(ts);
        SetUp();
        D().Pres.FigTextSize = static_cast<std::int16_t>(ts);
        Rows({{0.0, 10.0}});   // wave axis 1350, tip 1250 at y 650
        const std::vector<FigCmd> c = Wave();
        const std::string big = std::to_string(ts * 3 / 2);
        const int below = 1970 + ts + ts / 10;   // 2025 or 2036
        // captions: 1.5 text sizes high, 3 text sizes left of their axis
        EXPECT_TRUE(Has(c, "K " + std::to_string(1350 - 3 * ts) + " 2300 " + big + " " + big + " 0 3"));
        EXPECT_TRUE(Has(c, "K " + std::to_string(1750 - 3 * ts) + " 2300 " + big + " " + big + " 0 3"));
        // wave value half a text size right of its tip, earth values right of the axis
        EXPECT_EQ(TextAt(c, 1250 + ts / 2, 650, ts), "10.00");
        EXPECT_EQ(TextAt(c, 1750 + ts / 2, 612, ts), "3.20");
        EXPECT_EQ(TextAt(c, 1750 + ts / 2, below, ts), "40.80");
        // design values 4 text sizes left of their axis (2508 + 255)
        EXPECT_EQ(TextAt(c, 2763 - 4 * ts, 612, ts), "15.00");
        EXPECT_EQ(TextAt(c, 2763 - 4 * ts, below, ts), "25.50");
        // frame: texts under their line 1.1 text sizes down, the span centred
        EXPECT_EQ(TextAt(c, 960, 612 + ts + ts / 10, ts), "＋0.500");
        EXPECT_EQ(TextAt(c, 960, 2000 + ts + ts / 10, ts), "－18.000");
        EXPECT_EQ(TextAt(c, ts == 50 ? 662 : 650, 335, ts), "5.000");   // 725 - 62.5 or - 75

        const std::vector<FigCmd> e = Earth();   // Da axis 1265, 100 long; Sr axis 1765
        EXPECT_EQ(TextAt(e, 1265, 2200 + ts, ts), "   Da   ");
        EXPECT_EQ(TextAt(e, 1765, 2200 + ts, ts), "   Sr");
        EXPECT_EQ(TextAt(e, 1265 + ts / 2, 650, ts), "10.00");
        EXPECT_EQ(TextAt(e, 1765 + ts / 2, below, ts), "10.10");
    }
}

TEST_F(OuterWallLoadTest, TiesOfATipGoToTheEvenNeighbour) {
    // wave: 20 units per kN/m2, largest 12.5 (250) -> axis 1500;
    // 1500 - 247.5 = 1252.5 -> 1252
    D().Work.WallFigScale = 20;
    Rows({{0.0, 12.5}, {-5.0, 12.375}});
    EXPECT_TRUE(Has(Wave(), "Y 1252 1024 1500 1024 25 25 1"));

    // earth: a caisson 15 m high (100 units per metre) whose far face
    // stands at 701 or 700, so that the Da axis is 300 further at 1001 or 1000
    struct Row {
        double thick, span, ord;
        int tip;
    };
    const Row rows[] = {
        {0.25, 1.51, 12.375, 1248},   // 1248.5
        {0.25, 1.50, 12.345, 1247},   // 1246.9
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tip);
        SetUp();
        D().Work.WallFigScale = 20;
        D().Inp.Level[3] = -13.0;
        D().Inp.WallThick.Rear = r.thick;
        D().Inp.Dims[2] = r.span;
        Rows({{0.0, r.ord}});
        const std::vector<FigCmd> e = Earth();
        // the row 0.5 below the internal water (y 650): y 700
        EXPECT_TRUE(Has(e, "Y " + std::to_string(r.tip) + " 700 " + std::to_string(r.tip > 1247 ? 1001 : 1000) +
                               " 700 25 25 1"));
    }
}

// The marks of the Sr diagram stand left of its axis (1665), each text at
// the far end of its line (1655 .. 1455), x 1455 .. 1630 ("±" or "－" 50
// and five one-byte characters), ink 1.5 .. 48.5 above the base line.
//   R.W.L ±0.000: its mark and the L.W.L mark are one text drawn twice at
//     (1455, 650); it stays.
//   R.W.L -0.5 (y 688): "－0.500" (ink 639.5 .. 686.5) and the L.W.L mark
//     "±0.000" at 650 (ink 601.5 .. 648.5) share 9 of 47: they overprint.
//     The L.W.L line at 650 runs through "－0.500" along its base line: it
//     strikes it out, so it goes down, the side of its own line at 688.
//     Between the two lines there are 38 units for 47 of ink: on its own
//     line it would weigh 5000 (2 × 50²) and its move; hung under it, its
//     ink from 688 (48.5 down, 687.5 as with the other levels hung under
//     their line, 48 down), 48² + 1250 (a quarter for passing its own
//     line) = 3554, the least. "±0.000" keeps its place, its ink 39 above.
//     So "－0.500" at (1455, 736); the mark at the left (315, 688) stays.
TEST_F(OuterWallLoadTest, ResidualWaterLevelAtOrBelowLowWaterDrawsNoSr) {
    struct Row {
        double rwl;
        int tideY;        // 687.5 to even
        const char* text;
        int textY;        // where the tide's text stands in the Sr diagram
    };
    const Row rows[] = {
        {0.0, 650, "±0.000", 650},
        {-0.5, 688, "－0.500", 736},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rwl);
        SetUp();
        D().Inp.Level[10] = r.rwl;
        const std::vector<FigCmd> c = Earth(0.0);
        const std::vector<FigCmd> sr = Between(c, "残留水圧", "");
        ASSERT_FALSE(sr.empty());
        // captions (2), axis, three marks
        EXPECT_EQ(sr.size(), 2u + 1u + 6u);
        EXPECT_EQ(sr[2].line, "L 1665 " + std::to_string(r.tideY) + " 1665 1970 0 1");
        EXPECT_EQ(Count(sr, "Y "), 0);
        EXPECT_TRUE(Has(sr, "L 1655 " + std::to_string(r.tideY) + " 1455 " + std::to_string(r.tideY) + " 0 1"));
        EXPECT_EQ(TextAt(sr, 1455, r.textY), r.text);
        EXPECT_TRUE(Has(sr, "L 1655 650 1455 650 0 1"));
        EXPECT_EQ(TextAt(sr, 1455, 650), "±0.000");
        EXPECT_EQ(TextAt(c, 315, r.tideY), r.text);   // the mark at the left
    }
}

TEST_F(OuterWallLoadTest, DaPolylineFollowsTheRowOrderAndNegativeOrdinates) {
    // Da axis 1265; tips: 5.0 -> 1315 at 650, -3.0 -> 1235 at 1024,
    // 8.0 -> 1345 at 1400 (1399.5), 6.0 -> 1325 at 1024
    Rows({{0.0, 5.0}, {-5.0, -3.0}, {-10.0, 8.0}});
    std::vector<FigCmd> e = Between(Earth(), "主働土圧", "残留水圧");
    EXPECT_TRUE(Has(e, "L 1315 650 1235 1024 0 1"));
    EXPECT_TRUE(Has(e, "L 1235 1024 1345 1400 0 1"));
    EXPECT_EQ(Count(e, "Y "), 2);
    EXPECT_TRUE(TextsOnRow(e, 1024).empty());
    EXPECT_EQ(AxisAfter(Earth(), "   Sr"), 1265 + 80 + 400);

    Rows({{-10.0, 8.0}, {0.0, 5.0}, {-5.0, 6.0}});
    e = Between(Earth(), "主働土圧", "残留水圧");
    EXPECT_TRUE(Has(e, "L 1345 1400 1315 650 0 1"));
    EXPECT_TRUE(Has(e, "L 1315 650 1325 1024 0 1"));
    EXPECT_EQ(Count(e, "L "), 3);   // axis and two segments
}

TEST_F(OuterWallLoadTest, EarthFigureReachesTheActingTopAndIgnoresTheDesignLoad) {
    for (int sw : {1, 2}) {
        SCOPED_TRACE(sw);
        SetUp();
        D().Opt.WallWidthSw = static_cast<std::int16_t>(sw);
        Rows({{0.0, 5.0}});
        EXPECT_TRUE(Has(Earth(), std::string("L 1265 1970 1265 ") + (sw == 1 ? "612" : "500") + " 0 1"));
    }
    Rows({{0.0, 5.0}});
    ASSERT_EQ(figures::DrawOuterEarthLoad(10.1, 0, 15.0, 25.5, 0), 0);
    ASSERT_EQ(figures::DrawOuterEarthLoad(10.1, 7.0, -3.0, 99.0, 4), 0);
    std::vector<std::string> a = Lines("K側Soto3.pzk"), b = Lines("K側Soto4.pzk");
    a.erase(a.begin());
    b.erase(b.begin());
    EXPECT_EQ(a, b);
}

TEST_F(OuterWallLoadTest, FailuresLeaveNoFigureAndDropTheSection) {
    struct Row {
        const char* what;
        void (*arrange)();
    };
    const Row rows[] = {
        {"unwritable folder", [] { D().Path.WorkDir /= "missing"; }},
        {"counter at its limit", [] { D().Pres.FigCnt = 32767; }},
        {"load scale far too large", [] { D().Work.WallFigScale = 1e6; }},
        {"no load scale", [] { D().Work.WallFigScale = 0; }},
        {"no section scale", [] {
             D().Inp.Dims[1] = 0;
             D().Inp.Dims[2] = 0;
             D().Inp.Level[2] = D().Inp.Level[3];
         }},
    };
    for (const Row& r : rows) {
        for (bool earth : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.what << (earth ? " earth" : " wave"));
            SetUp();
            r.arrange();
            const int cnt = D().Pres.FigCnt;   // 32767 only for the counter at its limit
            os_.QueueMsgBox(plat::ID_OK);
            const int rc = earth ? figures::DrawOuterEarthLoad(10.1, 0, 15.0, 25.5, 0)
                                 : figures::DrawOuterWaveLoad(3.2, 40.8, 15.0, 25.5, 1, 0);
            EXPECT_EQ(rc, -1);
            ASSERT_EQ(os_.msgBoxes.size(), 1u);
            os_.msgBoxes.clear();
            EXPECT_FALSE(core::CurrentReport().IsOpen());
            EXPECT_TRUE(dir_.Names().empty());
            if (cnt == 32767) {
                EXPECT_EQ(D().Pres.FigCnt, 32767);
            }
        }
    }
}

}  // namespace
