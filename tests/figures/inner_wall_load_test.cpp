// The inner side-wall load figure. Positions in the comments are worked
// from the figure layout with the caisson of wall_figure_support.h:
//   S 115.385; yIW 415, yWL 646 (front level 0.0), yEff 877 (WEff 4.0),
//   ySlabTop 1708, yMid 1754, yBot 1800, title rows at 2000, 2050, 2100;
//   wall 0: xInL 446, xInR 908, xOutR 954, first axis DX 1254.
#include "figures/wall/inner_wall_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "support/golden_bytes.h"
#include "support/overprints.h"
#include "wall_figure_support.h"

namespace {

using core::D;
using walltest::FigCmd;

struct InnerArgs {
    double earthTop = 5.0, earthDeep = 20.0, waterS = 20.2, waterTrough = 30.3, waterDelta = 10.1;
    double top = 40.0, bot = 50.5, top2 = 0, bot2 = 0, conv = 11.6;
    int figCase = 3;
    double front = 0.0, waveHD = 6.0;
    int wallNo = 0;
};

class InnerWallLoadTest : public walltest::WallFigureTest {
protected:
    int Draw(const InnerArgs& a) {
        return figures::DrawInnerWallLoad(a.earthTop, a.earthDeep, a.waterS, a.waterTrough, a.waterDelta,
                                          a.top, a.bot, a.top2, a.bot2, a.conv, a.figCase, a.front,
                                          a.waveHD, a.wallNo);
    }
    // Draws and returns the commands of the figure numbered FigCnt.
    std::vector<FigCmd> DrawCmds(const InnerArgs& a) {
        const std::string name = "K側Uti" + std::to_string(D().Pres.FigCnt) + ".pzk";
        EXPECT_EQ(Draw(a), 0);
        return Cmds(name);
    }
};

const std::string kRef4 = "$0  " + std::string(17, ' ') + "K側Uti4.pzk";

// Worked out by hand from the figure layout (tests/figures/golden).
TEST_F(InnerWallLoadTest, GoldenWaveTroughUltimateLimitState) {
    ASSERT_EQ(Draw({}), 0);
    testsupport::ExpectGoldenBytes(dir_, "K側Uti4.pzk", "figures", "inner_fig_case3_limit_state.pzk");
    ASSERT_EQ(core::CurrentReport().Close(), 0);
    testsupport::ExpectGoldenBytes(dir_, "K2.pdt", "figures", "inner_fig_case3_limit_state.pdt");
}

TEST_F(InnerWallLoadTest, ReportHeadingNameAndCounterByCase) {
    struct Row {
        int figCase;
        std::vector<std::string> body;
    };
    const std::vector<Row> rows = {
        {3, {"$1  2行.pfm", "01    荷重図 終局時", kRef4}},
        {5, {"$1  2行.pfm", "01    荷重図 終局時", kRef4}},
        {4, {"$0  2行.pfm", "01    荷重図 使用時", kRef4}},
        {6, {"$0  2行.pfm", "01    荷重図 使用時", kRef4}},
        {1, {kRef4}},
        {8, {kRef4}},
        {15, {kRef4}},
        {17, {kRef4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.figCase);
        SetUp();
        InnerArgs a;
        a.figCase = r.figCase;
        ASSERT_EQ(Draw(a), 0);
        EXPECT_EQ(D().Pres.FigCnt, 5);
        const std::vector<std::string> fig = Lines("K側Uti4.pzk");
        ASSERT_GE(fig.size(), 2u);
        EXPECT_EQ(fig[0], "K側Uti4.pzk  β版");
        EXPECT_EQ(fig[1], "46 21");
        EXPECT_EQ(SectionBody(), r.body);
    }
}

TEST_F(InnerWallLoadTest, WallNumberChoosesSpanAndThickness) {
    struct Row {
        int wallNo;
        const char* width;
        int xInL, xInR;
    };
    const Row rows[] = {
        {0, "4.000", 446, 908},   // 0.4 × S + 400 = 446.15; 4.4 × S + 400 = 907.69
        {3, "4.000", 446, 908},
        {1, "4.500", 458, 977},   // 0.5 × S + 400 = 457.69; 5.0 × S + 400 = 976.93
        {2, "4.500", 469, 988},   // 0.6 × S + 400 = 469.23; 5.1 × S + 400 = 988.46
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wallNo);
        InnerArgs a;
        a.wallNo = r.wallNo;
        const auto cmds = DrawCmds(a);
        const std::string x = std::to_string(r.xInL);
        EXPECT_TRUE(Has(cmds, "L 400 300 " + x + " 300 0 1"));   // top of the wall
        EXPECT_TRUE(Has(cmds, "Y " + x + " 235 " + std::to_string(r.xInR) + " 235 25 50 2"));
        // the width centred over the arrow: (xInL + xInR) / 2 - 62.5
        const int xText = static_cast<int>(std::nearbyint((r.xInL + r.xInR) / 2.0 - 62.5));
        EXPECT_EQ(TextAt(cmds, xText, 235), r.width);
    }
}

TEST_F(InnerWallLoadTest, ScaleFitsTheWiderOfRoomAndHeight) {
    D().Inp.Level[2] = 2.0;  // caisson 12 m high, water at the top
    D().Inp.Level[14] = 2.0;
    D().Inp.Dims[1] = 10.0;  // 1.5 × 10 = 15 >= 12: S = 100, yBot = 300 + 12 × 100
    auto cmds = DrawCmds({});
    EXPECT_TRUE(Has(cmds, "L 400 300 400 1500 0 1"));
    D().Inp.Dims[1] = 6.0;  // 9 < 12: S = 125, yBot = 300 + 12 × 125
    cmds = DrawCmds({});
    EXPECT_TRUE(Has(cmds, "L 400 300 400 1800 0 1"));
}

TEST_F(InnerWallLoadTest, LowInternalWaterCutsTheGrowthDepth) {
    // Water 2.0 m above the mid-plane, less than the 4 m span: WEff = 2.0,
    // yEff = 300 + (3 + 7.6 + 2) × S = 1754 = yMid.
    D().Inp.Level[14] = -7.6;
    InnerArgs a;
    const auto cmds = DrawCmds(a);
    // yIW = 300 + 10.6 × S = 1523.08; the 45° line ends 2 m further
    EXPECT_TRUE(Has(cmds, "L 446 1523 677 1754 0 1"));
    // the right mark at yEff names the mid-plane
    EXPECT_EQ(TextAt(cmds, 964, 1754), "－9.600");
    // D: no label at yEff, only the one under the mid-plane arrow
    EXPECT_EQ(TextAt(cmds, 1279, 1754), "(none)");
    EXPECT_EQ(TextAt(cmds, 1279, 1809), "20.00");
}

TEST_F(InnerWallLoadTest, WaveTroughMarkByEditionAndSwitch) {
    struct Row {
        int h19, sw, fatSw, figCase;
        double waveHD;
        int yTrough;          // 300 + (3 + dH) × S
        int yL;               // under the symbol (726) unless half-way is lower
        const char* trough;   // elevation text of 0 - dH
        const char* label;
        const char* divisor;
    };
    const Row rows[] = {
        // dH 2: (877 + 646) / 2 - 50 = 711.5 <= 726, under the symbol
        {1, 1, 0, 3, 6.0, 877, 726, "－2.000", "Hmax", "  3  "},
        // dH 3: (992 + 646) / 2 - 50 = 769 > 726, half-way at 819
        {1, 0, 1, 3, 6.0, 992, 819, "－3.000", "H1/3", "  2  "},
        {0, 1, 1, 3, 6.0, 992, 819, "－3.000", " HD", "  2  "},
        {1, 0, 1, 8, 6.0, 877, 726, "－2.000", "Hmax", "  3  "},   // fatigue switch
        {1, 1, 0, 8, 6.0, 992, 819, "－3.000", "H1/3", "  2  "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.h19 << r.sw << r.fatSw << " case " << r.figCase);
        D().Opt.H19Flg = static_cast<std::int16_t>(r.h19);
        D().Opt.WaveHeightSw = static_cast<std::int16_t>(r.sw);
        D().Opt.WaveHeightFatSw = static_cast<std::int16_t>(r.fatSw);
        InnerArgs a;
        a.figCase = r.figCase;
        const auto cmds = DrawCmds(a);
        const std::string y = std::to_string(r.yTrough);
        EXPECT_TRUE(Has(cmds, "L 390 " + y + " 190 " + y + " 0 1"));
        EXPECT_TRUE(Has(cmds, "Y 250 " + y + " 250 646 25 50 2"));
        EXPECT_EQ(TextAt(cmds, 215, r.yTrough + 55), r.trough);
        EXPECT_TRUE(Has(cmds, "L 180 " + std::to_string(r.yL) + " 80 " + std::to_string(r.yL) + " 0 1"));
        EXPECT_EQ(TextAt(cmds, 80, r.yL), r.label);
        EXPECT_EQ(TextAt(cmds, 80, r.yL + 50), r.divisor);
    }
}

TEST_F(InnerWallLoadTest, WaveLabelUnderTheSymbolWhenTheTroughIsClose) {
    InnerArgs a;
    a.waveHD = 2.0;  // dH 1: yTrough = 300 + 4 × S = 762; (762 + 646) / 2 - 50 = 654 <= 726
    const auto cmds = DrawCmds(a);
    EXPECT_TRUE(Has(cmds, "L 180 726 80 726 0 1"));
    EXPECT_EQ(TextAt(cmds, 80, 726), "H1/3");
}

TEST_F(InnerWallLoadTest, WaveHeightAtTheThresholdDrawsNoTrough) {
    InnerArgs a;
    a.waveHD = 0.001;
    const auto cmds = DrawCmds(a);
    EXPECT_EQ(Count(cmds, "Y 250 "), 0);
    EXPECT_EQ(Count(cmds, "L 180 "), 0);
    // dH = 0.0005 -> RoundValue 0.001 still lowers the S' trough level:
    // yTroughC = 300 + 3.001 × S = 646.27 -> 646, its text "－0.001"
    EXPECT_EQ(TextAt(cmds, 2046, 646), "－0.001");
}

TEST_F(InnerWallLoadTest, EarthDiagramEdgeValues) {
    {
        InnerArgs a;
        a.earthTop = 0;  // no arrow or label at yIW, the rise starts at the axis
        const auto cmds = DrawCmds(a);
        EXPECT_FALSE(Has(cmds, "Y 1254 415 1254 415 25 25 1"));
        EXPECT_EQ(TextAt(cmds, 1279, 415), "(none)");
        EXPECT_TRUE(Has(cmds, "L 1254 415 1454 877 0 1"));
    }
    struct Row {
        int ts;
        int nextAxis;  // DX + 3.5 TS + 300
    };
    for (const Row r : {Row{50, 1729}, Row{60, 1764}}) {
        SCOPED_TRACE(r.ts);
        D().Pres.FigTextSize = static_cast<std::int16_t>(r.ts);
        InnerArgs a;
        a.earthDeep = 0;
        a.figCase = 1;
        const auto cmds = DrawCmds(a);
        EXPECT_TRUE(Has(cmds, "L 1254 1754 1254 415 0 1"));        // the axis
        EXPECT_TRUE(Has(cmds, "Y 1304 415 1254 415 25 25 1"));     // the top arrow
        EXPECT_EQ(Count(cmds, "L 1304 415"), 0);                   // no rise
        EXPECT_TRUE(Has(cmds, "L " + std::to_string(r.nextAxis) + " 415 " + std::to_string(r.nextAxis) +
                                  " 1754 0 1"));                   // S axis
    }
}

TEST_F(InnerWallLoadTest, DesignLoadOnlyCasesDrawNoInsideDiagrams) {
    for (int figCase : {16, 17}) {
        SCOPED_TRACE(figCase);
        InnerArgs a;
        a.figCase = figCase;
        const auto cmds = DrawCmds(a);
        EXPECT_TRUE(TextsOnRow(cmds, 2050) == std::vector<std::string>{"設計荷重"} ||
                    TextsOnRow(cmds, 2050) == std::vector<std::string>({"設計荷重", "設計荷重"}));
        // DX stays at 1254: the W axis is 300 further
        EXPECT_TRUE(Has(cmds, "L 1554 415 1554 1754 0 1"));
    }
}

// The title rows of every diagram, per design method and case: row 1, row
// 2 and row 3 (y 2000, 2050, 2100) in the order drawn.
TEST_F(InnerWallLoadTest, DiagramsByMethodAndCase) {
    struct Row {
        int method, figCase;
        std::vector<std::string> row1, row2, row3;
    };
    const std::string W = "設計荷重", IW = "内部水圧";
    const std::vector<Row> rows = {
        {1, 1, {" 終局時", "使用時"}, {"内部土圧", IW, W, W}, {"   D", "   S", "   W", "   W"}},
        {1, 2, {" 終局時", "使用時"}, {"内部土圧", IW, W, W}, {"   D", "   S", "   W", "   W"}},
        {1, 3, {"永続状態", " 波の谷", IW, " 終局時"}, {"内部土圧", IW, IW, " 変動分", W},
         {"   D", "   S", "   S'", "ΔS=S'-S", "   W"}},
        {1, 5, {"永続状態", " 波の谷", IW, " 終局時"}, {"内部土圧", IW, IW, " 変動分", W},
         {"   D", "   S", "   S'", "ΔS=S'-S", "   W"}},
        {1, 4, {"永続状態", " 波の谷", IW, " 使用時"}, {"内部土圧", IW, IW, " 変動分", W},
         {"   D", "   S", "   S'", "ΔS=S'-S", "   W"}},
        {1, 6, {"永続状態", " 波の谷", IW, " 使用時"}, {"内部土圧", IW, IW, " 変動分", W},
         {"   D", "   S", "   S'", "ΔS=S'-S", "   W"}},
        {1, 8, {" 波の谷", ""}, {"内部土圧", IW, W}, {"   D", "   S'", "   W"}},
        {1, 9, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {1, 11, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {1, 14, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {1, 16, {" 終局時", "使用時"}, {W, W}, {"   W", "   W"}},
        {1, 15, {}, {"内部土圧", IW}, {"   D", "   S"}},
        {1, 17, {" 地震時"}, {W}, {"   W"}},
        {0, 3, {IW, ""}, {"内部土圧", IW, " 変動分", W}, {"   D", "   S", "ΔS=S'-S", "   W"}},
        {0, 6, {IW, ""}, {"内部土圧", IW, " 変動分", W}, {"   D", "   S", "ΔS=S'-S", "   W"}},
        {0, 1, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {0, 8, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {0, 13, {""}, {"内部土圧", IW, W}, {"   D", "   S", "   W"}},
        {0, 16, {""}, {W}, {"   W"}},
        {0, 15, {}, {"内部土圧", IW}, {"   D", "   S"}},
        {0, 17, {" 地震時"}, {W}, {"   W"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "method " << r.method << " case " << r.figCase);
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(r.method);
        InnerArgs a;
        a.figCase = r.figCase;
        a.top2 = 30.0;
        a.bot2 = 35.0;
        const auto cmds = DrawCmds(a);
        EXPECT_EQ(TextsOnRow(cmds, 2000), r.row1);
        EXPECT_EQ(TextsOnRow(cmds, 2050), r.row2);
        EXPECT_EQ(TextsOnRow(cmds, 2100), r.row3);
    }
}

TEST_F(InnerWallLoadTest, SecondDesignLoadDiagramUsesItsOwnValues) {
    InnerArgs a;
    a.figCase = 16;
    a.top = 40.0;
    a.bot = 50.5;
    a.top2 = 30.0;
    a.bot2 = 35.0;
    const auto cmds = DrawCmds(a);
    // first W at 1554 (DX 1254 + 300), advance 505 -> 2059, second at 2359
    EXPECT_TRUE(Has(cmds, "L 1954 415 2059 1754 0 1"));
    EXPECT_TRUE(Has(cmds, "L 2659 415 2709 1754 0 1"));
    EXPECT_EQ(TextAt(cmds, 2384, 415), "30.00");
    EXPECT_EQ(TextAt(cmds, 2384, 1809), "35.00");
    EXPECT_EQ(TextAt(cmds, 2359, 2000), "使用時");
}

TEST_F(InnerWallLoadTest, DesignLoadSignsAndThresholds) {
    {
        SCOPED_TRACE("top at the threshold");
        InnerArgs a;
        a.figCase = 17;
        a.top = 0.00001;
        const auto cmds = DrawCmds(a);
        EXPECT_EQ(Count(cmds, "Y 1554 415"), 0);
        EXPECT_EQ(TextAt(cmds, 1579, 415), "(none)");
        EXPECT_TRUE(Has(cmds, "L 1554 415 2059 1754 0 1"));   // outline from DX + 0
    }
    {
        SCOPED_TRACE("negative top");
        InnerArgs a;
        a.figCase = 17;
        a.top = -1.25;   // v = -12.5 -> -12; "-1.25" is 5 characters: 1554 - 125
        const auto cmds = DrawCmds(a);
        EXPECT_TRUE(Has(cmds, "Y 1542 415 1554 415 25 25 1"));
        // The marks stay on the left. The top mark "＋2.000" (1344 .. 1519,
        // ink 366.5 .. 413.5) and the value "-1.25" (1429 .. 1554, ink
        // 370 .. 410) share 90 × 40 of the value's 125 × 40: they overprint.
        // 90 of the 125 along the line are shared, more than half: not end
        // to end, so the lighter axis parts them. Across, both on 415, the
        // value (drawn first) goes above: mark's move e - value's move v >=
        // 410 - 366.5 + 5 = 48.5, so 49. Above the value nothing is drawn (the
        // arrow head 1542 .. 1554, 402.5 .. 427.5, touched it as drawn).
        // The mark's own line (415, 1344 .. 1544) lies 1.5 under its ink: it
        // may go down 2 (the line half a unit inside its ink edge, as with
        // the levels hung 48 under their line); further its line runs
        // through it (5000), and hung under it (e >= 48.5) it costs 1250 and
        // its move. So e = 2, v = -47: 2209 + 4 = 2213 (e = 1, v = -48:
        // 2305; along, 102.5 apart, over 5000).
        EXPECT_EQ(TextAt(cmds, 1429, 368), "-1.25");
        EXPECT_EQ(TextAt(cmds, 1344, 417), "＋2.000");
    }
    {
        SCOPED_TRACE("negative bottom");
        InnerArgs a;
        a.figCase = 17;
        a.bot = -20.0;   // v = -200: titles at 1554, axis at 1754
        const auto cmds = DrawCmds(a);
        EXPECT_EQ(TextAt(cmds, 1554, 2050), "設計荷重");
        EXPECT_TRUE(Has(cmds, "L 1754 415 1754 1754 0 1"));
        EXPECT_TRUE(Has(cmds, "Y 1554 1754 1754 1754 25 25 1"));
        EXPECT_EQ(TextAt(cmds, 1554, 1809), "-20.00");    // at the arrow's tail
        EXPECT_TRUE(Has(cmds, "L 1764 415 1964 415 0 1")); // marks on the right
        // The top mark (1764 .. 1939, ink 366.5 .. 413.5) and the top value
        // "40.00" (1779 .. 1904, ink 370 .. 410) on one base line: the value
        // lies wholly in the mark, they overprint. As above they part
        // across, the value (drawn first) above, 49 further apart. Above
        // the value nothing is drawn; the arrow head at 1754 .. 1779 and
        // its base at x 1779 (402.5 .. 427.5) ran through both as drawn.
        // Under the mark run its own line and the value's arrow (y 415):
        // down 2 it keeps them half a unit inside its ink edge; more puts
        // them through it (the arrow striking it out). So the value up 47,
        // the mark down 2: 2213.
        EXPECT_EQ(TextAt(cmds, 1779, 368), "40.00");
        EXPECT_EQ(TextAt(cmds, 1764, 417), "＋2.000");
        EXPECT_EQ(TextAt(cmds, 1764, 1754), "－9.600");
    }
}

TEST_F(InnerWallLoadTest, NegativeBottomKeepsTheNextDiagramClose) {
    InnerArgs a;
    a.figCase = 1;
    a.bot = -20.0;
    a.top2 = 10.0;
    a.bot2 = 10.0;
    const auto cmds = DrawCmds(a);
    // D 1254 -> 1454, S 1754 -> 1956, W titles 2256, axis 2456; the second
    // W axis only 300 further
    EXPECT_TRUE(Has(cmds, "L 2456 415 2456 1754 0 1"));
    EXPECT_TRUE(Has(cmds, "L 2756 415 2756 1754 0 1"));
}

TEST_F(InnerWallLoadTest, TroughBelowTheMidPlane) {
    InnerArgs a;
    a.front = -8.0;
    a.waveHD = 6.0;   // trough -11.0, below the mid-plane -9.6
    a.waterS = 0;     // ΔS starts at the internal water level
    const auto cmds = DrawCmds(a);
    // S' axis at 1254 + 200 + 300 + 175 + 300 = 2229: straight to (DX + v, yMid)
    EXPECT_TRUE(Has(cmds, "L 2229 415 2532 1754 0 1"));
    EXPECT_TRUE(Has(cmds, "L 2532 1754 2532 1754 0 1"));
    EXPECT_TRUE(Has(cmds, "L 2219 1754 2019 1754 0 1"));
    // on the mid-plane: its level once each right of the section, in S, S',
    // ΔS and W, and the S' and ΔS values of the arrows at the trough level
    EXPECT_EQ(TextsOnRow(cmds, 1754).size(), 7u);
    EXPECT_EQ(TextAt(cmds, 2254, 1754), "30.30");
    // ΔS from yIW because S is 0
    EXPECT_TRUE(Has(cmds, "L 2832 415 2933 1754 0 1"));
}

// Two levels 0.05 m apart: the water in the cells at ＋2.000 and the sea in
// front of the wall at ＋1.950 (case 11, no wave). The S diagram has its axis
// at 1754 (the D axis 1254, advanced by v(20) = 200, then 300) and marks both
// levels on its left, each text at the far end of its line, x 1744 - 200 =
// 1544, on the line's y:
//   "＋2.000" at yIW 415, drawn first: one full-width sign (50) and five
//     half-width characters (125), box x 1544 .. 1719, y 365 .. 415;
//   "＋1.950" at yWL = CInt(300 + (3.0 - 1.95) × 115.385) = CInt(421.15) =
//     421: box x 1544 .. 1719, y 371 .. 421.
// Their inks (a full-width sign: 1.5 .. 48.5 above the base line) are
// 366.5 .. 413.5 and 372.5 .. 419.5: they share 41 of 47, they overprint,
// and nothing else collides (the S value "20.20" at yWL starts at 1779, 60
// after the marks' last character). Sharing all their length they are not
// end to end; across is far the lighter way (along, 175 apart), "＋2.000"
// above. The mark line of "＋2.000" (415) runs through "＋1.950" along its
// base line: it strikes it out, so "＋1.950" goes down, the side of its own
// line (421). Between the two lines there are 6 units for 47 of ink: on its
// own line it weighs 5000 (2 × 50²) and its move; hung under it, 48 down,
// its ink from 420.5 (its line half a unit inside the edge: just clear, as
// with every level hung 48 under its line), 48² + 1250 (a quarter for
// passing its own line) = 3554, the least; and 48 >= 41 + 5 leaves
// "＋2.000" where it is. Nothing else stands in x 1544 .. 1719 down to
// 467.5. So (1544, 469).
//
// Everything else is the figure as drawn: the same figure with the sea at
// ±0.000 (yWL = CInt(300 + 3 × 115.385) = 646, the two texts 231 apart)
// differs only in the lines that draw the sea level, each at 421 instead of
// 646 (the symbol's triangle top and bars 25 above and 10, 20, 30 below).
TEST_F(InnerWallLoadTest, TwoLevelsFiveCentimetresApartPrintApart) {
    InnerArgs a;
    a.figCase = 11;
    a.waveHD = 0;
    a.front = 0.0;
    ASSERT_EQ(Draw(a), 0);  // K側Uti4: the sea at ±0.000
    a.front = 1.95;
    ASSERT_EQ(Draw(a), 0);  // K側Uti5: the sea at ＋1.950
    const std::vector<std::string> apart = Lines("K側Uti4.pzk");
    const std::vector<std::string> close = Lines("K側Uti5.pzk");
    const auto cmds = Cmds("K側Uti5.pzk");

    EXPECT_EQ(TextAt(cmds, 1544, 415), "＋2.000");
    EXPECT_EQ(TextAt(cmds, 1544, 469), "＋1.950");
    EXPECT_EQ(TextAt(cmds, 1544, 421), "(none)");
    EXPECT_TRUE(Has(cmds, "L 1744 421 1544 421 0 1"));  // its mark line stays

    // A line of the figure with the sea at ±0.000, the line in its place
    // and how often it is written.
    struct Changed {
        const char* apart;
        const char* close;
        int times = 1;
    };
    const Changed changed[] = {
        {"K側Uti4.pzk  β版", "K側Uti5.pzk  β版"},
        // the sea-level symbol left of the wall
        {"L 390 646 190 646 0 1", "L 390 421 190 421 0 1"},
        {"K 215 646 50 50 0 3", "K 215 421 50 50 0 3"},
        {"L 390 646 90 646 0 1", "L 390 421 90 421 0 1"},
        {"L 150 646 125 621 0 1", "L 150 421 125 396 0 1"},
        {"L 175 621 125 621 0 1", "L 175 396 125 396 0 1"},
        {"L 175 621 150 646 0 1", "L 175 396 150 421 0 1"},
        {"L 100 656 200 656 0 1", "L 100 431 200 431 0 1"},
        {"L 115 666 185 666 0 1", "L 115 441 185 441 0 1"},
        {"L 125 676 175 676 0 1", "L 125 451 175 451 0 1"},
        // the S diagram: the rise from yIW to yWL, the full value below it,
        // its arrow and value at yWL, the mark line and its text (moved)
        {"L 1754 415 1956 646 0 1", "L 1754 415 1956 421 0 1"},
        {"L 1956 646 1956 1754 0 1", "L 1956 421 1956 1754 0 1"},
        {"Y 1956 646 1754 646 25 25 1", "Y 1956 421 1754 421 25 25 1"},
        {"K 1779 646 50 50 0 3", "K 1779 421 50 50 0 3"},
        {"L 1744 646 1544 646 0 1", "L 1744 421 1544 421 0 1"},
        {"K 1544 646 50 50 0 3", "K 1544 469 50 50 0 3"},
        // the two texts of the sea level
        {"±0.000", "＋1.950", 2},
    };
    std::vector<std::string> expected = apart;
    for (const Changed& c : changed) {
        EXPECT_EQ(std::count(expected.begin(), expected.end(), c.apart), c.times) << c.apart;
        std::replace(expected.begin(), expected.end(), std::string(c.apart), std::string(c.close));
    }
    EXPECT_EQ(close, expected);

    EXPECT_EQ(testsupport::OverprintedPairs(viewer::ParseFigure(apart, "K側Uti4.pzk")),
              std::vector<std::string>{});
    EXPECT_EQ(testsupport::OverprintedPairs(viewer::ParseFigure(close, "K側Uti5.pzk")),
              std::vector<std::string>{});
}

TEST_F(InnerWallLoadTest, WallNumberOutsideTheWalls) {
    for (int wallNo : {-1, 4}) {
        SCOPED_TRACE(wallNo);
        os_.QueueMsgBox(plat::ID_OK);
        InnerArgs a;
        a.wallNo = wallNo;
        EXPECT_EQ(Draw(a), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        os_.msgBoxes.clear();
        EXPECT_EQ(D().Pres.FigCnt, 4);
        EXPECT_EQ(core::CurrentReport().Lines().size(), 2u);   // title and stamp only
    }
}

TEST_F(InnerWallLoadTest, FailuresLeaveNoFigureAndDropTheSection) {
    struct Row {
        const char* what;
        void (*arrange)();
    };
    const Row rows[] = {
        {"unwritable folder", [] { D().Path.WorkDir /= "missing"; }},
        {"counter at its limit", [] { D().Pres.FigCnt = 32767; }},
        {"scale far too large", [] { D().Work.WallFigScale = 1e6; }},
        {"no section scale", [] {
             D().Inp.Dims[1] = 0;
             D().Inp.Level[2] = D().Inp.Level[3];
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        r.arrange();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(Draw({}), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        os_.msgBoxes.clear();
        EXPECT_FALSE(core::CurrentReport().IsOpen());
        EXPECT_TRUE(dir_.Names().empty());
    }
}

}  // namespace
