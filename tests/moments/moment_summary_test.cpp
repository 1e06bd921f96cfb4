// The moment summaries of the side walls, the bottom-slab rooms and the
// partition walls, and their figures. The golden figures under golden/
// were worked out from the description of the figures, for the summary
// values that SummaryFixture() below fills in, without the program's code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "moments/adopted_moments.h"
#include "moments/corner_correction.h"
#include "moments/moment_sum_figures.h"
#include "moments/partition_moments.h"
#include "moments/slab_moment_sum.h"
#include "moments/slab_moments.h"
#include "moments/wall_moment_sum.h"
#include "moments/wall_moments.h"
#include "drivers_fixture.h"
#include "moments_fixture.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"

namespace {

using core::MomentGridRec;

// The label travels with the value, so a test can see which grid a summary adopted.
void SetMY(MomentGridRec& g, int p, int row, double v, const std::string& label) {
    g.Cell[p][row].MY = v;
    g.Cell[p][row].LabelMY = label;
}
void SetMX(MomentGridRec& g, int p, int row, double v, const std::string& label) {
    g.Cell[p][row].MX = v;
    g.Cell[p][row].LabelMX = label;
}

// MomSummary is indexed [point][row][location][case][direction]; most tests read direction 0.
double Sum(int p, int row, int loc, int caseNo, int dir = 0) {
    return core::D().Work.MomSummary[p][row][loc][caseNo][dir];
}
std::string Label(int p, int row, int loc, int caseNo, int dir = 0) {
    return core::D().Work.MomSummaryLabel[p][row][loc][caseNo][dir];
}

// Earlier moment results are cleared before the options are fixed, so sums from one test cannot
// leak into the next. MomDivCnt 6 gives 7 points per wall row, and both room counts are 1.
class SummaryTest : public testsupport::MomentsTest {
protected:
    void SetUp() override {
        MomentsTest::SetUp();
        testsupport::ClearMomentResults();
        auto& d = core::D();
        d.Opt.MomDivCnt = 6;
        d.Opt.DesignMethodSw = 0;
        d.Opt.H19Flg = 0;
        d.Opt.FacilitySw = 1;
        d.Opt.HeadCaissonFlg = 0;
        d.Opt.CornerWaveSw = 1;
        d.Opt.MomSumStateSw = 2;
        d.Pres.MomDecCnt = 2;
        d.Inp.RoomCnt[1] = 1;
        d.Inp.RoomCnt[2] = 1;
    }
    // The figure files in the program folder.
    std::vector<std::string> Figures() const {
        std::vector<std::string> names;
        for (const auto& n : dir_.Names()) {
            // The length check comes first so that the substr start never passes the end of the
            // name.
            if (n.size() > 4 && n.substr(n.size() - 4) == ".pzk") names.push_back(n);
        }
        return names;
    }
    std::vector<std::string> Figure(const std::string& name) const {
        return testsupport::ReadCp932Lines(dir_, name);
    }
};

// ---------------------------------------------------------------------------
// One wall part
// ---------------------------------------------------------------------------

TEST_F(SummaryTest, WallPartRules) {
    // Each case puts MY at point 2 of one row on the listed grids (index 0 to 5). It expects the
    // positive maximum in location 9 and the magnitude of the most negative value in location 10,
    // each with its grid's label. Grids 4 and 5 never give the positive, and their negative wins
    // only on row 5 while CornerWaveSw is 1. On ties the lower grid stays, so three -2s keep g0.
    struct Case {
        const char* what;
        int cornerWaveSw;
        int row;
        // (grid, value, label) of MY at point 2 of the row
        std::vector<std::tuple<int, double, std::string>> values;
        double pos;
        std::string posLabel;
        double neg;
        std::string negLabel;
    };
    const Case cases[] = {
        {"a corner grid never gives the positive", 1, 5,
         {{1, 3, "g1"}, {4, 9, "g4"}, {5, 8, "g5"}}, 3, "g1", 0, ""},
        {"a more negative corner grid wins on row 5", 1, 5,
         {{2, -5, "g2"}, {5, -8, "g5"}}, 0, "", 8, "g5"},
        {"... but not while CornerWaveSw is 2", 2, 5,
         {{2, -5, "g2"}, {5, -8, "g5"}}, 0, "", 5, "g2"},
        {"... nor on rows 1 to 4", 1, 3,
         {{2, -5, "g2"}, {4, -8, "g4"}}, 0, "", 5, "g2"},
        {"ties keep the lower grid", 1, 5,
         {{1, 4, "g1"}, {3, 4, "g3"}, {0, -2, "g0"}, {2, -2, "g2"}, {4, -2, "g4"}},
         4, "g1", 2, "g0"},
        {"a grid of zeros", 1, 5, {}, 0, "", 0, ""},
        {"positive and negative on one point", 1, 1,
         {{0, -1.5, "g0"}, {1, 2.5, "g1"}, {2, -3.5, "g2"}, {3, 0.5, "g3"}},
         2.5, "g1", 3.5, "g2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::D().Opt.CornerWaveSw = static_cast<std::int16_t>(c.cornerWaveSw);
        std::array<MomentGridRec, 6> g{};
        for (const auto& [grid, v, label] : c.values) SetMY(g[grid], 2, c.row, v, label);
        // what a location held before
        auto& w = core::D().Work;
        // These sentinels show that old content is overwritten even when the result is 0 with no
        // label, as the grid-of-zeros case checks.
        w.MomSummary[2][c.row][9][1][0] = 77;
        w.MomSummaryLabel[2][c.row][10][1][0] = "old";
        // Locations 9 to 12 receive MY positive, MY negative, MX positive and MX negative; the
        // last argument is the case.
        moments::BuildWallMomentSum(g[0], g[1], g[2], g[3], g[4], g[5], 9, 10, 11, 12, 1);
        EXPECT_EQ(Sum(2, c.row, 9, 1), c.pos);
        EXPECT_EQ(Label(2, c.row, 9, 1), c.posLabel);
        EXPECT_EQ(Sum(2, c.row, 10, 1), c.neg);
        EXPECT_EQ(Label(2, c.row, 10, 1), c.negLabel);
    }
}

TEST_F(SummaryTest, WallPartTakesMXIntoTheVerticalBarsAndKeepsOtherPoints) {
    std::array<MomentGridRec, 6> g{};
    SetMX(g[1], 7, 2, 6.5, "内:x");
    SetMX(g[3], 7, 2, -4.25, "外:y");
    auto& w = core::D().Work;
    w.MomSummary[8][2][11][2][0] = 5;   // beyond MomDivCnt + 1 = 7
    w.MomSummary[7][0][11][2][0] = 5;   // row 0
    w.MomSummary[7][2][11][2][1] = 5;   // direction 1
    // Only the cell at point 7, row 2, direction 0 is rebuilt here. The sentinels beyond MomDivCnt
    // + 1, on row 0 and in direction 1 must survive.
    moments::BuildWallMomentSum(g[0], g[1], g[2], g[3], g[4], g[5], 9, 10, 11, 12, 2);
    EXPECT_EQ(Sum(7, 2, 11, 2), 6.5);
    EXPECT_EQ(Label(7, 2, 11, 2), "内:x");
    EXPECT_EQ(Sum(7, 2, 12, 2), 4.25);
    EXPECT_EQ(Label(7, 2, 12, 2), "外:y");
    EXPECT_EQ(Sum(7, 2, 9, 2), 0);
    EXPECT_EQ(Sum(8, 2, 11, 2), 5);
    EXPECT_EQ(Sum(7, 0, 11, 2), 5);
    EXPECT_EQ(Sum(7, 2, 11, 2, 1), 5);
}

// ---------------------------------------------------------------------------
// All wall parts
// ---------------------------------------------------------------------------

// The figure reference and the three explanation lines of a wall part.
std::vector<std::string> WallBlock(const std::string& reference) {
    return {reference, "01      上(左)側：＋のモーメント", "02      下(右)側：－のモーメント",
            "03      (　)付き：隅角部の修正後のモーメント"};
}

// The eight wall parts occupy location blocks starting at 1, 5, …, 29. MarkAllParts puts 99 at
// point 2, row 1 of each block's first location. ProcessedParts returns the bases whose 99 was
// overwritten, that is, the parts the summary rebuilt.
class WallSumTest : public SummaryTest {
protected:
    // A head caisson whose head and trunk halves differ (layout 2).
    void SeparateHalves() {
        auto& d = core::D();
        d.Opt.HeadCaissonFlg = 1;
        // Different values at these two WaveHeight entries make the halves differ.
        d.Inp.WaveHeight[0][0] = 5;
        d.Inp.WaveHeight[0][3] = 3;
    }
    // Sentinels in every part's first location.
    void MarkAllParts(int caseNo) {
        for (int base = 1; base <= 29; base += 4) {
            core::D().Work.MomSummary[2][1][base][caseNo][0] = 99;
        }
    }
    std::vector<int> ProcessedParts(int caseNo) {
        std::vector<int> bases;
        for (int base = 1; base <= 29; base += 4) {
            if (Sum(2, 1, base, caseNo) != 99) bases.push_back(base);
        }
        return bases;
    }
};

// In the symmetric layout only bases 1, 5, 9 and 17 are rebuilt, and only the part holding a
// nonzero value prints. The -3 of part 5 lands as 3 in location 10, the negative MY slot of base
// 9, so part 5 uses base 9 and figure K側総9_1.
TEST_F(WallSumTest, SymmetricLayoutPrintsOnlyLoadedParts) {
    MarkAllParts(1);
    SetMY(core::D().Work.MomWallHead[1][0][1], 3, 2, -3, "内:完成後内から");  // part 5
    ASSERT_EQ(moments::WriteWallMomentSum(1), 0);
    EXPECT_EQ(ProcessedParts(1), (std::vector<int>{1, 5, 9, 17}));
    std::vector<std::string> expected = {"$1  0行.pfm",
                                         "$M2 法線平行方向側壁港外側  曲げモーメントの総括"};
    for (const auto& l : WallBlock("$0  4行.pfm          K側総9_1.pzk")) expected.push_back(l);
    EXPECT_EQ(Body(), expected);
    EXPECT_EQ(Sum(3, 2, 10, 1), 3);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"K側総9_1.pzk"}));
}

TEST_F(WallSumTest, PartTwoFirstKeepsItsTrailingBlanks) {
    SetMX(core::D().Work.MomWallHead[0][1][0], 1, 1, -2, "浮:浮遊時");  // part 2
    core::D().Opt.DesignMethodSw = 1;
    // 2 - 1 is case 1. The first printed block's reference starts with $0, and later blocks start
    // with $1.
    ASSERT_EQ(moments::WriteWallMomentSum(2 - 1), 0);
    const auto body = Body();
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[0], "$1  0行.pfm          ");
    EXPECT_EQ(body[1], "$M3 法線直角方向側壁港内側  曲げモーメントの総括");
    EXPECT_EQ(body[2], "$0  4行.pfm          K側総5_1.pzk");
}

// All eight bases are rebuilt. The parts at bases 25, 29, 13 and 21 print in that order with no
// values, while the zero parts at bases 5, 9 and 17 do not.
TEST_F(WallSumTest, SeparateHalvesPrintTheirPartsEvenWhenZero) {
    SeparateHalves();
    MarkAllParts(1);
    // part 1's own internal load, which is no other part's corner grid
    SetMY(core::D().Work.MomWallHead[0][0][1], 4, 3, 1.25, "内:完成後内から");
    ASSERT_EQ(moments::WriteWallMomentSum(1), 0);
    EXPECT_EQ(ProcessedParts(1), (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29}));
    std::vector<std::string> expected = {"$1  0行.pfm",
                                         "$M2 法線直角方向側壁堤頭側(港外側)  曲げモーメントの総括"};
    for (const auto& l : WallBlock("$0  4行.pfm          K側総1_1.pzk")) expected.push_back(l);
    const std::pair<const char*, const char*> later[] = {
        {"$M2 法線直角方向側壁堤幹側(港外側)  曲げモーメントの総括", "K側総25_1.pzk"},
        {"$M2 法線直角方向側壁堤幹側(港内側)  曲げモーメントの総括", "K側総29_1.pzk"},
        {"$M2 法線平行方向側壁港外側(堤幹側)  曲げモーメントの総括", "K側総13_1.pzk"},
        {"$M2 法線平行方向側壁港内側(堤幹側)  曲げモーメントの総括", "K側総21_1.pzk"},
    };
    for (const auto& [heading, figure] : later) {
        expected.push_back(heading);
        for (const auto& l : WallBlock(std::string("$1  4行.pfm          ") + figure)) {
            expected.push_back(l);
        }
    }
    EXPECT_EQ(Body(), expected);
}

TEST_F(WallSumTest, HeadingsOfBothLayouts) {
    struct Case {
        int part;
        const char* symmetric;
        const char* halves;
    };
    const Case cases[] = {
        {1, "法線直角方向側壁港外側", "法線直角方向側壁堤頭側(港外側)"},
        {2, "法線直角方向側壁港内側", "法線直角方向側壁堤頭側(港内側)"},
        {3, nullptr, "法線直角方向側壁堤幹側(港外側)"},
        {5, "法線平行方向側壁港外側", "法線平行方向側壁港外側(堤頭側)"},
        {7, "法線平行方向側壁港内側", "法線平行方向側壁港内側(堤頭側)"},
        {8, nullptr, "法線平行方向側壁港内側(堤幹側)"},
    };
    // The second argument is the layout: 1 symmetric, 2 separate halves. Parts 3 and 8 are checked
    // only in layout 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        if (c.symmetric) {
            EXPECT_EQ(moments::WallPartName(c.part, 1), c.symmetric);
        }
        EXPECT_EQ(moments::WallPartName(c.part, 2), c.halves);
    }
}

// Case 3 reads MomWallQuake and, even with separate halves, rebuilds only bases 1, 5, 9 and 17.
// Part 1 takes G1 but not G0, so the positive 8 is dropped and -6 becomes 6 in location 2. One
// grid serves two parts: quake[2][0][4] is part 7's own G2 and part 2's corner G4, and row 5 lets
// the corner value through.
TEST_F(WallSumTest, SeismicCaseSkipsTheSeparateHalvesAndTakesItsReducedGrids) {
    SeparateHalves();
    MarkAllParts(3);
    auto& quake = core::D().Work.MomWallQuake;
    SetMY(quake[0][0][0], 2, 1, 8, "x");  // part 1, G0: not taken in case 3
    SetMY(quake[0][0][1], 2, 1, -6, "地:動水圧内から");  // part 1, G1
    SetMY(quake[2][0][4], 2, 5, -7, "c");  // part 7's G2 and part 2's G4
    ASSERT_EQ(moments::WriteWallMomentSum(3), 0);
    EXPECT_EQ(ProcessedParts(3), (std::vector<int>{1, 5, 9, 17}));
    EXPECT_EQ(Sum(2, 1, 1, 3), 0);
    EXPECT_EQ(Sum(2, 1, 2, 3), 6);
    EXPECT_EQ(Label(2, 1, 2, 3), "地:動水圧内から");
    EXPECT_EQ(Sum(2, 5, 6, 3), 7);   // part 2, corner grid G4 on row 5
    EXPECT_EQ(Sum(2, 5, 18, 3), 7);  // part 7, own grid G2
    std::vector<std::string> headings;
    for (const auto& l : Body()) {
        if (l.rfind("$M", 0) == 0) headings.push_back(l);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "$M2 法線直角方向側壁堤頭側(港外側)  曲げモーメントの総括",
                            "$M2 法線直角方向側壁堤頭側(港内側)  曲げモーメントの総括",
                            "$M2 法線平行方向側壁港内側(堤頭側)  曲げモーメントの総括"}));
}

// With no loaded values the summary writes no section and no figure, yet still returns 0.
TEST_F(WallSumTest, NothingLoadedPrintsNothing) {
    ASSERT_EQ(moments::WriteWallMomentSum(1), 0);
    EXPECT_TRUE(Body().empty());
    EXPECT_TRUE(Figures().empty());
}

// ---------------------------------------------------------------------------
// Golden figures
// ---------------------------------------------------------------------------

// The fixture of the golden figures: a value for every point, row and
// location (exactly two decimals, some zeros) and a case label from a list.
double FixtureValue(int p, int row, int loc) {
    if ((p + row + loc) % 5 == 0) return 0;
    return (loc * 100 + p * 10 + row) / 100.0;
}
// Points 1 to 9 and rows 1 to 5 are filled for each location. Labels cycle by (p + row + loc) mod
// the list size and stay empty where the value is 0. For example, kWallLabels has 4 entries, so p
// 3, row 2, loc 9 takes labels[14 % 4] = labels[2].
void SummaryFixture(int firstLoc, int lastLoc, int caseNo, int dir,
                    const std::vector<std::string>& labels) {
    auto& w = core::D().Work;
    for (int loc = firstLoc; loc <= lastLoc; ++loc) {
        for (int p = 1; p <= 9; ++p) {
            for (int row = 1; row <= 5; ++row) {
                const bool zero = (p + row + loc) % 5 == 0;
                w.MomSummary[p][row][loc][caseNo][dir] = FixtureValue(p, row, loc);
                w.MomSummaryLabel[p][row][loc][caseNo][dir] =
                    zero ? "" : labels[(p + row + loc) % labels.size()];
            }
        }
    }
}
// The empty entry lets nonzero values carry no label. The slab list adds a label without a colon
// and one with a long prefix for the figure layout.
const std::vector<std::string> kWallLabels = {"浮:浮遊時", "内:完成後内から", "外:完成後外から",
                                              ""};
const std::vector<std::string> kSlabLabels = {"浮:浮遊時",  "上:上向きの荷重",
                                              "下:下向きの荷重", "",
                                              "コロンなし", "ABCDEFGHIJ:長い略号"};

// MomSumStateSw 1 adds a legend after the block, listing three labels with a full-width colon.
// Third argument 0 gives the $0 reference.
TEST_F(SummaryTest, WallFigureGoldenSixDivisionsWithMarks) {
    core::D().Opt.MomSumStateSw = 1;
    SummaryFixture(9, 12, 2, 0, kWallLabels);
    ASSERT_EQ(moments::DrawWallMomentSum(9, 2, 0), 0);
    const auto fig = Figure("K側総9_2.pzk");
    EXPECT_EQ(fig.size(), 272u);
    EXPECT_EQ(fig, testsupport::GoldenLines("moments", "wall_sum_9_2.txt"));
    std::vector<std::string> expected = WallBlock("$0  4行.pfm          K側総9_2.pzk");
    for (const char* l : {"$0  3行.pfm", "00            浮：浮遊時", "01            内：完成後内から",
                          "02            外：完成後外から"}) {
        expected.push_back(l);
    }
    EXPECT_EQ(Body(), expected);
}

// Third argument 1 gives the $1 reference, and with MomSumStateSw left at 2 no legend follows.
TEST_F(SummaryTest, WallFigureGoldenEightDivisionsWithoutMarks) {
    core::D().Opt.MomDivCnt = 8;
    SummaryFixture(1, 4, 2, 0, kWallLabels);
    ASSERT_EQ(moments::DrawWallMomentSum(1, 2, 1), 0);
    const auto fig = Figure("K側総1_2.pzk");
    ASSERT_GE(fig.size(), 2u);
    EXPECT_EQ(fig[1], "46 54");
    EXPECT_EQ(fig, testsupport::GoldenLines("moments", "wall_sum_1_2.txt"));
    EXPECT_EQ(Body(), WallBlock("$1  4行.pfm          K側総1_2.pzk"));
}

// No summary is filled, so this legend comes from the H19 limit-state options alone. The first 4
// body lines are the reference and the three explanation lines.
TEST_F(SummaryTest, WallLegendOfTheH19LimitStateMethod) {
    auto& d = core::D();
    d.Opt.MomSumStateSw = 1;
    d.Opt.H19Flg = 1;
    d.Opt.DesignMethodSw = 1;
    ASSERT_EQ(moments::DrawWallMomentSum(25, 4, 1), 0);
    const auto body = Body();
    const std::vector<std::string> legend(body.begin() + 4, body.end());
    EXPECT_EQ(legend, (std::vector<std::string>{
                          "$0  5行.pfm", "00            浮：浮遊時", "01            静：静穏時内から",
                          "02            山：波の山外から", "03            谷：波の谷内から",
                          "04            地：動水圧内から"}));
    // Every value 0: printed as a formatted zero, negated ones too, with no
    // mark. 7 point lines x 6 columns x 2 slots = 84 plain texts, and the
    // 2 bracketed slots of columns 0 and 2 on the 6 lines above point 1.
    const auto fig = Figure("K側総25_4.pzk");
    EXPECT_EQ(std::count(fig.begin(), fig.end(), "     0.00 "), 84);
    EXPECT_EQ(std::count(fig.begin(), fig.end(), "(    0.00)"), 24);
}

// Case 3 puts QuakeCaseName in the heading and 地 in the file name, and room 2 becomes letter B
// while FacilitySw is 1. With both switches at 1 the legend has three labels, then the six
// captions: 9 entries.
TEST_F(SummaryTest, SlabRoomFigureGoldenWithMarksAndLegend) {
    auto& d = core::D();
    d.Opt.MomSumStateSw = 1;
    d.Opt.SlabLoadCompSw = 1;
    d.Opt.CalmCheckSw = 1;
    d.Pres.QuakeCaseName = "レベル1地震動";
    for (int j = 1; j <= 6; ++j) d.Work.SlabCaseCaption[j] = "ケース" + std::to_string(j);
    SummaryFixture(55, 58, 3, 0, kSlabLabels);
    ASSERT_EQ(moments::DrawSlabMomentSum(2, 3, 0), 0);
    const auto fig = Figure("K底版B地.pzk");
    EXPECT_EQ(fig, testsupport::GoldenLines("moments", "slab_sum_B3.txt"));
    // 浮 is two bytes: seven blanks before it; a label without ":" nine blanks
    EXPECT_NE(std::find(fig.begin(), fig.end(), "       浮"), fig.end());
    EXPECT_NE(std::find(fig.begin(), fig.end(), std::string(9, ' ')), fig.end());
    EXPECT_NE(std::find(fig.begin(), fig.end(), "ABCDEFGHIJ"), fig.end());
    EXPECT_EQ(Body(), (std::vector<std::string>{
                          "$1  5行.pfm          K底版B地.pzk",
                          "01    レベル1地震動 底版B室曲げモーメントの総括",
                          "02      上(左)側：＋のモーメント", "03      下(右)側：－のモーメント",
                          "$0  9行.pfm", "00            浮：浮遊時",
                          "01            上：上向きの荷重", "02            下：下向きの荷重",
                          "03            ケース1", "04            ケース2", "05            ケース3",
                          "06            ケース4", "07            ケース5",
                          "08            ケース6"}));
}

// FacilitySw 2 names the room by number. The size check counts two lines for each label and value
// and one for each box: 2 + 2 × 13 + 16 + 2 × 60 = 164.
TEST_F(SummaryTest, SlabRoomFigureWithoutMarks) {
    auto& d = core::D();
    d.Opt.FacilitySw = 2;
    SummaryFixture(51, 54, 1, 1, kSlabLabels);
    ASSERT_EQ(moments::DrawSlabMomentSum(1, 1, 1), 0);
    const auto fig = Figure("K底版1終.pzk");
    ASSERT_GE(fig.size(), 2u);
    EXPECT_EQ(fig[0], "K底版1終.pzk  モーメントの総括");
    EXPECT_EQ(fig[1], "46 33");
    int labels = 0, boxes = 0, values = 0;
    for (const auto& l : fig) {
        if (l.rfind("K ", 0) == 0 && l.find("   95   95 0 3") != std::string::npos) ++labels;
        if (l.rfind("Q ", 0) == 0) ++boxes;
        if (l.rfind("K ", 0) == 0 && l.find(" 70 70 ") != std::string::npos) ++values;
    }
    EXPECT_EQ(labels, 13);
    EXPECT_EQ(boxes, 16);
    EXPECT_EQ(values, 60);
    EXPECT_EQ(fig.size(), 2u + 2 * 13 + 16 + 2 * 60);
    // a breakwater has no case name; no legend without marks
    EXPECT_EQ(Body(), (std::vector<std::string>{
                          "$1  5行.pfm          K底版1終.pzk", "01    底版1室曲げモーメントの総括",
                          "02      上(左)側：＋のモーメント", "03      下(右)側：－のモーメント"}));
}

// With CalmCheckSw 0 the legend keeps 9 entries, but 07 and 08 are blank. Under case 2, entry 03
// is blank and the heading drops the case name. Body then holds two 14-line blocks: 4 heading
// lines, a legend header and 9 entries.
TEST_F(SummaryTest, SlabLegendWithoutTheCalmCasesOrCaptions) {
    auto& d = core::D();
    d.Opt.MomSumStateSw = 1;
    d.Opt.CalmCheckSw = 0;
    d.Opt.SlabLoadCompSw = 1;
    d.Pres.NormalCaseName = "永続";
    for (int j = 1; j <= 6; ++j) d.Work.SlabCaseCaption[j] = "c" + std::to_string(j);
    ASSERT_EQ(moments::DrawSlabMomentSum(8, 1, 0), 0);
    auto body = Body();
    EXPECT_EQ(body[1], "01    永続 底版H室曲げモーメントの総括");
    EXPECT_EQ(body[10], "05            c3");
    EXPECT_EQ(body[12], "07            ");
    EXPECT_EQ(body[13], "08            ");
    d.Opt.SlabLoadCompSw = 2;
    ASSERT_EQ(moments::DrawSlabMomentSum(8, 2, 0), 0);
    body = Body();
    ASSERT_EQ(body.size(), 28u);
    EXPECT_EQ(body[15], "01    底版H室曲げモーメントの総括");  // case 2: no case name
    EXPECT_EQ(body[22], "03            ");
}

// Partition summaries read locations 43 to 46. The first argument picks 直 or 平 in the file name
// and heading, and the second picks the case.
TEST_F(SummaryTest, PartitionFigureGoldens) {
    SummaryFixture(43, 46, 1, 0, kWallLabels);
    ASSERT_EQ(moments::DrawPartitionMomentSum(4, 1), 0);
    const auto fig4 = Figure("K総隔直終.pzk");
    EXPECT_EQ(fig4.size(), 140u);
    EXPECT_EQ(fig4, testsupport::GoldenLines("moments", "partition_sum_4_1.txt"));

    core::D().Opt.MomDivCnt = 8;
    SummaryFixture(43, 46, 2, 0, kWallLabels);
    ASSERT_EQ(moments::DrawPartitionMomentSum(5, 2), 0);
    const auto fig5 = Figure("K総隔平使.pzk");
    EXPECT_EQ(fig5, testsupport::GoldenLines("moments", "partition_sum_5_2.txt"));
    EXPECT_EQ(Body(), (std::vector<std::string>{
                          "$1  1行.pfm          K総隔直終.pzk",
                          "00    法線直角方向隔壁の曲げモーメントの総括",
                          "$1  1行.pfm          K総隔平使.pzk",
                          "00    法線平行方向隔壁の曲げモーメントの総括"}));
}

// A figure that cannot be written stops the summary: no figure and no
// section are left, and the caller gets -1.
TEST_F(SummaryTest, UnwritableFigureStopsTheSummary) {
    struct Case {
        const char* what;
        int (*run)();
    };
    const Case cases[] = {
        {"wall", [] {
             SetMY(core::D().Work.MomWallHead[0][0][1], 2, 1, 1, "");
             return moments::WriteWallMomentSum(1);
         }},
        {"slab", [] { return moments::WriteSlabMomentSum(1, 0); }},
        {"partition", [] {
             core::D().Inp.RoomCnt[1] = 2;
             return moments::DrawPartitionMomentSum(4, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is rerun to reset the design data, options and report before WorkDir is pointed at
        // a missing folder.
        SetUp();
        core::D().Path.WorkDir = dir_.path() / "missing";
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(c.run(), -1);
        EXPECT_FALSE(core::CurrentReport().IsOpen());
        EXPECT_TRUE(dir_.Names().empty());
    }
}

// ---------------------------------------------------------------------------
// Bottom-slab summary and plan cells
// ---------------------------------------------------------------------------

class SlabSumTest : public SummaryTest {
protected:
    // Each room has four slices, so room 2, k 1 is MomSlab[5]. Plan reads
    // SlabPlanCell[a][b][case][view].
    MomentGridRec& Slice(int room, int k, int caseNo, int dir) {
        return core::D().Work.MomSlab[4 * (room - 1) + k][caseNo][dir];
    }
    const core::SlabPlanCellRec& Plan(int a, int b, int caseNo, int view) {
        return core::D().Work.SlabPlanCell[a][b][caseNo][view];
    }
};

// Locations 51 to 54 hold room 1's MX positive, MX negative magnitude, MY positive and MY negative
// magnitude. Slice 3, labelled 浮, counts only in cases 1 and 2, so from case 3 on its -9 and +6
// lose to -5 and 0.
TEST_F(SlabSumTest, FloatingStateOnlyForTheFirstTwoCases) {
    for (int caseNo = 1; caseNo <= 4; ++caseNo) {
        SCOPED_TRACE(caseNo);
        SetMX(Slice(1, 1, caseNo, 0), 2, 1, -5, "上:上向き");
        SetMX(Slice(1, 2, caseNo, 0), 2, 1, 3, "下:下向き");
        SetMX(Slice(1, 3, caseNo, 0), 2, 1, -9, "浮:浮遊時");
        SetMY(Slice(1, 3, caseNo, 0), 4, 3, 6, "浮:浮遊時");
        SetMY(Slice(1, 1, caseNo, 0), 4, 3, -2, "上:上向き");
        ASSERT_EQ(moments::WriteSlabMomentSum(caseNo, 0), 0);
        const bool floating = caseNo <= 2;
        EXPECT_EQ(Sum(2, 1, 51, caseNo), 3);
        EXPECT_EQ(Label(2, 1, 51, caseNo), "下:下向き");
        EXPECT_EQ(Sum(2, 1, 52, caseNo), floating ? 9 : 5);
        EXPECT_EQ(Label(2, 1, 52, caseNo), floating ? "浮:浮遊時" : "上:上向き");
        EXPECT_EQ(Sum(4, 3, 53, caseNo), floating ? 6 : 0);
        EXPECT_EQ(Label(4, 3, 53, caseNo), floating ? "浮:浮遊時" : "");
        EXPECT_EQ(Sum(4, 3, 54, caseNo), 2);
    }
}

// When every value is negative, the positive slot keeps 0 with no label and the negative slot
// takes the largest magnitude: 4.5 from slice 2.
TEST_F(SlabSumTest, AllNegativeGivesZeroAboveAndMagnitudeBelow) {
    SetMY(Slice(1, 1, 1, 0), 5, 2, -1.5, "上:a");
    SetMY(Slice(1, 2, 1, 0), 5, 2, -4.5, "下:b");
    ASSERT_EQ(moments::WriteSlabMomentSum(1, 0), 0);
    EXPECT_EQ(Sum(5, 2, 53, 1), 0);
    EXPECT_EQ(Label(5, 2, 53, 1), "");
    EXPECT_EQ(Sum(5, 2, 54, 1), 4.5);
    EXPECT_EQ(Label(5, 2, 54, 1), "下:b");
    EXPECT_TRUE(dir_.Exists("K底版A終.pzk"));
}

// In view 0 the second index is 4 × (room − 1) + point, so room 1 point 5 and room 2 point 1 share
// index 5. Row 1 maps to first index 3, and row 3 to both 1 and 5. M[1] takes MX positive and M[4]
// MY negative magnitude, and the equal 4s keep room 1's label.
TEST_F(SlabSumTest, PlanCellsOfTheStandardDirection) {
    core::D().Inp.RoomCnt[2] = 2;
    // both rooms reach 4 on their shared line (room 1 point 5, room 2 point 1)
    SetMX(Slice(1, 1, 1, 0), 5, 1, 4, "上:room1");
    SetMX(Slice(2, 1, 1, 0), 1, 1, 4, "上:room2");
    // row Ⅲ of room 2, point 3: plan position (b 1 and 5, a 7)
    SetMY(Slice(2, 2, 1, 0), 3, 3, -2.5, "下:room2");
    ASSERT_EQ(moments::WriteSlabMomentSum(1, 0), 0);
    EXPECT_EQ(Plan(3, 5, 1, 0).M[1], 4);
    EXPECT_EQ(Plan(3, 5, 1, 0).CaseLabel[1], "上:room1");
    for (int b : {1, 5}) {
        EXPECT_EQ(Plan(b, 7, 1, 0).M[4], 2.5);
        EXPECT_EQ(Plan(b, 7, 1, 0).CaseLabel[4], "下:room2");
    }
    // a value of 0 never enters: the cell stays cleared
    EXPECT_EQ(Plan(2, 7, 1, 0).M[4], 0);
    EXPECT_EQ(Plan(2, 7, 1, 0).CaseLabel[4], "");
    EXPECT_EQ(Plan(3, 5, 1, 1).M[1], 0);  // view 1 untouched
    EXPECT_TRUE(dir_.Exists("K底版B終.pzk"));
}

// View 1 swaps the indices: the room position becomes the first index, row 1 maps to second index
// 3, and row 2 to both 2 and 4. Pattern 1 mirrors positions to 14 minus pattern 0's, so 1 becomes
// 13 and 9 becomes 5. MY fills M[1] and M[2], and MX fills M[3].
TEST_F(SlabSumTest, MirroredHeadDirectionRooms) {
    struct Case {
        int pattern;
        int room1Point1;  // plan position of room 1's point 1
        int room1Point5;
        int room3Point1;
    };
    const Case cases[] = {{0, 1, 5, 9}, {1, 13, 9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        SetUp();
        auto& d = core::D();
        d.Inp.RoomCnt[1] = 3;
        d.Opt.HeadSidePatSw = static_cast<std::int16_t>(c.pattern);
        // MY of the plate fills layers 1 and 2 in the head direction
        SetMY(Slice(1, 1, 2, 1), 1, 1, 7, "上:r1p1");
        SetMY(Slice(1, 1, 2, 1), 5, 1, 6, "上:r1p5");
        SetMY(Slice(3, 2, 2, 1), 1, 2, -8, "下:r3p1");
        SetMX(Slice(3, 2, 2, 1), 1, 2, 5, "下:r3mx");
        ASSERT_EQ(moments::WriteSlabMomentSum(2, 1), 0);
        EXPECT_EQ(Plan(c.room1Point1, 3, 2, 1).M[1], 7);
        EXPECT_EQ(Plan(c.room1Point1, 3, 2, 1).CaseLabel[1], "上:r1p1");
        EXPECT_EQ(Plan(c.room1Point5, 3, 2, 1).M[1], 6);
        for (int b : {2, 4}) {
            EXPECT_EQ(Plan(c.room3Point1, b, 2, 1).M[2], 8);
            EXPECT_EQ(Plan(c.room3Point1, b, 2, 1).M[3], 5);
        }
        EXPECT_EQ(Plan(3, c.room1Point1, 2, 0).M[1], 0);  // view 0 untouched
        EXPECT_TRUE(dir_.Exists("K底版3使.pzk"));
    }
}

// ---------------------------------------------------------------------------
// The quay-wall caisson of the driver tests
// ---------------------------------------------------------------------------

class QuayCaissonSumTest : public testsupport::DriversTest {
protected:
    // Loads are built by hand so that the expected sums below can be worked out: WallLoadSum[1]
    // plus two slab segments with their case labels.
    void SetUp() override {
        DriversTest::SetUp();  // 3 rooms along the face line, 2 across it
        auto& d = core::D();
        d.Inp.WallThick = {0.5, 0.5, 0.5};
        d.Opt.CornerWaveSw = 1;
        d.Opt.MomSumStateSw = 1;
        auto& w = d.Work.WallLoadSum[1];
        w = core::WallLoadSumRec{};
        w.Floating.Lower = 60;
        for (int k = 0; k <= 3; ++k) w.Inner[k] = {10, 50, ""};
        w.Earth[2] = {5, 40, ""};
        d.Work.DesignLoadTbl[3] = 50;
        d.Work.DesignLoadTbl[5] = 30;
        // Every perpendicular slab record is reset so that only the two segments set below act.
        for (auto& rec : d.Work.SlabLoadPerp) rec = core::SlabLoadRec{};
        auto& up = d.Work.SlabLoadPerp[21].Seg[1];
        up.Ord[0] = 80;
        up.Ord[1] = 60;
        up.CaseLabel = "反:完成後－底面反力";
        auto& down = d.Work.SlabLoadPerp[23].Seg[2];
        down.Ord[0] = -40;
        down.Ord[1] = -40;
        down.CaseLabel = "自:完成後－自重";
    }
    // The corner correction of the allowable-stress member-force section
    // for a symmetric layout: both corners of wall 0, floating and
    // completed state, each followed by the copy of the far edge, then the
    // other walls as copies.
    static void CorrectCorners() {
        auto& g = core::D().Work.MomWallHead;
        moments::WriteMomentCorrNote();
        for (int s : {0, 1}) {
            const char* title = s == 0 ? "  浮遊時" : "  完成後";
            // Each edge copy reads the grid just corrected, and the copies at the end take the
            // corrected grids, so this order must hold.
            moments::CorrectCornerMoment(g[0][0][s], g[1][0][s], "a", "b", title, 1);
            moments::CopyEdgeMoment(g[0][0][s], g[0][1][s]);
        }
        for (int s : {0, 1}) {
            const char* title = s == 0 ? "  浮遊時" : "  完成後";
            moments::CorrectCornerMoment(g[0][1][s], g[2][0][s], "a", "c", title, 2);
            moments::CopyEdgeMoment(g[0][1][s], g[0][0][s]);
        }
        for (int s : {0, 1}) g[3][0][s] = g[0][0][s];
        for (int s : {0, 1}) g[1][1][s] = g[1][0][s];
        for (int s : {0, 1}) g[3][1][s] = g[0][1][s];
        for (int s : {0, 1}) g[2][1][s] = g[2][0][s];
    }
};

// Corner correction needs the wall moments, and the summaries read the corrected grids and the
// slab moments, so the calls run in this order.
TEST_F(QuayCaissonSumTest, SummariesAgainstHandValues) {
    ASSERT_EQ(moments::CalcWallMoment(1), 0);
    CorrectCorners();
    int flag = 0;
    ASSERT_EQ(moments::CalcSlabMoment(1, 0, flag), 0);
    ASSERT_EQ(moments::WriteWallMomentSum(1), 0);
    ASSERT_EQ(moments::WriteSlabMomentSum(1, 0), 0);
    ASSERT_EQ(moments::CalcPartitionMoment(1), 0);

    struct Entry {
        const char* what;
        int p, row, loc;
        double expected;
    };
    const Entry entries[] = {
        // wall 0 end 0 (locations 1-4), foot MX: internal 45.60, floating -51.15
        {"wall 0 vertical inside", 1, 1, 3, 45.60},
        {"wall 0 vertical outside", 1, 1, 4, 51.15},
        // its corrected corner row 'Ⅲ: the internal load after the correction
        {"wall 0 horizontal inside, 'Ⅲ", 2, 5, 1, 24.78},
        // wall 2 end 0 (17-20), foot MX: internal 22.08 (the plate of wall 1),
        // floating -25.43 (likewise) beyond the earth pressure's -17.40
        {"wall 2 vertical inside", 1, 1, 19, 22.08},
        {"wall 2 vertical outside", 1, 1, 20, 25.43},
        // room A (51-54): MX at the start, upward -38.36 beyond floating -25.65
        {"room A lower MX, start", 1, 1, 52, 38.36},
        {"room A lower MX, end", 5, 1, 52, 33.46},
        // room B (55-58): floating MY span 16.11, downward -12.89;
        // MX start: downward 0.0570 x 360 = 20.52, floating -25.65
        {"room B upper MY, span", 3, 1, 57, 16.11},
        {"room B lower MY, span", 3, 1, 58, 12.89},
        {"room B upper MX, start", 1, 1, 55, 20.52},
        {"room B lower MX, start", 1, 1, 56, 25.65},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        // DOUBLE_EQ allows a few ulps, which covers hand values such as 45.60 that have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(Sum(e.p, e.row, e.loc, 1), e.expected);
    }
    EXPECT_EQ(Label(3, 1, 58, 1), "自:完成後－自重");
    EXPECT_EQ(Label(1, 1, 52, 1), "反:完成後－底面反力");
    // room B's point 3 on the centre line Ⅰ: plan position (3, 4 + 3)
    EXPECT_DOUBLE_EQ(core::D().Work.SlabPlanCell[3][7][1][0].M[3], 16.11);
    // Every summary that holds values leaves its figure in the folder.
    for (const char* name : {"K側総1_1.pzk", "K側総5_1.pzk", "K側総9_1.pzk", "K側総17_1.pzk",
                             "K底版A終.pzk", "K底版B終.pzk", "K総隔直終.pzk", "K総隔平終.pzk"}) {
        EXPECT_TRUE(dir_.Exists(name)) << name;
    }
}

}  // namespace
