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

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/report_file.h"
#include "loads/slab_load_blocks.h"
#include "support/cp932_lines.h"
#include "support/golden_lines.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

using core::D;
using Lines = std::vector<std::string>;

// One segment's ordinates.
void SetSeg(core::SlabLoadRec& r, int i, double x0, double x1, double o0, double o1) {
    r.Seg[i].XFrom = x0;
    r.Seg[i].XTo = x1;
    r.Seg[i].Ord = {o0, o1};
}

// Four segments over the two-room section of the fixture: footing 0 .. 1.25,
// rooms to 5.7 and 10.15, footing to 11.4.
core::SlabLoadRec Rec(double a, double b, double c, double d, double e) {
    core::SlabLoadRec r{};
    r.BreakSegNo = r.DesigSegNo = -10000;
    SetSeg(r, 0, 0, 1.25, a, b);
    SetSeg(r, 1, 1.25, 5.7, b, c);
    SetSeg(r, 2, 5.7, 10.15, c, d);
    SetSeg(r, 3, 10.15, 11.4, d, e);
    r.MaxOrd = std::max({0.0, a, b, c, d, e});
    r.MinOrd = std::min({0.0, a, b, c, d, e});
    return r;
}

class SlabLoadPagesTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        D().Path.WorkDir = dir_.path();
        os_.SetNow(2026, 12, 12, 9, 0, 0);
        WavePageFixture();
        ASSERT_EQ(core::CurrentReport().Open(core::kDesignLoadSection), 0);
    }
    void TearDown() override {
        core::CurrentReport().Abandon();
        D().Path.WorkDir.clear();
    }

    // The fixture of golden/slab_wave_page_case1.txt.
    static void WavePageFixture() {
        auto& in = D().Inp;
        auto& w = D().Work;
        D().Opt.FacilitySw = 2;
        D().Opt.DesignMethodSw = 0;
        D().Pres.LoadDecCnt = 2;
        D().Pres.LoadFmt = "0.00";
        D().Pres.FigTextSize = 50;
        D().Pres.SeaLandName = {"港外側", "港内側"};
        D().Pres.HeadTrunkName = {"堤頭側", "堤幹側"};
        in.RoomCnt[1] = 2;
        in.RoomCnt[2] = 2;
        in.DesignCond.TideName = "任意";
        in.Dims[19] = 0.3;
        in.Dims[18] = 1.5;
        in.Dims[20] = 0;
        in.Dims[38] = 0;
        in.Dims[13] = 0.6;
        in.Dims[1] = in.Dims[2] = 4.0;
        in.Dims[3] = in.Dims[4] = 4.0;
        in.Dims[5] = 0.3;
        in.Dims[12] = 0.4;
        in.WallThick = {0.5, 0.5, 0.5};
        in.DesignCond.UnitWt[1] = 24;
        in.DesignCond.UnitWt[2] = 22.6;
        in.DesignCond.UnitWt[3] = 18;
        in.DesignCond.UnitWt[5] = 10.1;
        in.DesignCond.UnitWt[7] = 20;
        in.DesignCond.UnitWt[10] = 21;
        in.DesignCond.RoomSurch[1] = 5;
        auto& ft = in.Footing[0];
        ft.Kind = 1;
        ft.Width = {1.0, 1.0, 1.0};
        ft.TipHeight = {0.5, 0.5, 0.5};
        ft.RootHeight = {0.8, 0.8, 0.8};
        ft.Haunch = {0.2, 0.2, 0.2};
        for (int i = 1; i <= 4; ++i) in.Surcharge[i][1][0] = i;
        in.Level[12] = 2;
        in.Level[3] = -10;
        in.SlabReaction[1][0] = {150, 50, 8.0, 2};
        in.Uplift[1][0] = 30.5;
        w.LoadWork[20] = -45.67;
        w.LoadWork[21] = 121.2;
        w.LoadWork[30] = -7;
        w.LoadWork[31] = -11.2;
        w.LoadWork[32] = -11.2;
        w.LoadWork[33] = -7;
        w.SlabCoordPerp[1] = 1.25;
        w.SlabCoordPerp[2] = 5.7;
        w.SlabCoordPerp[3] = 10.15;
        w.SlabSectionLen[0] = 11.4;
        w.SlabCoordPara[1] = 0.25;
        w.SlabCoordPara[2] = 4.7;
        w.SlabCoordPara[3] = 9.15;
        w.SlabSectionLen[1] = 9.4;
        w.SlabFigScale = 400.0 / 150;
        // Reaction under waves 150 at the sea-side edge to 50 at 8.0 m.
        w.SlabLdReactWave = Rec(150, 134.38, 78.75, 0, 0);
        w.SlabLdReactWave.BreakSegNo = 2;
        w.SlabLdReactWave.Seg[2].XBreak = 8.0;
        w.SlabLdReactWave.Seg[2].OrdBreak = 50;
        w.SlabLdUplift = Rec(30.5, 27.16, 15.25, 3.34, 0);
        w.SlabLdHydro = Rec(121.2, 121.2, 121.2, 121.2, 121.2);
        w.SlabLdDead = Rec(-8, -45.67, -45.67, -45.67, -11);
        w.SlabLdDead.Seg[0].Ord = {-8, -13.2};
        w.SlabLdDead.Seg[3].Ord = {-14.2, -11};
        // The composite load has a break in room A.
        w.SlabLdComposite = Rec(100, 100, 20, 20, 20);
        w.SlabLdComposite.BreakSegNo = 1;
        w.SlabLdComposite.Seg[1].XBreak = 3.0;
        w.SlabLdComposite.Seg[1].OrdBreak = 40;
        w.SlabLdDesign = Rec(100, 55, 20, 20, 20);
        w.SlabLdDesign.Seg[1].Ord = {55, 55};
        w.SlabLdDesign.Seg[1].Txt1 = {"W'換算", "W'換算", ""};
        w.SlabLdReactCalm = Rec(60, 60, 60, 60, 60);
        w.SlabLdPermanent = Rec(52, 14.5, 14.5, 14.5, 49);
        w.SlabLdReactVar = Rec(90, 74.38, 18.75, -60, -60);
        w.SlabLdReactVar.BreakSegNo = 2;
        w.SlabLdReactVar.Seg[2].XBreak = 8.0;
        w.SlabLdReactVar.Seg[2].OrdBreak = -10;
        w.SlabLdReactDelta = Rec(90, 74.38, 5, 5, -60);
        w.SlabLdReactDelta.DesigSegNo = 2;
        w.SlabLdReactDelta.Seg[2].OrdAlt = {-40, -40};
    }

    // The body of the current section (title and stamp left out).
    static Lines Body() {
        const Lines& l = core::CurrentReport().Lines();
        return Lines(l.begin() + std::min<size_t>(2, l.size()), l.end());
    }
    Lines Figure(const std::string& name) const { return testsupport::ReadCp932Lines(dir_, name); }
    bool FigureExists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    static bool Has(const Lines& l, const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    }
    static bool HasPrefix(const Lines& l, const std::string& p) {
        return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; });
    }
    // The base lines of the panels, read from their second caption lines
    // ("K 3600 y 70 70 0 3" in groups of four).
    static std::vector<int> BaseLines(const Lines& fig) {
        std::vector<int> ys;
        int inGroup = 0;
        for (const std::string& s : fig) {
            if (s.rfind("K 3600 ", 0) == 0 && s.find(" 70 70 0 3") != std::string::npos) {
                if (inGroup++ % 4 == 1) ys.push_back(std::stoi(s.substr(7)));
            }
        }
        return ys;
    }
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

    testsupport::TempDir dir_;
    testsupport::Scripted os_;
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
    EXPECT_EQ(BaseLines(Figure("KB底W20.pzk")),
              (std::vector<int>{1400, 1800, 2200, 2400, 2850, 3250}));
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
