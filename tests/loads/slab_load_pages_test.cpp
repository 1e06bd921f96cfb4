// The bottom-slab load pages of a breakwater and their load figures. The
// golden page was written out by hand from the page's field list before
// the page was coded (golden/README.txt describes its fixture); base lines
// are worked out from the stacking rule with every extreme zero.
#include "loads/slab_load_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/viewer/figure_file.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "loads/slab_load_blocks.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/overprints.h"
#include "support/scripted.h"
#include "support/slab_page_fixture.h"
#include "support/tempdir.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;
using testsupport::BaseLines;
using testsupport::SlabRec;

class SlabLoadPagesTest : public testsupport::SlabPageTest {
protected:
    // Zero extremes, no hydrostatic band, a section 6 m long (sectLen 3000).
    static void ZeroExtremes() {
        auto& w = D().Work;
        for (core::SlabLoadRec* r :
             {&w.SlabLdReactWave, &w.SlabLdUplift, &w.SlabLdHydro, &w.SlabLdDead,
              &w.SlabLdComposite, &w.SlabLdDesign, &w.SlabLdReactCalm, &w.SlabLdPermanent,
              &w.SlabLdReactVar, &w.SlabLdReactDelta}) {
            *r = core::SlabLoadRec{};
            r->BreakSegNo = r->DesigSegNo = -10000;
        }
        w.LoadWork[21] = 0;
        w.SlabSectionLen[0] = 6.0;
    }
};

TEST_F(SlabLoadPagesTest, WaveCasePageAgainstGolden) {
    // The golden carries the conversion lines worked out by hand for the
    // break in room A (see golden/README.txt); a direct call on a copy of
    // the record must write the same run of lines.
    core::SlabLoadRec copy = D().Work.SlabLdComposite;
    const Lines before = Body();
    loads::WriteSlabLoadVar(copy, 1, 1, 0);
    const Lines withConv = Body();
    const Lines conversion(withConv.begin() + before.size(), withConv.end());
    core::CurrentReport().Abandon();
    ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);

    const core::SlabLoadRec composite = D().Work.SlabLdComposite;
    ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
    const Lines expected = testsupport::GoldenLines("loads", "slab_wave_page_case1.txt");
    EXPECT_EQ(Body(), expected);
    const auto at = std::search(expected.begin(), expected.end(), conversion.begin(), conversion.end());
    EXPECT_FALSE(conversion.empty());
    EXPECT_NE(at, expected.end()) << "the conversion routine writes other lines than the page";
    // The page converts a copy: the working record stays as it was.
    EXPECT_EQ(D().Work.SlabLdComposite.BreakSegNo, composite.BreakSegNo);
    EXPECT_EQ(D().Work.SlabLdComposite.Seg[1].XBreak, 3.0);

    const Lines fig = Figure("KB底W10.pzk");
    EXPECT_EQ(fig, testsupport::GoldenLines("loads", "slab_wave_fig_case1.pzk"));
    ASSERT_GE(fig.size(), 4u);
    EXPECT_EQ(fig[0], "KB底W10.pzk  β版");
    EXPECT_EQ(fig[1], "46 65");
    EXPECT_EQ(fig[2], "K 100 300 100 100 0 3");
    EXPECT_EQ(fig[3], "荷重図");
    EXPECT_EQ(BaseLines(fig).size(), 6u);
    EXPECT_EQ(core::CurrentReport().Close(), 0);
}

TEST_F(SlabLoadPagesTest, HeadDirectionCaseSevenNamesItsFigures) {
    D().Inp.RoomCnt[1] = 2;
    struct C {
        int (*page)(int, int);
        const char* name;
    };
    const C cases[] = {{loads::WriteSlabLoadComb, "KB底W71.pzk"},
                       {loads::WriteWaveLoadComb, "KD071.pzk"},
                       {loads::WriteReactionComb, "KDR71.pzk"},
                       {loads::DrawCombinedLoad, "KBW71.pzk"}};
    for (const C& c : cases) {
        ASSERT_EQ(c.page(7, 1), 0) << c.name;
        EXPECT_EQ(Body().back(), std::string("$0  ") + std::string(17, ' ') + c.name);
        EXPECT_TRUE(FigureExists(c.name)) << c.name;
    }
    // Along the face line there is no footing, whatever Footing(0) holds.
    EXPECT_FALSE(HasPrefix(Body(), "$0  3行.pfm"));
    EXPECT_EQ(Figure("KB底W71.pzk")[4 + 4], "L 500 1000 3500 1000 0 1") << "underside";
}

// Zero extremes: the stacking rule of each figure alone sets the base lines.
TEST_F(SlabLoadPagesTest, BaseLinesWithZeroExtremes) {
    ZeroExtremes();
    D().Opt.DesignMethodSw = 1;
    ASSERT_EQ(loads::WriteSlabLoadComb(2, 0), 0);
    ASSERT_EQ(loads::WriteWaveLoadComb(2, 0), 0);
    ASSERT_EQ(loads::WriteReactionComb(2, 0), 0);
    ASSERT_EQ(loads::DrawCombinedLoad(2, 0), 0);
    // The legends at x 3600 (size 70) of the bands at 2200 and 2400 stand
    // 60 apart: "   Ｆ" (2270, ink 2202.1 .. 2267.9) and "  自重" (2330,
    // 2262.1 .. 2327.9) share 5.8 x 70 of 65.8 x 70, 8.8 %, and are kept
    // apart: each legend line stays a gap (7) from the next, so "静水圧"
    // 2188, "Ｆ" 2261, "自重" 2334, "積載荷重" 2407, "Ｄ" 2480.
    EXPECT_EQ(BaseLines(Figure("KB底W20.pzk")),
              (std::vector<int>{1400, 1800, 2188, 2407, 2850, 3250}));
    EXPECT_EQ(BaseLines(Figure("KD020.pzk")), (std::vector<int>{1200, 1700, 2100, 2600}));
    EXPECT_EQ(BaseLines(Figure("KDR20.pzk")), (std::vector<int>{1400, 1800, 2100, 2400}));
    EXPECT_EQ(BaseLines(Figure("KBW20.pzk")), (std::vector<int>{1400, 1800, 2200, 2600, 3450}));
    for (const char* name : {"KB底W20.pzk", "KD020.pzk", "KDR20.pzk", "KBW20.pzk"}) {
        EXPECT_TRUE(Has(Figure(name), "L 500 1000 3500 1000 0 1")) << name << ": sketch at 1000";
    }
    // The combined-load figure has two titles instead of "荷重図".
    const Lines bw = Figure("KBW20.pzk");
    EXPECT_EQ(Lines(bw.begin() + 2, bw.begin() + 6),
              (Lines{"K 100 200 100 100 0 3", "終局時 波の山 L.W.L", "K 100 300 100 100 0 3",
                     "荷重の組み合わせ(設計荷重)"}));
}

// Bands of the fixture's records at the scale 400 / 150, worked out by hand.
TEST_F(SlabLoadPagesTest, BandsOfTheRecordsMoveThePanels) {
    D().Work.SlabLdUplift.MinOrd = -1.5;  // 4 units above its line
    ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
    const std::vector<int> ys = BaseLines(Figure("KB底W10.pzk"));
    ASSERT_EQ(ys.size(), 6u);
    EXPECT_EQ(ys[0], 1400);
    EXPECT_EQ(ys[1], 2204);  // 1400 + 150 * 8/3 + 400 = 2200, then + 1.5 * 8/3 = 4
    // + 30.5 * 8/3 = 81.33 + 400 -> 2685.33 -> 2685
    EXPECT_EQ(ys[2], 2685);
    // + 45.67 * 8/3 + 121.2 * 8/3 + 200 = 121.79 + 323.2 + 200 -> 3329.99 -> 3330
    EXPECT_EQ(ys[3], 3330);
}

// The texts of a figure the viewer would print over each other.
std::vector<std::string> Overprinted(const Lines& fig, const std::string& name) {
    return testsupport::OverprintedPairs(viewer::ParseFigure(fig, name));
}

// The text written after the text command `command`, or "(none)".
std::string TextOf(const Lines& fig, const std::string& command) {
    const auto at = std::find(fig.begin(), fig.end(), command);
    return at == fig.end() || at + 1 == fig.end() ? "(none)" : *(at + 1);
}

// Two dimension segments of 0.1 m on the reaction figure: the break of ΔR'
// 0.1 m into room B (5.7 .. 10.15), at 5.8, and the length of its
// conversion 0.1 m on from there (ProjVal). ΔR' is the third panel: base
// lines 1000 + 400 = 1400 (R), + 60 × 8/3 + 400 = 1960 (R'), + 60 × 8/3
// (its own band above) + 150 × 8/3 + 300 = 2820. Its break ordinate -10 is
// negative, so the chain lies below the line: arrows at 2820 + 4.5 × 50 =
// 3045, texts on the base line 3095. At 263.158 units a metre (3000 / 11.4)
// a text of five characters (125 long) centred on c starts at
// CInt(c × 263.158 + 500 - 62.5):
//   5.7 .. 5.8, "0.100" on 5.75: CInt(1950.66) = 1951, box x 1951 .. 2076;
//   5.8 .. 5.9, "0.100" on 5.85: CInt(1976.97) = 1977, box x 1977 .. 2102;
// both cells y 3045 .. 3095, inks 3050 .. 3090. They share 99 × 40 of
// 125 × 40, 79 %: they overprint (no other two texts of the figure
// collide). 99 of 125 along the line is more than half: not end to end;
// along they would have to move 111.5 apart, so they part across, the
// first drawn above, a tenth of 50 between the inks: the second's move b
// and the first's a with b - a >= 40 + 5.
// The lines about them: the dimension line at 3045 runs along the tops of
// their cells; its heads (13 and 13.5 long, 12.5 to each side, bases at
// x 2013 and 2039.5) reach 7.5 into both inks as drawn (taken as drawn);
// the three extension lines x 2000, 2026, 2053 come down from the base
// line 2820 and end at 3045, 5 above the inks.
// Going up more than 5, the first runs onto the three extension lines
// (each 5000, 2 × 50²); so it goes up 5, its ink top on their ends, and the
// second down 40, into the empty space above the ΔR panel (whose highest
// text, "-40.00" turned at (2050, 3403), reaches up to 3253):
// 25 + 1600 = 1625 (a = 0, b = 45: 2025). So (1951, 3090) and (1977, 3135);
// the break value "-10.00", turned at (X(5.8) = 2026, 2820 + 7 × 25 + 10 =
// 3005), box x 1976 .. 2026, y 2855 .. 3005, stays.
//
// Everything else is the figure as drawn: the same break with a conversion
// length of 2.0 m, whose text "2.000" on 6.8 (CInt(2226.97) = 2227) stands
// apart, differs only in the third extension line (X(7.8) = 2553 against
// X(5.9) = 2053), the second arrow and the two texts.
TEST_F(SlabLoadPagesTest, TwoShortDimensionSegmentsPrintApart) {
    core::SlabLoadSegRec& seg = D().Work.SlabLdReactVar.Seg[2];
    seg.XBreak = 5.8;
    seg.ProjVal = 2.0;
    ASSERT_EQ(loads::WriteReactionComb(1, 0), 0);
    const Lines apart = Figure("KDR10.pzk");
    seg.ProjVal = 0.1;
    ASSERT_EQ(loads::WriteReactionComb(1, 0), 0);
    const Lines close = Figure("KDR10.pzk");

    EXPECT_EQ(BaseLines(close), (std::vector<int>{1400, 1960, 2820, 3520}));
    EXPECT_EQ(TextOf(close, "K 1951 3090 50 50 0 3"), "0.100");
    EXPECT_EQ(TextOf(close, "K 1977 3135 50 50 0 3"), "0.100");
    EXPECT_FALSE(Has(close, "K 1951 3095 50 50 0 3"));
    EXPECT_FALSE(Has(close, "K 1977 3095 50 50 0 3"));
    EXPECT_EQ(TextOf(close, "K 2026 3005 50 50 90 3"), "-10.00");

    // A line of the figure with the conversion 2.0 m long and the line in its place.
    const std::pair<std::string, std::string> changed[] = {
        {"L 2553 2820 2553 3045 0 1", "L 2053 2820 2053 3045 0 1"},
        {"Y 2026 3045 2553 3045 25 25 2", "Y 2026 3045 2053 3045 25 25 2"},
        {"K 1951 3095 50 50 0 3", "K 1951 3090 50 50 0 3"},
        {"K 2227 3095 50 50 0 3", "K 1977 3135 50 50 0 3"},
        {"2.000", "0.100"},
    };
    Lines expected = apart;
    for (const auto& [before, after] : changed) {
        EXPECT_EQ(std::count(expected.begin(), expected.end(), before), 1) << before;
        std::replace(expected.begin(), expected.end(), before, after);
    }
    EXPECT_EQ(close, expected);

    EXPECT_EQ(Overprinted(apart, "KDR10.pzk"), std::vector<std::string>{});
    EXPECT_EQ(Overprinted(close, "KDR10.pzk"), std::vector<std::string>{});
}

// A value at a load-combination caption on the combined-load figure: W is
// -30 everywhere, and room A (segment 1, 1.25 .. 5.7) is the designated
// segment, whose alternative of the other sign falls from 120 at its start
// to 0, with the combination "0.9D\D0-1.1|R|+0.8U" as the caption of its
// start value. The design panel is the
// fifth: base lines 1400, + 60 × 8/3 + 52 × 8/3 + 400 = 2099 (CInt 2098.67),
// + 90 × 8/3 + 400 = 2739, + 30.5 × 8/3 + 400 = 3220 (CInt 3220.33),
// + 30 × 8/3 (W's band above) + 100 × 8/3 + 850 = 4417 (CInt 4416.67).
// The alternative's start is drawn at XS(1.25) = CInt(1.25 × 263.158 + 500
// + 50) = 879, both texts turned by 90 degrees, so each runs up the page
// from its anchor and stands in x 829 .. 879:
//   the value "120.00" at the far placement CInt(4417 - 120 × 8/3 - 10) =
//     4087, drawn first: 6 × 25 = 150 long, y 3937 .. 4087;
//   its caption at the breakdown height CInt(4417 - 10 × 50 / 2 - 0 × 8/3) =
//     4167 (W has no ordinate below its line): 19 × 25 = 475 long,
//     y 3692 .. 4167.
// Their inks (5 .. 45 left of the anchor) are both x 834 .. 874; the value
// lies wholly inside the caption: they overprint (no other two texts of
// the figure collide). Sharing all the value's length they are not end to
// end; along their line they would have to move 407.5 or 242.5 apart, so
// they part across, along x, the value (drawn first) to the left, a tenth
// of 50 between the inks: the caption's move c and the value's v with
// c - v >= 40 + 5. No line of the figure runs in x 780 .. 950 between
// y 3692 and 4167 (the panel above ends at 3487; W's line at 4337, the
// base line at 4417 and the alternative's arrow lie below), so the least
// squares alone decide:
// -22.5 / +22.5, in whole units -23 / +22 (a tie goes to the left, as
// upwards). The value at (856, 4087), ink 811 .. 851; the caption at
// (901, 4167), ink 856 .. 896.
//
// Everything else is the figure as drawn: the same figure with the caption
// left empty writes the same text command at (879, 4167) with an empty line,
// and the value at (879, 4087).
TEST_F(SlabLoadPagesTest, ACaptionPrintsBesideTheValueItWouldCover) {
    const std::string caption = "0.9D\\D0-1.1|R|+0.8U";
    core::SlabLoadRec& w = D().Work.SlabLdDesign;
    w = SlabRec(-30, -30, -30, -30, -30);
    w.DesigSegNo = 1;
    w.Seg[1].OrdAlt = {120, 0};
    w.Seg[1].Txt1 = {"W'換算", "W'換算"};
    ASSERT_EQ(loads::DrawCombinedLoad(1, 0), 0);
    const Lines apart = Figure("KBW10.pzk");
    w.Seg[1].Txt2 = {caption, ""};
    ASSERT_EQ(loads::DrawCombinedLoad(1, 0), 0);
    const Lines close = Figure("KBW10.pzk");

    EXPECT_EQ(BaseLines(close), (std::vector<int>{1400, 2099, 2739, 3220, 4417}));
    EXPECT_EQ(TextOf(close, "K 856 4087 50 50 90 3"), "120.00");
    EXPECT_EQ(TextOf(close, "K 901 4167 50 50 90 3"), caption);
    EXPECT_FALSE(Has(close, "K 879 4087 50 50 90 3"));
    EXPECT_FALSE(Has(close, "K 879 4167 50 50 90 3"));

    Lines expected = apart;
    const auto value = std::find(expected.begin(), expected.end(), "K 879 4087 50 50 90 3");
    ASSERT_NE(value, expected.end());
    EXPECT_EQ(std::count(value + 1, expected.end(), *value), 0);
    EXPECT_EQ(*(value + 1), "120.00");
    *value = "K 856 4087 50 50 90 3";
    const auto at = std::find(expected.begin(), expected.end(), "K 879 4167 50 50 90 3");
    ASSERT_NE(at, expected.end());
    EXPECT_EQ(std::count(at + 1, expected.end(), *at), 0);
    EXPECT_EQ(*(at + 1), "");
    *at = "K 901 4167 50 50 90 3";
    *(at + 1) = caption;
    EXPECT_EQ(close, expected);

    EXPECT_EQ(Overprinted(apart, "KBW10.pzk"), std::vector<std::string>{});
    EXPECT_EQ(Overprinted(close, "KBW10.pzk"), std::vector<std::string>{});
}

TEST_F(SlabLoadPagesTest, SpareCaseLeavesOutTheTideLines) {
    ASSERT_EQ(loads::WriteSlabLoadComb(4, 0), 0);
    const Lines b = Body();
    EXPECT_EQ(b[1], "01    波の山 予備");
    EXPECT_FALSE(Has(b, "00  H.W.L時"));
    // The self-weight block ends with its total, without the live load 09.
    const auto self = std::find(b.begin(), b.end(), "$0  完底1.pfm");
    ASSERT_GE(b.end() - self, 12);
    EXPECT_EQ(*(self + 10), "07   24.00");
    EXPECT_EQ(*(self + 11), "10     45.67");
    // Each footing sub-block: two names, two heights, two unit weights.
    const auto sea = std::find(b.begin(), b.end(), "$0  完底2.pfm");
    ASSERT_GE(b.end() - sea, 14);
    EXPECT_EQ(*(sea + 6), "07   10.10");
    EXPECT_EQ(*(sea + 7), "$0  完底2.pfm");
    EXPECT_EQ(*(sea + 13), "07   10.10");
    // The hydrostatic block starts with the caisson bottom.
    const auto hydro = std::find(b.begin(), b.end(), "$0  完底3.pfm");
    ASSERT_NE(hydro, b.end());
    EXPECT_EQ(*(hydro + 1), "03  -10.000");
    EXPECT_EQ(std::count(b.begin(), b.end(), "$0  完底2.pfm"), 2);
}

TEST_F(SlabLoadPagesTest, FootingSides) {
    struct C {
        int kind;
        double seaWidth, landWidth;
        int subBlocks;
        const char* firstName;
    };
    const C cases[] = {{0, 0, 0, 0, nullptr},
                       {3, 0, 1.0, 1, "00  港内側付根"},
                       {2, 1.0, 0, 1, "00  港外側先端"}};
    for (const C& c : cases) {
        SetUp();
        auto& ft = D().Inp.Footing[0];
        ft.Kind = static_cast<std::int16_t>(c.kind);
        ft.Width[0] = c.seaWidth;
        ft.Width[1] = c.landWidth;
        ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
        const Lines b = Body();
        EXPECT_EQ(Has(b, "$0  3行.pfm"), c.kind != 0) << c.kind;
        EXPECT_EQ(std::count(b.begin(), b.end(), "$0  完底2.pfm"), c.subBlocks) << c.kind;
        if (c.firstName) {
            const auto sub = std::find(b.begin(), b.end(), "$0  完底2.pfm");
            ASSERT_NE(sub, b.end());
            EXPECT_EQ(*(sub + 1), c.firstName);
        }
        TearDown();
    }
}

TEST_F(SlabLoadPagesTest, FixedSideNamesWhateverTheWallNames) {
    D().Pres.SeaLandName = {"北側", "南側"};
    ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
    EXPECT_TRUE(Has(Body(), "00  港外側先端"));
    EXPECT_TRUE(Has(Body(), "00  港外側"));
    EXPECT_FALSE(HasPrefix(Body(), "00  北側"));
}

TEST_F(SlabLoadPagesTest, ReactionOrderFollowsTheLoadedEdge) {
    D().Inp.SlabReaction[1][0].Side = 1;
    ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
    const Lines b = Body();
    const auto r = std::find(b.begin(), b.end(), "$0  完底4.pfm");
    ASSERT_NE(r, b.end());
    EXPECT_EQ(*(r + 4), "02    50.00");
    EXPECT_EQ(*(r + 5), "03   150.00");
}

TEST_F(SlabLoadPagesTest, NoBreakEndsThePageAtTheFootingBlock) {
    D().Work.SlabLdComposite.BreakSegNo = -10000;
    ASSERT_EQ(loads::WriteSlabLoadComb(1, 0), 0);
    const Lines b = Body();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2], "13     11.00");
    EXPECT_EQ(b.back(), std::string("$0  ") + std::string(17, ' ') + "KB底W10.pzk");
}

TEST_F(SlabLoadPagesTest, PermanentLoadPage) {
    struct C {
        int method, calm, caseNo;
        const char* caption;
        const char* title;
    };
    const C cases[] = {
        {1, 0, 9, "00    使用時 波の山 H.W.L", "01    荷重の組み合わせ(永久荷重時)"},
        {1, 0, 17, "00    ", "01    荷重の組み合わせ(永久荷重時)"},  // never passed: empty caption
        {0, 1, 19, "00    静穏時 任意", "01    荷重の組み合わせ(設計荷重)"},
    };
    for (const C& c : cases) {
        SetUp();
        D().Opt.DesignMethodSw = static_cast<std::int16_t>(c.method);
        D().Opt.CalmCheckSw = static_cast<std::int16_t>(c.calm);
        D().Inp.SlabReaction[17][0] = {60, 40, 3.0, 2};
        ASSERT_EQ(loads::WriteWaveLoadComb(c.caseNo, 0), 0);
        const Lines b = Body();
        EXPECT_EQ(b[0], "$1  3行.pfm");
        EXPECT_EQ(b[1], c.caption);
        EXPECT_EQ(b[2], c.title);
        EXPECT_EQ(b[3], "$0  完底1.pfm");
        EXPECT_FALSE(Has(b, "$0  完底7.pfm"));
        const auto r = std::find(b.begin(), b.end(), "10  静穏時 R");
        ASSERT_NE(r, b.end());
        if (c.caseNo == 9) {
            EXPECT_EQ(*(r + 3), "02    60.00");  // calm row 17 for tide 1
        }
        const Lines fig = Figure("KD0" + std::to_string(c.caseNo) + "0.pzk");
        EXPECT_EQ(fig[1], "46 46");
        EXPECT_TRUE(Has(fig, c.calm == 1 ? "（設計荷重）" : "（合成荷重）"));
        TearDown();
    }
}

TEST_F(SlabLoadPagesTest, ReactionPageWithAndWithoutConversion) {
    D().Opt.DesignMethodSw = 1;
    ASSERT_EQ(loads::WriteReactionComb(6, 0), 0);
    Lines b = Body();
    EXPECT_EQ(b[1], "01    終局時 波の谷 L.W.L");
    EXPECT_EQ(b[2], "02    荷重の組み合わせ(底版反力)");
    EXPECT_EQ(b[4], "10  波浪時 R '");
    EXPECT_TRUE(Has(b, "00      ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算する"));

    TearDown();
    SetUp();
    D().Work.SlabLdReactVar.BreakSegNo = -10000;
    ASSERT_EQ(loads::WriteReactionComb(6, 0), 0);
    b = Body();
    // Head (3), reaction block (7 with values), figure reference.
    EXPECT_EQ(b.size(), 11u);
}

TEST_F(SlabLoadPagesTest, CaseOrDirectionOutOfRangeWritesNothing) {
    struct C {
        int (*page)(int, int);
        int caseNo, dirNo;
    };
    const C cases[] = {{loads::WriteSlabLoadComb, 21, 0}, {loads::WriteSlabLoadComb, 9, 0},
                       {loads::WriteWaveLoadComb, 21, 0}, {loads::WriteReactionComb, 0, 0},
                       {loads::DrawCombinedLoad, 1, 2}};
    for (const C& c : cases) {
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(c.page(c.caseNo, c.dirNo), -1);
        EXPECT_TRUE(Body().empty());
    }
    for (const std::string& name : dir_.Names()) {
        EXPECT_EQ(name.find(".pzk"), std::string::npos) << name;
    }
}

TEST_F(SlabLoadPagesTest, NotANumberNeverReachesAField) {
    D().Work.LoadWork[21] = std::numeric_limits<double>::quiet_NaN();
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WriteSlabLoadComb(1, 0), -1);
    EXPECT_TRUE(Body().empty());
    EXPECT_NE(os_.msgBoxes.back().prompt.find("完底3.pfm 05"), std::string::npos);
    EXPECT_FALSE(FigureExists("KB底W10.pzk"));
}

TEST_F(SlabLoadPagesTest, SectionWithoutLengthFailsTheFigure) {
    D().Work.SlabSectionLen[0] = 0;
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WriteSlabLoadComb(1, 0), -1);
    EXPECT_FALSE(FigureExists("KB底W10.pzk"));
    EXPECT_FALSE(core::CurrentReport().IsOpen());  // the section naming it is dropped
    EXPECT_FALSE(FigureExists("K2.pdt"));
}

TEST_F(SlabLoadPagesTest, UnwritableProgramFolderFailsTheFigure) {
    D().Path.WorkDir = dir_.path() / "missing";
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::DrawCombinedLoad(1, 0), -1);
    ASSERT_EQ(os_.msgBoxes.size(), 1u);
    EXPECT_NE(os_.msgBoxes[0].prompt.find("KBW10.pzk"), std::string::npos);
    EXPECT_FALSE(core::CurrentReport().IsOpen());
    EXPECT_FALSE(FigureExists("KBW10.pzk"));
}

TEST_F(SlabLoadPagesTest, OrdinateOutside16BitsFailsTheFigure) {
    D().Work.SlabLdDesign.Seg[1].Ord = {20000, 20000};
    os_.QueueMsgBox(plat::ID_OK);
    EXPECT_EQ(loads::WriteSlabLoadComb(1, 0), -1);
    EXPECT_FALSE(FigureExists("KB底W10.pzk"));
    EXPECT_FALSE(core::CurrentReport().IsOpen());
}

}  // namespace
